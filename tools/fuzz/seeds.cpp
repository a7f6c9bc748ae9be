/*
 * Builds the inputs from which fuzzing sets out, one function for each reader in readers.cpp
 * except the two-device ones. Seeds for the links are scripts that begin where their reader hands
 * over, so they leave out whatever the reader plays itself. Saves and settings are written by the
 * game's own code rather than typed in, which keeps them in step with its formats.
 */
#include "fuzz/seeds.h"

#include "core/settings_keys.h"
#include "match/saved_match.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/save_store.h"

namespace wickora::fuzz {
namespace {

// Stands for the score until a ball is settled. It has the same 22 fields, parted by underscores,
// as each score in GameDataSeeds.
constexpr char kNoScore[] = "20_0_0_OS_0_Bowled_0_0_0_0_0_0_0_0_N_N_N_1.5_0_0_0_0";

// One line of a script. See headset/game_data.h.
std::string GameData(std::string_view score, std::string_view hit = "", int readied = 1, int resets = 0) {
  // The arguments follow the message and not the parameter list: readied, hit, resets, score. An
  // empty hit leaves its field empty but keeps the slashes, so the later fields stay in place.
  return fmt::format(
      "GD/1/(0.3, 2.2, 7.2)/(8, 180, 0)/(0.1, 1.3, 6.8)/(0, 180, 0)/Y/{}/(-0.4, 0, 4.5)/1.8/131 km\\h/{}/{}/{}/0/0/0/"
      "2.5\n",
      readied, hit, resets, score);
}

// Four messages tell the ball: before the hit, with the hit, with the new score, and reset for the
// next. With the waits of 4.2, 3, 4 and 1 seconds that makes 618 frames, well inside a script's
// 4500.
std::string OneBall(std::string_view hit, std::string_view score) {
  return GameData(kNoScore) + "@42\n" + GameData(kNoScore, hit) + "@30\n" + GameData(score, hit) + "@40\n" +
         GameData(score, hit, 2, 1) + "@10\n";
}

// The text is read back from the store of a throwaway engine, under the same key that ReadSave
// writes to.
std::string SaveText(const SavedMatch& match) {
  Engine engine;
  WriteSavedMatch(engine, match);
  return engine.Shared<SaveStore>().Load(GetMode(match.ModeName)).value().ToText();
}

// Mutation mostly alters what a text already holds, so a setting left out here would hardly be
// tried.
std::string EverySetting() {
  using namespace keys;
  ValueTable values;
  for (const char* key : {kMyTeam,
                          kMyTeamIndex,
                          kTeamSelection,
                          kTotalOvers,
                          kTotalOversApp,
                          kStadiumIndex,
                          kBattingHand,
                          kBatsmanHand,
                          kDifficulty,
                          kHeadsetControl,
                          kVibration,
                          kOnlyOnce,
                          kCountDay,
                          kTotalGamePlayed,
                          kPopRun,
                          kBattingDemo,
                          kBowlingDemo,
                          kInstructionsBatting,
                          kInstructionsBowling,
                          kPracticeModeBowler,
                          kBowlingType}) {
    values.SetInt(key, 1);
  }
  for (const char* key : {kOpponentTeam, kVersusTeamIndex, kTestCricket, kToss, kControls, kSound, kMusic, kCricMusic,
                          kTotalCoins, kCash, kBattingPracticeType, kPracticeModeWithoutBowler}) {
    values.SetInt(key, 0);
  }
  for (const std::string& key : {TotalMatches(1), Won(1), Lost(1), Tied(1), NoResult(1), KitIndex("AUS")}) {
    values.SetInt(key, 2);
  }
  for (const char* key : {kSoundVolume, kMusicVolume}) values.SetFloat(key, 0.5f);
  for (const char* key : {kIp, kBatIp}) values.SetText(key, "127.0.0.3");
  for (const char* key : {kPort, kBatPort}) values.SetText(key, "9000");
  values.SetText(kDifficulty, "Hard");
  values.SetText(kBowlingHand, "LH");
  values.SetText(kGameTime, "01/31/2024 18:30:00");
  return values.ToText();
}

}  // namespace

Seeds MirrorLinkSeeds() {
  // ReadMirrorLink has already brought the link up, so only the steps from there to the match are
  // added.
  const std::string match = std::string(kStartMirrorMatch) + GameData(kNoScore);
  return {"!SC\nSC\n@4\n!Successfull\nSuccessfull\nping_1\n#OK\nGamePaused\n@5\n#Away\n@11\nSC\nDisconnect\n",
          match + "GamePaused\n@5\nGameResume\n!Disconnect\nDisconnect\n@11\nidle\n#OK\n",
          match + "#Escape\n@11\nGamePaused\nSC\n@11\n#OK\n"};
}

Seeds GameDataSeeds() {
  // ReadGameData starts the match, so each seed is just one ball. The last two have no hit.
  return {OneBall("1_0_1_6.8_0_0_-1_90_60_0_22", "20_1_0_OS_0_Bowled_0_0_1_0_0_1_0_0_N_N_Y_1.5_0_0_0_0"),
          OneBall("1_0_1_6.8_0_0_-1_125_20_0_34", "20_6_0_OS_0_Bowled_0_1_6_1_0_0_0_0_Y_N_N_1.5_0_0_0_1"),
          OneBall("1_0_1_6.8_0_0_-1_98_-25_0_38", "20_5_1_LS_0_Bowled_1_0_0_0_0_0_0_0_N_Y_N_1.5_0_0_0_0"),
          OneBall("1_0_1_6.8_0_0_-1_110_0_0_14", "20_0_0_OS_1_Caught_0_0_1_0_0_0_0_0_N_N_N_1.5_0_1_1_0"),
          OneBall("", "20_0_0_OS_0_Bowled_0_0_1_0_1_0_0_0_N_N_N_1.5_0_0_0_0"),
          OneBall("", "20_52_0_OS_10_Bowled_0_0_3_4_0_0_1_1_N_N_N_1.5_1_0_0_0")};
}

Seeds TvLinkSeeds() {
  // Both end with a new "SC" after a disconnect, so that a second connection is tried too.
  return {"!SC\nSC\n@4\nSuccessfull\nidle\n@2\n#Away\n@2\nDisconnect\n@2\nSC\n",
          "SC\nSuccessfull\n@11\n#Left\n#Left\n#OK\nidle\n@5\n#OK\nDisconnect\n@5\n#OK\nSC\n"};
}

// The partner is the companion, and the other device the bat.
Seeds DeviceLinkSeeds() {
  // The bat speaks first in one seed and the companion in the other, so both orders of connecting
  // are covered.
  return {"!Wickora\nBailmate\nData/3/5/1/0/1/1\nBatConnection/127.0.0.3/9000\n#Away\n!Wickora\n@2\n",
          "Bailmate\nData/7/0/18/4/0/0\n!Wickora\nPlay\n@40\nResetView\nData/1/2/3/1/1/0\n@10\n"};
}

Seeds TokenLinkSeeds() {
  // A newline would end the message, so the object stays on one line although it is written here
  // in two pieces.
  return {R"({"TokenID":"t1","GameTime":12.347,"Score":42,"Wickets":3,"PlayerName":"Asha","Country":"India",)"
          R"("City":"Pune","Location":"Hall 2","StartTime":"","EndTime":"","IsAdmin":false})",
          "#SendCredentialsPlay\n!{\"GameTime\":9}\n{\"TokenID\":\"t2\",\"GameStatus\":\"Stop\"}\n"};
}

Seeds WebReplySeeds() {
  return {R"([{"rank":"#","name":"Asha","score":"200","wickets":"3"},{"rank":"#","name":"Ravi","score":"9"}])",
          R"([{"user_id":"7","user_name":"a\u00e9"}])", R"({"a" : {"a":{}}, "b": {"a": [ {"x":[1]}, {"y":{}} ]}})"};
}

Seeds SaveSeeds() {
  SavedMatch match{.ModeName = "QuickPlay", .MyTeamIndex = 5, .VersusTeamIndex = 3, .TotalOvers = 2};
  InningsFigures& innings = match.innings;
  innings.at_crease = {0, 1};
  innings.bowler = 10;
  for (int ball = 0; ball < 5; ++ball) innings.CountBall();
  innings.AddRuns(7, 0);
  innings.GotOutBatsman("runout");
  innings.SetNextStriker();
  // Has to agree with the five balls counted in the loop above.
  match.deliveries_this_over = 5;

  Seeds seeds;
  // Two targets and two scenes give four saves. With no target the first innings stays blank; with
  // 9 it is a copy of the present one.
  for (const int target : {0, 9}) {
    match.TargetScore = target;
    match.first_innings = target > 0 ? innings : InningsFigures();
    for (const char* scene : {"Batting", "Bowling"}) {
      match.LevelName = scene;
      seeds.push_back(SaveText(match));
    }
  }
  return seeds;
}

Seeds SettingsSeeds() {
  Seeds seeds;
  // The names must be those in kStartingPlaces, or ReadSettings returns without starting a game.
  for (const char* place : {"phone", "tv", "mirror", "headset", "classic", "batting", "bowling", "nets", "drill"}) {
    seeds.push_back(fmt::format("{}\n{}", place, EverySetting()));
  }
  return seeds;
}

// A sheet that cannot be read throws here and is not written out as an empty seed.
Seeds TeamSheetSeeds() { return {ReadAsset("teams/afghanistan.xml").value(), ReadAsset("teams/india.xml").value()}; }

}  // namespace wickora::fuzz

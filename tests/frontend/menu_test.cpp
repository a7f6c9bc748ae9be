/*
 * Exercises the main menu and what leads from it to a match: team choice, toss, anthems, the
 * remote's keys, a saved match, the squad editor, the store and the settings. Menu puts bare
 * Batting and Bowling scenes behind the real menu, so reaching one of them is the sign that a
 * match was set up. Input goes in as presses and keys, and results are read from labels, stored
 * settings and the TeamSelectionMainMEnu object. What has to be stored before the menu's first
 * step is passed to the constructor; a save written later needs Reopen.
 */
#include <gmock/gmock.h>

#include "art/theme.h"
#include "frontend/companion_panel.h"
#include "frontend/remote_navigator.h"
#include "match/saved_match.h"
#include "match/team_sheet.h"
#include "platform/desktop/browser.h"
#include "platform/storage/save_store.h"
#include "support/test_game.h"

namespace wickora {
namespace {

using testing::ElementsAre;

// The real menu, with empty match scenes behind it.
class Menu : public TestGame {
 public:
  explicit Menu(Edition edition = Edition::Phone, std::initializer_list<std::pair<const char*, int>> stored = {})
      : TestGame({.edition = edition, .scene = "GamePlay"}, {{"Batting", [](Scene&) {}}, {"Bowling", [](Scene&) {}}}) {
    for (const auto& [key, value] : stored) settings().SetInt(key, value);
    // Goes with any stored values, so that a menu built without them is the one that starts as on
    // a first run.
    if (stored.size() > 0) settings().SetInt("OnlyOnce", 1);
    Step();
  }

  TeamSelectionMainMEnu& match() { return *FindMatchSettings(engine().scene()); }
  int Stored(const char* key) { return settings().GetInt(key); }
  // Each side is stored under two keys that have to agree, so 5 against 3 reads as 5, 5, 3, 3.
  std::vector<int> StoredTeams() {
    return {Stored("MyTeam"), Stored("MyTeamIndex"), Stored("OpponentTeam"), Stored("VersusTeamIndex")};
  }

  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      TapKey(key);
      // The frames between keys let one take effect before the next is tapped.
      Step(2);
    }
  }
  void PressAll(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) Press(button);
  }
  void Reopen() {
    engine().LoadScene("GamePlay");
    Step(2);
  }
  // The wait is a little longer than the five seconds that the toss takes. A failed ASSERT returns
  // from this helper alone, and the test that called it goes on.
  void ReachAnthems() {
    Press("Play");
    ASSERT_TRUE(StepUntil([this] { return TextOf("WhatSelectText_").has_value(); }, 5.2f));
  }
  bool Reaches(std::string_view name) {
    return StepUntil([&] { return scene() == name; });
  }
  void SaveMatch() {
    WriteSavedMatch(
        engine(),
        {.ModeName = "QuickPlay", .LevelName = "Bowling", .MyTeamIndex = 12, .VersusTeamIndex = 17, .TotalOvers = 2});
    // The menu was already open when the match was written, so the scene is loaded again to let it
    // find the save.
    Reopen();
  }
};

TEST(MainMenu, TheFirstRunWaitsOnIndiaAgainstCanada) {
  for (const Edition edition : {Edition::Phone, Edition::Tv}) {
    Menu menu(edition);
    // Half a minute without input must not start a match.
    menu.Wait(30);
    EXPECT_TRUE(menu.CanPress("Play"));
    EXPECT_EQ(menu.TextOf("SelectedTeamName_"), "India");
    EXPECT_EQ(menu.TextOf("VersusTeamName_"), "Canada");
    EXPECT_EQ(menu.TextOf("OverText_"), "1 OVER");
    EXPECT_THAT(menu.StoredTeams(), ElementsAre(5, 5, 3, 3));
  }
}

TEST(MainMenu, StoredNonsenseReadsAsTheDefaults) {
  Menu menu(Edition::Phone,
            {{"MyTeamIndex", 19}, {"VersusTeamIndex", -1}, {"TotalOvers", -4}, {"Toss", 7}, {"StadiumIndex", 40}});
  // The bad team numbers are replaced in the settings themselves, not just on the screen.
  EXPECT_THAT(menu.StoredTeams(), ElementsAre(5, 5, 3, 3));
  EXPECT_EQ(menu.TextOf("OverText_"), "1 OVER");
  menu.Press("Play");
  // The stored toss of 7 and stadium of 40 must not keep the match from starting.
  EXPECT_TRUE(menu.Reaches("Batting"));
}

TEST(MainMenu, TheTeamsTouchedAreTheTeamsThatPlayAndSidesAlternate) {
  Menu menu;
  menu.PressAll({"TeamSelectionBtn", "FlagsBtn_17", "OtherFlagBtns_12"});
  // Team 12 was just taken for the other side, so it cannot be picked for one's own.
  EXPECT_FALSE(menu.CanPress("FlagsBtn_12"));
  // Read now because the board is gone once the match begins. The later check uses StartsWith,
  // which allows the board to add something after the name.
  const auto first_name = menu.TextOf("TeamBoardTexts_0Label");
  menu.PressAll({"NextBtnOnTeamSelection", "Play"});
  menu.Wait(0.2f);
  // The opponents win the toss and bowl, so the player's side bats and the Batting scene follows.
  EXPECT_EQ(menu.TextOf("OtherTeamDecisionText_"), "Scotland Has Won the Toss And Elected to Bowl First..");
  ASSERT_TRUE(menu.Reaches("Batting"));
  EXPECT_EQ(menu.match().VersusTeamIndex_, 12);
  EXPECT_THAT(*first_name, testing::StartsWith(menu.match().MyTeamData_.at(0)->Name_));

  // The second match from the same menu gives the player the other role, and the count for team 17
  // rises to 2.
  menu.Reopen();
  menu.Press("Play");
  ASSERT_TRUE(menu.Reaches("Bowling"));
  EXPECT_EQ(menu.match().StrikeBowler_, 10);
  EXPECT_EQ(menu.match().OpponentTeamData_.size(), 11u);
  EXPECT_EQ(menu.Stored("TotalMatches17"), 2);
}

TEST(Toss, TheCaptainsAreMentionedBetweenTheResultAndTheAnthemsFiveSecondsIn) {
  Menu menu;
  menu.Press("Play");
  ASSERT_TRUE(menu.StepUntil([&] { return menu.CanPress("SkiptossScene"); }, 1));
  int frames = 0;
  // Frames are counted from the moment the toss can be skipped. The captains' line is sampled once
  // while it is spoken, at 250, and once after it, at 292. The bound of ten seconds ends the loop
  // if the anthems do not come.
  for (; !menu.TextOf("WhatSelectText_") && frames < 10 * Driver::kFramesPerSecond; ++frames) {
    menu.Step();
    if (frames == 250) {
      EXPECT_TRUE(menu.Look().speaking);
    } else if (frames == 292) {
      EXPECT_FALSE(menu.Look().speaking);
    }
  }
  EXPECT_NEAR(frames, 5 * Driver::kFramesPerSecond, 1);
}

// The row touched becomes the first opener and the former first becomes the second, while touching
// the first again changes nothing. From 4, 1 a touch on 3 gives 3, 4, then 7 gives 7, 3, and the
// second 7 leaves that as it is.
TEST(Anthems, TheLastTwoRowsTouchedOpenTheBatting) {
  Menu menu;
  menu.ReachAnthems();
  const auto openers = [&] { return std::vector{menu.match().Striker1Index_, menu.match().Striker2Index_}; };
  EXPECT_THAT(openers(), ElementsAre(0, 1));
  menu.Press("BowlersNames_1");
  EXPECT_THAT(openers(), ElementsAre(1, 0));
  menu.Press("BowlersNames_1");
  EXPECT_THAT(openers(), ElementsAre(1, 0));
  menu.Press("BowlersNames_4");
  EXPECT_THAT(openers(), ElementsAre(4, 1));
  menu.PressAll({"BowlersNames_3", "BowlersNames_7", "BowlersNames_7"});
  EXPECT_THAT(openers(), ElementsAre(7, 3));
}

TEST(Anthems, TheRowTouchedOpensTheBowling) {
  // A stored toss of 1 makes the player's side bowl, so the list asks for a bowler instead of
  // openers.
  Menu menu(Edition::Phone, {{"Toss", 1}});
  menu.ReachAnthems();
  EXPECT_EQ(menu.TextOf("WhatSelectText_"), "Select Strike Bowler");
  menu.Press("BowlersNames_1");
  // The bowler is looked up through StrikeBowler_ and compared by name, so the test does not
  // depend on row numbers being places in the team.
  const PlayerData& bowler = *menu.match().MyTeamData_.at(menu.match().StrikeBowler_);
  EXPECT_EQ(menu.TextOf("BowlersNames_1Label"), bowler.Name_);
  EXPECT_FALSE(bowler.BowlingStyle_.empty());
}

TEST(Anthems, TheRemoteChoosesTheOpenersToo) {
  Menu menu(Edition::Tv);
  menu.ReachAnthems();
  // Up from the first row wraps to the last, 10, and Right picks it. Three Downs then pass 0 and 1
  // to reach 2, and picking that moves 10 to second place.
  menu.Keys({Key::Up, Key::Right, Key::Down, Key::Down, Key::Down, Key::Right});
  EXPECT_EQ(menu.match().Striker1Index_, 2);
  EXPECT_EQ(menu.match().Striker2Index_, 10);
}

TEST(RemoteMenu, OkOnEveryFrameSetsUpOneMatch) {
  Menu menu(Edition::Tv);
  menu.Keys({Key::Left, Key::Left});
  EXPECT_TRUE(menu.StepUntil(
      [&] {
        // Return goes in on every frame, also while the match is being set up. A second set-up
        // would count the match again for both teams and turn the toss once more, so the checks
        // below expect exactly 1.
        menu.TapKey(Key::Return);
        return menu.scene() == "Batting";
      },
      3));
  EXPECT_EQ(menu.Stored("TotalMatches5"), 1);
  EXPECT_EQ(menu.Stored("TotalMatches3"), 1);
  EXPECT_EQ(menu.Stored("Toss"), 1);
}

// Up and Return step forward and Down steps back through teams 0 to 9, passing over the opponent.
// From 8 against 9, Up skips 9 and wraps to 0; from 0 against 9, Down wraps to 9, skips it and
// stops at 8.
TEST(RemoteMenu, ATeamStepWrapsWithinTenAndSkipsTheOtherSide) {
  struct Case {
    int mine, versus;
    Key key;
    int expected;
  };
  for (const auto [mine, versus, key, expected] :
       {Case{4, 5, Key::Up, 6}, Case{8, 9, Key::Up, 0}, Case{9, 0, Key::Return, 1}, Case{0, 9, Key::Down, 8},
        Case{1, 0, Key::Down, 9}}) {
    Menu menu(Edition::Tv, {{"MyTeamIndex", mine}, {"VersusTeamIndex", versus}});
    menu.Keys({key});
    EXPECT_THAT(menu.StoredTeams(), ElementsAre(expected, expected, versus, versus));
    EXPECT_TRUE(menu.CanPress("Play"));
  }
}

TEST(RemoteMenu, ALinkedHeadsetOpensTheSecondRow) {
  Menu menu(Edition::Tv);
  auto& navigator = *menu.engine().scene().Find<ScrollManagerMine>();
  // Set by hand in place of a real link, because the second row opens to the keys when this flag
  // is true.
  navigator.udpConnection = true;
  menu.Keys({Key::Left, Key::Left, Key::Right, Key::Right, Key::Up, Key::Right, Key::Down, Key::Right, Key::Up,
             Key::Right, Key::Up});
  EXPECT_EQ(menu.TextOf("HandTxt_"), "RHB");
  EXPECT_EQ(menu.TextOf("ModeTxt"), "PRO");
  EXPECT_EQ(menu.TextOf("ControlsTxt"), "BAT 2");
  EXPECT_EQ(menu.Stored("Vib"), 1);
  menu.Keys({Key::Right, Key::Right});
  EXPECT_EQ(menu.TextOf("OverText_"), "5 OVER");
  // By now the remote stands where Return ends the game.
  menu.Keys({Key::Return});
  EXPECT_TRUE(menu.ended());
}

TEST(SavedMatchPanel, BackAbandonsTheMatchWithoutQuittingAndYesResumesIt) {
  Menu tv(Edition::Tv);
  tv.SaveMatch();
  ASSERT_TRUE(tv.CanPress("ResumeNo"));
  // On this panel Escape answers for the panel and not for the menu: the save is dropped and each
  // side gets one NR, but the game stays open.
  tv.Keys({Key::Up, Key::Escape});
  EXPECT_FALSE(tv.ended());
  EXPECT_EQ(tv.TextOf("SelectedTeamName_"), "India");
  EXPECT_EQ(tv.Stored("NR12") + tv.Stored("NR17"), 2);
  EXPECT_FALSE(ReadSavedMatch(tv.engine(), "QuickPlay"));

  Menu phone;
  phone.SaveMatch();
  phone.Press("ResumeYes");
  ASSERT_TRUE(phone.Reaches("Bowling"));
  EXPECT_EQ(phone.match().MyTeamIndex_, 12);
  // The scene comes from the save's LevelName. A resumed match is not a new one, so the team's
  // count stays at 0.
  EXPECT_EQ(phone.Stored("TotalMatches12"), 0);
}

TEST(SquadEditor, RefusesSwapsThatBreakTheSideAndShowsTheRestOnTheBoard) {
  Menu menu;
  // Read once, before any swap. The four refused swaps leave the side as it was, so the rows still
  // hold for the swap that succeeds at the end.
  const TeamSheet sheet = ReadTeamSheet(menu.engine(), "india");
  const auto first = [&](bool in_eleven, SheetRole role) {
    return *std::ranges::find_if(
        sheet, [&](const SheetRow& row) { return row.InPlayingXI() == in_eleven && row.Icon() == role; });
  };
  const auto swap = [&](const SheetRow& outgoing, const SheetRow& incoming) {
    menu.Press(fmt::format("PlayingXIButtonClick{}", outgoing.pid));
    // Bench buttons count from 0 after the playing side: with eleven a side, pid 14 is button 3.
    menu.Press(fmt::format("BenchedButtonClick{}", incoming.pid - kPlayersPerSide));
    menu.Press("ChangeButton");
    // A refusal is told by the text shown, so no text means that the swap went through.
    return menu.TextOf("ErrorText").value_or("swapped");
  };
  using enum SheetRole;
  using testing::HasSubstr;
  menu.PressAll({"TeamSelectionBtn", "ChangeSquadBtn"});
  EXPECT_THAT(swap(*std::ranges::find(sheet, true, &SheetRow::isCaptain), first(false, Batsman)), HasSubstr("captain"));
  EXPECT_THAT(swap(first(true, Bowler), first(false, Batsman)), HasSubstr("bowler"));
  EXPECT_THAT(swap(first(true, Keeper), first(false, Bowler)), HasSubstr("keeper"));
  EXPECT_THAT(swap(first(true, AllRounder), first(false, Batsman)), HasSubstr("all-rounder"));
  EXPECT_EQ(swap(sheet[0], first(false, Bowler)), "swapped");
  // The changed side is written at the swap itself, before the panel is left.
  EXPECT_TRUE(menu.engine().Shared<SaveStore>().Exists("india.xml"));
  menu.Press("BackBtnChangeSquad");
  // The newcomer takes the place of the player who left, which is the first row.
  EXPECT_EQ(menu.TextOf("TeamBoardTexts_0Label"), first(false, Bowler).name);
}

TEST(MenuPanels, CoinsAreClaimedAndSpentOnlyWhenThereAreEnough) {
  Menu menu;
  menu.PressAll({"CoinsPlusBtn", "ClaimButton"});
  // A claim can be made once; the time stored with it is checked for its shape alone, since the
  // clock sets its digits.
  EXPECT_FALSE(menu.CanPress("ClaimButton"));
  EXPECT_THAT(menu.settings().GetText("GameTime"), testing::MatchesRegex("../../.... ..:..:.."));
  // Kit 2 can be selected at the end because it was unlocked first. The 200 is what remains of the
  // claimed coins after the unlocking, and selecting costs nothing.
  menu.PressAll({"StoreBtnFunc", "UnlockKitBtnFunc2", "UnlockKitBtnFunc1", "UnlockKitBtnFunc0", "SelectKitBtnFunc2",
                 "BackBtnOnStore"});
  EXPECT_EQ(menu.TextOf("TotalCoins"), "200");
  EXPECT_EQ(menu.Stored("KitIndexIND"), 2);

  // The fourth kit has no price, and is chosen as freely as the rest.
  menu.PressAll({"StoreBtnFunc", "SelectKitBtnFunc3"});
  EXPECT_FALSE(menu.CanPress("UnlockKitBtnFunc3"));
  EXPECT_EQ(menu.TextOf("SelectKitBtnFunc3Label"), "SELECTED");
  EXPECT_EQ(menu.TextOf("SelectKitBtnFunc2Label"), "SELECT");
  EXPECT_EQ(menu.Stored("KitIndexIND"), 3);
  EXPECT_EQ(menu.TextOf("TotalCoins"), "200");
}

TEST(MenuPanels, TheVrNetsAreOpenedFromTheMenu) {
  Menu menu;
  menu.Press("ModeSelectionBtnPractice");
  EXPECT_TRUE(menu.Reaches("BattingPracticeVR"));
}

TEST(MenuPanels, WinPercentages) {
  // Two wins in three matches give 66.67. Team 1 has wins stored but no matches, and must show
  // 00.00 instead of a division by zero.
  Menu menu(Edition::Phone, {{"TotalMatches0", 3}, {"Won0", 2}, {"Won1", 4}});
  menu.Press("TeamStatsFunc");
  EXPECT_EQ(menu.TextOf("AllTeams_Stats0WIN %"), "66.67");
  EXPECT_EQ(menu.TextOf("AllTeams_Stats1WIN %"), "00.00");
}

TEST(MenuPanels, SettingsAreStoredAndShown) {
  Menu menu;
  menu.settings().SetFloat("SoundVolume", 0.125f);
  menu.PressAll({"MoreSettingsFunc", "ControllsBtns_1", "IpField_"});
  // 0.125 is 12.5 percent and is shown as 12, not 13.
  EXPECT_EQ(menu.TextOf("SoundPerce_"), "12 %");
  menu.Type("10.0.0.7");
  menu.Step();
  menu.Press("SaveBatNetworkSettings");
  EXPECT_EQ(menu.settings().GetText("BatIP"), "10.0.0.7");
  EXPECT_EQ(menu.Stored("Controls"), 1);

  const Vec2 middle = menu.engine().scene().Find("SoundSlider")->Get<Slider>()->bounds().centre();
  // A swipe that ends where it began is a plain touch, and one at the middle of the slider sets
  // half volume.
  menu.Swipe(middle, middle);
  EXPECT_EQ(menu.TextOf("SoundPerce_"), "50 %");
}

TEST(CompanionPanel, OffersOnlyTheButtonsThatApply) {
  Ref<CompanionPanel> panel;
  TestGame game([&](Scene& scene) {
    Canvas& screen = theme::Screen(scene, "Companion");
    const auto text = [&](const char* name) -> Text& { return theme::Label(screen, name, "", At(0, 0, 200, 40)); };
    // Every button goes 60 below the one before and is 50 high, so none covers another. The braces
    // that fill the links run from left to right, which fixes the order down the screen.
    auto button = [&, y = 0.0f](const char* name) mutable -> Button& {
      return theme::PushButton(screen, name, "", At(0, y += 60, 200, 50));
    };
    panel = screen.object().Add<CompanionPanel>();
    panel->links = {text("Status"),  text("Bat"),      text("Loading"),    button("Connect"),
                    button("Reset"), button("Update"), button("PlayMenu"), button("PlayMatch")};
  });
  // The step comes first so that the view shows the effect of the calls just made on the panel.
  const auto offered = [&] {
    game.Step();
    std::vector<std::string> names;
    for (const View::Button& button : game.Look().buttons) names.push_back(button.name);
    return names;
  };
  game.Step();
  panel->DisConnected();
  EXPECT_THAT(offered(), ElementsAre("Connect"));
  panel->SuccessFullyConnected();
  panel->UpdateSettingsFunc();
  EXPECT_THAT(offered(), ElementsAre("PlayMenu"));
  // UpdateSettingsFunc takes the Update button away, and the timer, called here directly, brings
  // it back within 125 calls.
  for (int frame = 0; frame < 125; ++frame) panel->CalculateTimeForConnectBtn();
  EXPECT_THAT(offered(), ElementsAre("Update", "PlayMenu"));
  panel->GameStarted();
  panel->ReachedInGamePlay();
  EXPECT_THAT(offered(), ElementsAre("Reset", "PlayMatch"));
}

TEST(WebLinks, OnlyHttpAndHttpsAreOpened) {
  // The good address is only judged and not opened, so the test starts no browser. The bad ones
  // include a good beginning followed by a space, and a scheme that appears too late in the text.
  EXPECT_TRUE(IsWebAddress("https://example.org/a?b=c"));
  for (const char* bad : {"", "file:///etc/passwd", "--help", "https://example.org; rm x", "javascript:http://"}) {
    EXPECT_FALSE(OpenInBrowser(bad)) << bad;
  }
}

}  // namespace
}  // namespace wickora

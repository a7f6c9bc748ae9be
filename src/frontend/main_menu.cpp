/*
 * Prepares the stored settings and the shared match state whenever the menu starts, then puts the
 * question of an unfinished match in place of the front page. The saved match is read again when
 * the question is answered, not kept from when the panel was filled. Practice and resumed matches
 * open through the loading bar, while the lobby and the VR menu are loaded directly.
 */
#include "frontend/main_menu.h"

#include "core/edition.h"
#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "duel/lobby.h"
#include "frontend/team_menu.h"
#include "match/saved_match.h"
#include "match/side.h"
#include "platform/desktop/browser.h"
#include "platform/net/network.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr float kFirstMusicVolume = 0.5f;

std::string ScoreLine(const SavedMatch& match) {
  const std::string score = fmt::format("{} after {} overs", match.innings.ScoreText(), match.innings.RoundTheScore());
  // A target of 0 or less means that no chase is on, so the score stands alone; a target of 151
  // adds ", chasing 151".
  return match.TargetScore > 0 ? fmt::format("{}, chasing {}", score, match.TargetScore) : score;
}

}  // namespace

// Has to be set before MainMenuScript::OnStart reads it to decide on the online status picture.
void DetectAndroidTV::OnCreate() { TV_ = engine().Shared<GameConfig>().edition == Edition::Tv; }

void MainMenuScript::OnStart() {
  engine().SetTimeScale(1);
  ShowEditionTexts();
  if (const auto* device = scene().Find<DetectAndroidTV>()) links->OnlineStatusImage_->Show(device->TV_);
  // The defaults come before RecallTeams, so that on a first run it finds the default teams
  // already stored.
  StoreFirstRunDefaults();
  RecallTeams();
  links->sound->Start_AudioManage_();
  // The menu always starts with sound, and every match from here with a first innings.
  engine().Shared<AudioListener>().paused = false;
  engine().Shared<FirstInnings>() = {};
  // Has to come before the saved match is looked up, so that a two-device match ended here is not
  // offered again.
  CheckMultiplayerConnectivity();
  SetDataOfSavedGame();
}

// Coming back to the menu ends a two-device match, and nothing of it is kept.
void MainMenuScript::CheckMultiplayerConnectivity() {
  LobbyManager* lobby = scene().Find<LobbyManager>();
  if (!lobby) return;
  lobby->object().Destroy();
  DeleteSavedMatch(engine(), kMultiPlayerMode);
}

bool MainMenuScript::MultiplayerButtonFunc() {
  if (!engine().Shared<Network>().Reachable()) return false;
  engine().LoadScene(scene_names::kLobby);
  return true;
}

void MainMenuScript::OnFrame() {
  // The keys answer the question only while its panel is shown, and only in the TV edition: OK
  // means yes and Escape means no.
  if (!links->saved_match_panel->shown() || !IsTvEdition(engine())) return;
  if (input().TakeOk()) {
    YesAndNoBtnOnSavedGamePanel(true);
  } else if (input().Take(Key::Escape)) {
    YesAndNoBtnOnSavedGamePanel(false);
  }
}

void MainMenuScript::ShowEditionTexts() {
  const char* prompt = IsTvEdition(engine()) ? "Press 'OK' to Continue" : "TAP TO CONTINUE";
  links->SkipbtnText->text = links->tossSkipText_->text = prompt;
}

void MainMenuScript::StoreFirstRunDefaults() {
  auto& stored = engine().Shared<StoredSettings>();
  // The flag is set on the first run, so later starts leave the player's own volumes, overs and
  // teams alone.
  if (stored.GetInt(keys::kOnlyOnce) != 0) return;
  stored.SetInt(keys::kOnlyOnce, 1);
  stored.SetFloat(keys::kSoundVolume, 1);
  stored.SetFloat(keys::kMusicVolume, kFirstMusicVolume);
  stored.SetInt(keys::kTotalOvers, kDefaultOvers);
  stored.SetInt(keys::kTotalOversApp, kDefaultOvers);
  StoreTeams(engine(), kDefaultMyTeam, kDefaultVersusTeam);
}

void MainMenuScript::RecallTeams() {
  const auto& stored = engine().Shared<StoredSettings>();
  const auto recall = [&stored](const char* key, const char* older_key, int fallback) {
    // The newer key wins, then the older one, then the default. If the newer key is absent and the
    // older one holds 3, the result is 3, provided that 3 is a valid team. An index that is out of
    // range gives the default.
    const int team = stored.GetInt(key, stored.GetInt(older_key, fallback));
    return IsTeamIndex(team) ? team : fallback;
  };
  const int mine = recall(keys::kMyTeamIndex, keys::kMyTeam, kDefaultMyTeam);
  const int versus = recall(keys::kVersusTeamIndex, keys::kOpponentTeam, kDefaultVersusTeam);
  // A team cannot play itself, yet the teams page stores a pair even while both sides are the
  // same. Both sides then return to their defaults, not just one.
  if (mine == versus) return StoreTeams(engine(), kDefaultMyTeam, kDefaultVersusTeam);
  StoreTeams(engine(), mine, versus);
}

void MainMenuScript::QuickPlayFunc(int heading) {
  links->teamSelection_->GameModeName_ = "QuickPlay";
  // The list starts with a single name, so only heading 0 is valid until more are added; at()
  // throws for the rest.
  links->MainTextHeader_->text = DifCricModeNames_.at(heading);
  links->BallMaterial_->texture = links->limited_overs_ball;
}

void MainMenuScript::VRModeButton() { engine().LoadScene(scene_names::kVrMainMenu); }

void MainMenuScript::PracticeMode() {
  // Stored before the loading starts, so that the practice scene finds it.
  engine().Shared<StoredSettings>().SetInt(keys::kBattingPracticeType, 0);
  ModeSelectionBtnPractice("NonVR");
}

void MainMenuScript::ModeSelectionBtnPractice(std::string_view ModeType) {
  links->canvasLoading_->LoadLevelNext(ModeType == "NonVR" ? scene_names::kBattingPractice
                                                           : scene_names::kBattingPracticeVr);
}

void MainMenuScript::SetDataOfSavedGame() {
  const auto match = ReadSavedMatch(engine(), links->teamSelection_->GameModeName_);
  // With nothing to resume, the front page is left as it is.
  if (!match) return;
  links->saved_match_teams->text =
      fmt::format("{}  v  {}", TeamAt(match->MyTeamIndex).full_name, TeamAt(match->VersusTeamIndex).full_name);
  links->saved_match_score->text = ScoreLine(*match);
  links->saved_match_panel->Show();
  links->mainMenu_->Hide();
}

void MainMenuScript::YesAndNoBtnOnSavedGamePanel(bool yes) {
  const auto match = ReadSavedMatch(engine(), links->teamSelection_->GameModeName_);
  links->saved_match_panel->Hide();
  // A yes without a readable match falls through to the deletion and the front page, so the player
  // is not left without a menu.
  if (match && yes) return LoadSavedGame(*match);
  // Counted before the deletion, from the copy read above, which names the two teams.
  if (match) StoreTheTeamsNRStats(*match);
  DeleteSavedMatch(engine(), links->teamSelection_->GameModeName_);
  links->mainMenu_->Show();
}

void MainMenuScript::LoadSavedGame(const SavedMatch& match) {
  // The settings have to hold the saved match before its scene begins to load.
  PrepareToResume(*links->teamSelection_, match);
  links->canvasLoading_->LoadLevelNext(match.LevelName);
}

void MainMenuScript::StoreTheTeamsNRStats(const SavedMatch& match) {
  auto& stored = engine().Shared<StoredSettings>();
  for (const int team : {match.MyTeamIndex, match.VersusTeamIndex}) stored.AddInt(keys::NoResult(team), 1);
}

void MainMenuScript::OpenWebLink(const std::string& link) {
  // A refused or failed link is only logged, without its address, and the menu carries on.
  if (!OpenInBrowser(link)) engine().log().Warning("a web link could not be opened");
}

}  // namespace wickora

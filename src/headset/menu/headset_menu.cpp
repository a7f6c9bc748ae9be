/*
 * Turns the player's choices into stored settings. The choosers write their key and mark the
 * matching button, so the same methods serve the buttons, the recall at the start and a message
 * from the companion. OnStart has to store the first-run defaults before it recalls anything. Both
 * teams change through PickTeams, and PlayGameBtn hands the opponent to the team data before a
 * short routine loads the match.
 */
#include "headset/menu/headset_menu.h"

#include <algorithm>

#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "core/teams.h"
#include "headset/devices/tracked_bat.h"
#include "headset/menu/menu_figures.h"
#include "match/opponent_bowlers.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

// What a first run plays, and what a stored value that makes no sense reads as.
constexpr int kFirstOwnTeam = 1;
constexpr int kFirstOpponent = 5;
constexpr int kFirstOvers = 5;
constexpr int kFirstHand = 1;
constexpr char kFirstDifficulty[] = "Easy";

// Gives 1 for a listed team and 0 for any other: team 7 gets 1, team 5 gets 0.
int SkinToneOf(int team) {
  constexpr std::array kDarkerTeams{2, 7, 14, 17, 18};
  return std::ranges::count(kDarkerTeams, team) > 0 ? 1 : 0;
}

void ShowPick(const HTCMainMenu::Side& side, int team) {
  Choose(side.flag_buttons, team);
  for (const Ref<Button>& flag : side.flag_buttons) flag->interactable = !flag->chosen;
  side.chosen_name->text = TeamAt(team).short_name;
  side.dress(team, SkinToneOf(team));
}

}  // namespace

void HTCMainMenu::OnStart() {
  StoreFirstRunDefaults();
  RecallChoices();
  RecallTeams();
  engine().SetTimeScale(1);
  // The list outlives a scene, so what an earlier match left in it is dropped before PlayGameBtn
  // calls GetIndex.
  links->opponentsData->OpponentTeamData_.clear();
  links->companion->Tell("MainMenu");
}

void HTCMainMenu::StoreFirstRunDefaults() {
  auto& stored = engine().Shared<StoredSettings>();
  if (stored.GetInt(keys::kOnlyOnce) != 0) return;
  stored.SetInt(keys::kOnlyOnce, 1);
  stored.SetInt(keys::kMyTeam, kFirstOwnTeam);
  stored.SetInt(keys::kOpponentTeam, kFirstOpponent);
  stored.SetInt(keys::kHeadsetControl, kDefaultController);
  stored.SetInt(keys::kTotalOvers, kFirstOvers);
  stored.SetInt(keys::kBattingHand, kFirstHand);
  stored.SetText(keys::kDifficulty, kFirstDifficulty);
  links->bat_panel->SaveIP();
}

// Stored values go through the choosers, which write them again, so a repaired value replaces the
// bad one. Overs of 0 become 5, a hand of 3 becomes 1, and an unknown difficulty becomes "Easy".
void HTCMainMenu::RecallChoices() {
  const auto& stored = engine().Shared<StoredSettings>();
  const int overs = stored.GetInt(keys::kTotalOvers);
  OverSelection(overs >= 1 ? overs : kFirstOvers);
  SelectHand(stored.GetInt(keys::kBattingHand, kFirstHand) == 0 ? 0 : 1);
  const std::string difficulty = stored.GetText(keys::kDifficulty);
  GameMode(difficulty == "Hard" || difficulty == "Expert" ? difficulty : kFirstDifficulty);
  OculucControlSetting(StoredController(engine()));
  Choose(links->ControllerBtns_, stored.GetInt(keys::kControls) != 0);
}

void HTCMainMenu::RecallTeams() {
  const auto recall = [&stored = engine().Shared<StoredSettings>()](const char* key, int fallback) {
    const int team = stored.GetInt(key, fallback);
    return IsTeamIndex(team) ? team : fallback;
  };
  const int mine = recall(keys::kMyTeam, kFirstOwnTeam), opponent = recall(keys::kOpponentTeam, kFirstOpponent);
  // The fallbacks can themselves collide: a stored own team of 5 with no valid opponent reads as 5
  // against 5, and the pair becomes 1 against 5.
  if (mine == opponent) {
    PickTeams(kFirstOwnTeam, kFirstOpponent);
  } else {
    PickTeams(mine, opponent);
  }
  SetMainMenuTeams();
}

void HTCMainMenu::OverSelection(int index_) {
  constexpr int kLongMatchOvers = 10;
  const int buttons = std::ssize(links->OverBtns_);
  // The last button stands for the long match. With six buttons, 3 is stored as 3 and marks button
  // 2, while both 6 and 10 are stored as 10 and mark button 5. The stored 10 therefore survives
  // being recalled.
  engine().Shared<StoredSettings>().SetInt(keys::kTotalOvers, index_ < buttons ? index_ : kLongMatchOvers);
  Choose(links->OverBtns_, std::min(index_, buttons) - 1);
}

void HTCMainMenu::SelectHand(int index_) {
  engine().Shared<StoredSettings>().SetInt(keys::kBattingHand, index_);
  Choose(links->HandsBtn_, index_);
}

void HTCMainMenu::GameMode(const std::string& mode_) {
  engine().Shared<StoredSettings>().SetText(keys::kDifficulty, mode_);
  // There are two marks only: "Expert" is stored as it is but shares the second button with
  // "Hard".
  Choose(links->ModeBtns_, mode_ != "Easy");
}

void HTCMainMenu::ControllsFunc(int val_) {
  engine().Shared<StoredSettings>().SetInt(keys::kControls, val_ != 0);
  Choose(links->ControllerBtns_, val_ != 0);
}

void HTCMainMenu::OculucControlSetting(int index_) {
  engine().Shared<StoredSettings>().SetInt(keys::kHeadsetControl, index_);
  Choose(links->OculusControllButtons_, index_);
  PutBatInHand(*links->Bat_, index_);
}

void HTCMainMenu::TeamSelectionBtn2(int index_) {
  if (index_ != OppoenentTeamIndex_) PickTeams(index_, OppoenentTeamIndex_);
}

void HTCMainMenu::TeamSelectionBtn(int index_) {
  if (index_ != MyTeamIndex_) PickTeams(MyTeamIndex_, index_);
}

int HTCMainMenu::MapTeamIndex(int index_) {
  constexpr std::array kLeadingSides{1, 2, 5, 10, 11, 13, 14, 16, 17};
  return index_ >= 1 && index_ <= std::ssize(kLeadingSides) ? kLeadingSides[index_ - 1] : 0;
}

// Does not check that the teams differ; the callers must. The choice is stored at once, but the
// main panel keeps the old teams until SetMainMenuTeams runs.
void HTCMainMenu::PickTeams(int mine, int opponent) {
  MyTeamIndex_ = mine;
  OppoenentTeamIndex_ = opponent;
  engine().Shared<StoredSettings>().SetInt(keys::kMyTeam, mine);
  engine().Shared<StoredSettings>().SetInt(keys::kOpponentTeam, opponent);
  ShowPick(links->my_side, mine);
  ShowPick(links->opponent_side, opponent);
}

void HTCMainMenu::SetMainMenuTeams() {
  const auto show = [this](const Side& side, int team) {
    side.main_name->text = TeamAt(team).short_name;
    side.main_flag->texture = links->AllFlags_.at(team);
  };
  show(links->my_side, MyTeamIndex_);
  show(links->opponent_side, OppoenentTeamIndex_);
}

void HTCMainMenu::ShowTeamChoices(bool show) {
  links->MainPanel_->Show(!show);
  links->MyTeamPanel_->Show(show);
}

void HTCMainMenu::MyTeamSelectionPanel() {
  ShowTeamChoices(true);
  for (const Side* side : {&links->my_side, &links->opponent_side}) side->character->MoveForward();
}

void HTCMainMenu::SaveBtn() {
  ShowTeamChoices(false);
  // PickTeams has already stored the choice, so saving only brings the main panel up to date.
  SetMainMenuTeams();
  for (const Side* side : {&links->my_side, &links->opponent_side}) side->character->MoveBackWard();
}

void HTCMainMenu::SetIp() {
  links->MyTeamPanel_->Hide();
  links->IpPanel_->Show();
}

void HTCMainMenu::SetIpPanelBack() {
  links->IpPanel_->Hide();
  links->MyTeamPanel_->Show();
}

void HTCMainMenu::ShowGameStats() {
  Text& count = *links->TotalGamePlayed_;
  count.text = std::to_string(engine().Shared<StoredSettings>().GetInt(keys::kTotalGamePlayed));
  count.Show(!count.object().active());
}

void HTCMainMenu::ViberationTesting() { engine().LoadScene(scene_names::kVibrationTest); }

void HTCMainMenu::UpdateData(std::string_view data_) {
  const auto settings = AppSettingsMessage::Parse(data_);
  if (!settings) return;
  OverSelection(settings->overs);
  // Two teams are taken as a pair, so that they can change sides.
  if (settings->my_team != settings->opponent) {
    // With 1 against 5 showing, a message of 5 against 1 would fail one team at a time, since 5 is
    // refused while it is still the opponent.
    PickTeams(settings->my_team, settings->opponent);
  } else {
    TeamSelectionBtn2(settings->my_team);
  }
  // The message counts the controller and the hand the other way round: its 0 is stored as 1,
  // anything else as 0.
  OculucControlSetting(settings->controller == 0 ? 1 : 0);
  SelectHand(settings->hand == 0 ? 1 : 0);
  GameMode(settings->mode == 0 ? "Easy" : "Hard");
  SetMainMenuTeams();
  // An earlier notice is stopped first, or two routines would set the same opacity.
  Cancel(flash_);
  flash_ = Run(FlashUpdateNotice());
}

Routine HTCMainMenu::FlashUpdateNotice() {
  constexpr float kSecondsShown = 2, kSecondsFading = 0.5f;
  links->update_notice->Show();
  // Full for the first 1.5 seconds, then fading: with 0.25 seconds left the opacity is 0.25 / 0.5
  // = 0.5.
  for (float left = kSecondsShown; left > 0; left -= frame_time()) {
    links->update_notice->opacity = Clamp01(left / kSecondsFading);
    co_await NextFrame{};
  }
  links->update_notice->Hide();
}

void HTCMainMenu::PlayGameBtn() {
  // Nothing here clears the flag, so another touch of the bat on the start object cannot load the
  // match twice.
  if (std::exchange(leaving_, true)) return;
  links->opponentsData->GetIndex(OppoenentTeamIndex_);
  links->LoadingCan_->Show();
  links->Bat_->SetActive(false);
  links->MainCam_->clear_color = kBlack;
  Run(ChangeScene());
  links->companion->Tell("Next");
}

Routine HTCMainMenu::ChangeScene() {
  // The pauses give the loading panel time to be drawn before the surroundings go and the load
  // begins.
  co_await Seconds{0.1f};
  links->AllEnv_->SetActive(false);
  co_await Seconds{0.2f};
  engine().LoadScene(scene_names::kGamePlay);
}

}  // namespace wickora

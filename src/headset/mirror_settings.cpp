/*
 * Keeps the menu's choices in the stored settings and their texts on screen in step. Recall, the
 * link's settings message and the stepping keys all end in the same few setters, which store a
 * value and then show it. Steps start from the stored value, except for the teams, which start
 * from the team selection's own indices. Difficulty and overs are not independent, so the order in
 * which those two are set decides which wins.
 */
#include "headset/mirror_settings.h"

#include "core/settings_keys.h"
#include "frontend/link_status.h"
#include "frontend/setting_words.h"
#include "headset/game_data.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr int kFirstRunMyTeam = 1;
constexpr int kFirstRunOpponent = 5;
constexpr int kFirstRunOvers = 5;
constexpr int kFirstRunController = 1;

StoredSettings& SettingsOf(const Component& component) { return component.engine().Shared<StoredSettings>(); }

}  // namespace

void MirrorSettings::Recall() {
  const StoredSettings& stored = SettingsOf(*this);
  // The defaults go into the same store that is read below, so a first run then carries on like
  // any other.
  if (stored.GetInt(keys::kOnlyOnce) == 0) StoreFirstRunDefaults();
  const int mine = stored.GetInt(keys::kMyTeam), opponent = stored.GetInt(keys::kOpponentTeam);
  // One bad index replaces both teams: a stored 3 against -1 becomes 1 against 5.
  if (IsTeamIndex(mine) && IsTeamIndex(opponent)) {
    SelectTeams(mine, opponent);
  } else {
    SelectTeams(kFirstRunMyTeam, kFirstRunOpponent);
  }
  const int overs = stored.GetInt(keys::kTotalOvers);
  OverSelection(overs >= 1 ? overs : kFirstRunOvers);
  ShowVibration();
  SelectHand(stored.GetInt(keys::kBattingHand));
  // After the overs, so that a stored "Expert" puts its own number of overs in place of the stored
  // one.
  GameMode(stored.GetText(keys::kDifficulty));
  const int controller = stored.GetInt(keys::kHeadsetControl);
  OculucControlSetting(controller >= 0 && controller < std::ssize(kControllerTexts) ? controller : kFirstRunController);
}

// Only stores; Recall does the showing. Vibration has no default here because its readers take a
// missing value as 1, which is on.
void MirrorSettings::StoreFirstRunDefaults() {
  StoredSettings& stored = SettingsOf(*this);
  stored.SetInt(keys::kOnlyOnce, 1);
  stored.SetInt(keys::kMyTeam, kFirstRunMyTeam);
  stored.SetInt(keys::kOpponentTeam, kFirstRunOpponent);
  stored.SetInt(keys::kHeadsetControl, kFirstRunController);
  stored.SetInt(keys::kTotalOvers, kFirstRunOvers);
  stored.SetInt(keys::kBattingHand, 1);
  stored.SetText(keys::kDifficulty, "Easy");
}

void MirrorSettings::UpdateMainMenuData(std::string_view message) {
  // The fields' places in the message, counted from 0; the tag is not read here. In
  // "tag/2/7/5/Easy/1/0" team 2 meets team 7 over 5 overs, on Easy, with hand 1 and controller 0.
  enum Field { kTag, kMyTeam, kOpponent, kOvers, kDifficulty, kHand, kController };
  const WireFields fields(message, '/');
  GameMode(fields.PlainText(kDifficulty));
  SelectHand(fields.Integer(kHand));
  // Together, because the two sides may be changing places.
  SelectTeams(fields.Integer(kMyTeam), fields.Integer(kOpponent));
  // After the difficulty, the other way round from Recall: the overs in the message win even over
  // those that "Expert" sets.
  OverSelection(fields.Counter(kOvers));
  OculucControlSetting(fields.Integer(kController));
}

void MirrorSettings::SelectMyTeam(int team) { SelectTeams(team, links->teamSelection_->VersusTeamIndex_); }

void MirrorSettings::SelectOpponentTeam(int team) { SelectTeams(links->teamSelection_->MyTeamIndex_, team); }

void MirrorSettings::SelectTeams(int my_team, int opponent) {
  // Checked before anything is written, so one bad number leaves both stored teams as they were.
  if (!IsTeamIndex(my_team) || !IsTeamIndex(opponent)) return;
  SettingsOf(*this).SetInt(keys::kMyTeam, my_team);
  SettingsOf(*this).SetInt(keys::kOpponentTeam, opponent);
  links->teamSelection_->MoveNextFromTeamSelection();
}

void MirrorSettings::StepTeam(WhichTeam side, bool up) {
  const int mine = links->teamSelection_->MyTeamIndex_, opponent = links->teamSelection_->VersusTeamIndex_;
  // Up goes to the lower index. A step that lands on the other side's team goes one further: down
  // from 3 with 4 taken gives 5. One extra step is enough, since only one team is taken.
  const auto next_free = [step = up ? -1 : 1](int team, int taken) {
    const int next = Cycled(team, step, kTeamCount);
    return next == taken ? Cycled(next, step, kTeamCount) : next;
  };
  side == WhichTeam::My ? SelectMyTeam(next_free(mine, opponent)) : SelectOpponentTeam(next_free(opponent, mine));
}

void MirrorSettings::OverSelection(int overs) {
  SettingsOf(*this).SetInt(keys::kTotalOvers, overs);
  links->OversText_->text = fmt::format("{}{}", overs, overs == 1 ? "-OVER" : "-OVERS");
}

void MirrorSettings::StepOvers(bool up) {
  up ? links->teamSelection_->SelectOvers() : links->teamSelection_->SelectOversDown();
  // The team selection does the stepping, so the new number is read back from the store.
  links->OversText_->text = fmt::format("{}{}", SettingsOf(*this).GetInt(keys::kTotalOvers), up ? " -OVER" : " OVER");
}

void MirrorSettings::SelectHand(int hand) {
  SettingsOf(*this).SetInt(keys::kBattingHand, hand);
  links->HandTxt_->text = hand == 0 ? "LHB" : "RHB";
}

// The comparison gives the new hand: 0 becomes 1, and anything else becomes 0.
void MirrorSettings::BatPosition() { SelectHand(SettingsOf(*this).GetInt(keys::kBattingHand) == 0); }

void MirrorSettings::GameMode(const std::string& difficulty) {
  SettingsOf(*this).SetText(keys::kDifficulty, difficulty);
  ShowValue(*links->ModeTxt, kDifficultyTexts, IndexOfDifficulty(difficulty));
  // Other difficulties leave the overs alone, so going back from "Expert" does not restore the
  // earlier number.
  if (difficulty == "Expert") OverSelection(kExpertOvers);
}

void MirrorSettings::ModeSelection(bool up) {
  GameMode(SteppedDifficulty(SettingsOf(*this).GetText(keys::kDifficulty), up ? 1 : -1));
}

void MirrorSettings::OculucControlSetting(int controller) {
  SettingsOf(*this).SetInt(keys::kHeadsetControl, controller);
  ShowValue(*links->ControlsTxt, kControllerTexts, controller);
}

void MirrorSettings::ControllerSelection(bool up) {
  // Up steps back through the controllers, whereas in ModeSelection it steps forward through the
  // difficulties.
  OculucControlSetting(Cycled(SettingsOf(*this).GetInt(keys::kHeadsetControl), up ? -1 : 1, kControllerTexts.size()));
}

void MirrorSettings::vibrtion() {
  // Stores 0 or 1. The default must match the one in ShowVibration: a value never stored counts as
  // on, so the first press turns it off.
  SettingsOf(*this).SetInt(keys::kVibration, SettingsOf(*this).GetInt(keys::kVibration, 1) != 1);
  ShowVibration();
}

void MirrorSettings::ShowVibration() {
  const bool on = SettingsOf(*this).GetInt(keys::kVibration, 1) == 1;
  links->vib_txt->text = on ? "ON" : "OFF";
  links->vib_txt->color = on ? kPureGreen : kPureRed;
}

}  // namespace wickora

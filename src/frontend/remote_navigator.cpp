/*
 * Lets the main menu be worked by keys: left and right move between items, up and down change the
 * value of the selected one, and OK acts on it. IndexOfMMSelectedButton_ holds the selection that
 * all of these share. Each settings change goes through a setter that writes the store and then
 * the text on the screen, and OnStart uses the same setters or texts to show what was stored.
 */
#include "frontend/remote_navigator.h"

#include <algorithm>
#include <array>

#include "core/settings_keys.h"
#include "frontend/setting_words.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr int kTeamsOnOffer = 10;
constexpr float kFocusedScale = 1.05f;
constexpr std::array kVibrationTexts{"OFF", "ON"};

}  // namespace

void ScrollManagerMine::OnStart() {
  const auto& stored = engine().Shared<StoredSettings>();
  SelectHand(stored.GetInt(keys::kBattingHand));
  const std::string difficulty = stored.GetText(keys::kDifficulty);
  // GameMode also stores what it is given, so from here on StepDifficulty finds a difficulty in
  // the store even on a first run.
  GameMode(difficulty.empty() ? "Easy" : difficulty);
  ShowValue(*links->ControlsTxt, kControllerTexts, stored.GetInt(keys::kHeadsetControl));
  ShowValue(*links->ViberationText_, kVibrationTexts, stored.GetInt(keys::kVibration));
  SelectMenuButton(IndexOfMMSelectedButton_);
}

void ScrollManagerMine::OnFrame() {
  // Checked before the keys and even while the menu is hidden, so the headset row is in place by
  // the time a key can reach it.
  if (udpConnection) OfferHeadsetRow();
  if (links->mainMenuThings_->shown()) HandleKeys();
}

void ScrollManagerMine::OfferHeadsetRow() {
  // A reference to the slot itself, so assigning to it below swaps the tile in the list. Once
  // swapped, the comparison ends later calls early.
  Ref<Button>& start = links->SelectionImages_[kPlay];
  if (start == links->ForwardBtn_) return;
  start->Hide();
  start = links->ForwardBtn_;
  start->Show();
  links->QuestMode_->color = Color(0, 1, 0, 1);
  links->QuestMode_->Show();
  // Selecting the same item again gives the new tile its focus and scale if it is the selected
  // one.
  SelectMenuButton(IndexOfMMSelectedButton_);
}

// One key a frame.
void ScrollManagerMine::HandleKeys() {
  if (input().Take(Key::Up)) {
    DetectMenuButton(1);
  } else if (input().Take(Key::Down)) {
    DetectMenuButton(-1);
  } else if (input().TakeOk()) {
    DetectMenuButtonOk();
  } else if (input().Take(Key::Left)) {
    SelectMenuButton(ItemToTheLeft());
  } else if (input().Take(Key::Right)) {
    SelectMenuButton(ItemToTheRight());
  } else {
    // Returns before the click sound, which is thus heard for the other keys only, even where the
    // selected item has nothing to change.
    if (input().Take(Key::Escape)) engine().RequestQuit();
    return;
  }
  links->BtnSounds->Play();
}

// kMyTeam and kQuit are the two ends of the row and lead to each other. The headset items hang off
// kPlay, so going left from the first of them returns there.
int ScrollManagerMine::ItemToTheLeft() const {
  if (IndexOfMMSelectedButton_ == kBackToMatch) return kPlay;
  return IndexOfMMSelectedButton_ == kMyTeam ? kQuit : IndexOfMMSelectedButton_ - 1;
}

int ScrollManagerMine::ItemToTheRight() const {
  // The headset items can be entered only once udpConnection is set; until then kPlay leads to the
  // next item like the others.
  if (IndexOfMMSelectedButton_ == kPlay && udpConnection) return kBackToMatch;
  if (IndexOfMMSelectedButton_ == kOnward) return kQuit;
  return IndexOfMMSelectedButton_ == kQuit ? kMyTeam : IndexOfMMSelectedButton_ + 1;
}

void ScrollManagerMine::SelectMenuButton(int item) {
  IndexOfMMSelectedButton_ = item;
  for (int i = 0; const Ref<Button>& tile : links->SelectionImages_) {
    tile->focused = i++ == item;
    tile->scale = tile->focused ? kFocusedScale : 1;
  }
  // The two panels split the items at kBackToMatch, so exactly one of them is shown.
  links->MobileSelectionPanel->Show(item < kBackToMatch);
  links->QuestPanelSelection->Show(item >= kBackToMatch);
}

// The step is 1 for up and -1 for down. Music and vibration have two states and ignore the
// direction, and items without a case do nothing.
void ScrollManagerMine::DetectMenuButton(int step) {
  const auto& stored = engine().Shared<StoredSettings>();
  switch (IndexOfMMSelectedButton_) {
    case kMyTeam:
      return StepTeam(WhichTeam::My, step);
    case kOpponent:
      return StepTeam(WhichTeam::Versus, step);
    case kOvers:
      return step > 0 ? links->teamSelection_->SelectOvers() : links->teamSelection_->SelectOversDown();
    case kMusic:
      return links->sound->AudioManage_();
    case kHand:
      return SelectHand(Cycled(stored.GetInt(keys::kBattingHand), -step, 2));
    case kDifficulty:
      return StepDifficulty(step);
    case kController:
      return OculucControlSetting(Cycled(stored.GetInt(keys::kHeadsetControl), -step, kControllerTexts.size()));
    case kVibration:
      return OculucviberationSetting(stored.GetInt(keys::kVibration) == 0);
  }
}

void ScrollManagerMine::DetectMenuButtonOk() {
  // On the items up to kMusic, OK does the same as up. Those after it react only if they are kPlay
  // or kQuit.
  if (IndexOfMMSelectedButton_ <= kMusic) {
    DetectMenuButton(1);
  } else if (IndexOfMMSelectedButton_ == kPlay) {
    links->menuScripts->QuickPlayFunc(0);
    links->teams->NextBtnTeamCardBorad();
  } else if (IndexOfMMSelectedButton_ == kQuit) {
    engine().RequestQuit();
  }
}

void ScrollManagerMine::StepTeam(WhichTeam side, int step) {
  int team = Cycled(std::min(links->teams->team(side), kTeamsOnOffer), step, kTeamsOnOffer);
  // Both sides can't be the same team. If mine is 3 and the opponent 4, up reaches 4, finds it
  // taken and steps on to 5; one extra step is enough, as only one team is barred.
  if (team == links->teams->team_against(side)) team = Cycled(team, step, kTeamsOnOffer);
  links->teams->ChooseTeam(side, team);
}

void ScrollManagerMine::StepDifficulty(int step) {
  GameMode(SteppedDifficulty(engine().Shared<StoredSettings>().GetText(keys::kDifficulty), step));
}

void ScrollManagerMine::SelectHand(int hand) {
  engine().Shared<StoredSettings>().SetInt(keys::kBattingHand, hand);
  links->HandTxt_->text = hand == 0 ? "LHB" : "RHB";
}

void ScrollManagerMine::GameMode(const std::string& difficulty) {
  engine().Shared<StoredSettings>().SetText(keys::kDifficulty, difficulty);
  ShowValue(*links->ModeTxt, kDifficultyTexts, IndexOfDifficulty(difficulty));
  // Also applies at the start, when the stored difficulty is "Expert". Changing to another
  // difficulty leaves the overs as they are.
  if (difficulty == "Expert") links->teamSelection_->StoreOvers(kExpertOvers);
}

void ScrollManagerMine::OculucControlSetting(int controller) {
  engine().Shared<StoredSettings>().SetInt(keys::kHeadsetControl, controller);
  ShowValue(*links->ControlsTxt, kControllerTexts, controller);
}

// The menu passes a bool, which arrives as 0 or 1 and so fits the two texts "OFF" and "ON".
void ScrollManagerMine::OculucviberationSetting(int vibration) {
  engine().Shared<StoredSettings>().SetInt(keys::kVibration, vibration);
  ShowValue(*links->ViberationText_, kVibrationTexts, vibration);
}

}  // namespace wickora

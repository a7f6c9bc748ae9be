/*
 * Runs the menu from the mode buttons through an instructions page to the loading of a scene.
 * VRMainMenuTesting opens and closes the panels; VrMenuPad marks one button as focused and presses
 * it on OK. Neither acts on a press while the loading panel is active.
 */
#include "older_vr/vr_menu.h"

#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "match/loading_bar.h"
#include "match/match_settings.h"
#include "older_vr/older_innings.h"
#include "platform/input/game_pad.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/controls.h"

namespace wickora {
namespace {

constexpr int kVrMatchOvers = 5;
constexpr float kSecondsToGetReady = 3;

}  // namespace

// A finished match leaves its target behind, and time standing still.
void VRMainMenuTesting::OnStart() {
  engine().Shared<OlderMatch>() = {};
  engine().SetTimeScale(1);
  links->GamePadStatusText_->Hide();
}

void VRMainMenuTesting::OnFrame() {
  if (!input().Take(Key::Escape) || links->LoadingPanel_->active()) return;
  // The status text tells whether an instructions page is open, since ModeButton shows it and
  // BackBtnOnInstructions hides it. Whatever opens or closes a page must keep the two in step.
  if (!links->GamePadStatusText_->shown()) return BackButton();
  BackBtnOnInstructions(*links->Instructions_[links->Instructions_[0]->active() ? 0 : 1]);
}

void VRMainMenuTesting::OnLateFrame() {
  // A name shorter than two characters counts as no game-pad.
  const bool connected = engine().Shared<GamePad>().name.size() >= 2;
  links->GamePadStatusText_->text = links->GamePadStatuses_[connected ? 0 : 1];
}

void VRMainMenuTesting::ModeButton(int index_) {
  engine().Shared<StoredSettings>().SetInt(keys::kTotalOvers, kVrMatchOvers);
  links->Instructions_.at(index_)->SetActive(true);
  links->GamePadStatusText_->Show();
}

void VRMainMenuTesting::NextBtnOnInstruction(std::string name_) {
  links->GreenBGLoading_->SetActive(false);
  links->LoadingPanel_->SetActive(true);
  // The name is copied because the call runs three seconds later, when this method has long
  // returned.
  After(kSecondsToGetReady, [this, name_] { links->loading_->LoadLevelNext(name_); });
}

void VRMainMenuTesting::BackBtnOnInstructions(Object& Panel_) {
  Panel_.SetActive(false);
  links->GamePadStatusText_->Hide();
}

void VRMainMenuTesting::BackButton() {
  links->GreenBGLoading_->SetActive(true);
  links->LoadingPanel_->SetActive(true);
  links->loading_->LoadLevelNext(scene_names::kGamePlay);
  if (TeamSelectionMainMEnu* settings = FindMatchSettings(scene())) settings->object().Destroy();
}

void VrMenuPad::OnFrame() {
  if (links->loading_panel->active()) return;
  const Button& focus = ButtonInFocus();
  for (const auto& buttons : {links->modes, links->play_buttons}) {
    for (const Link<Button>& button : buttons) button->focused = button.get() == &focus;
  }
  if (input().TakeOk()) focus.on_click();
}

Button& VrMenuPad::ButtonInFocus() {
  for (const Link<Button>& play : links->play_buttons) {
    if (play->live()) return *play;
  }
  const float push = input().axis(Axis::Horizontal);
  // A centred stick keeps the last choice: -0.4 selects mode 0, 0.4 selects mode 1, and 0 changes
  // nothing.
  if (push != 0) mode_ = push > 0;
  return *links->modes[mode_];
}

}  // namespace wickora

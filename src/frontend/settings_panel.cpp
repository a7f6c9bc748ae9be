/*
 * Connects the phone menu's controls with the stored settings: a choice is written first and then
 * shown, and opening a panel replays the stored choices through the same setters. Opening
 * therefore also writes those values back. The volume label is worked out from the stored volume,
 * not from the slider, so a new volume has to be stored before it is shown.
 */
#include "frontend/settings_panel.h"

#include <cmath>

#include "core/settings_keys.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {

void SettingsPanel::MoreSettingsFunc() {
  const auto& stored = engine().Shared<StoredSettings>();
  object().SetActive(true);
  SetControlsFunc(stored.GetInt(keys::kControls));
  SetHand(stored.GetInt(keys::kBatsmanHand));
  SetDifficulty(stored.GetInt(keys::kDifficulty));
  // The switch follows the listener's present state, whereas the music switch below reads a stored
  // number in which 0 means on.
  links->sound_switch->on = !engine().Shared<AudioListener>().paused;
  links->music_switch->on = stored.GetInt(keys::kMusic) == 0;
  links->sound_slider->value = stored.GetFloat(keys::kSoundVolume, 1);
  OnSoundSliderValueChange();
  // With no stored address both fields keep what they hold, the port too.
  if (stored.GetText(keys::kBatIp).empty()) return;
  links->IpField_->text = stored.GetText(keys::kBatIp);
  links->PortField_->text = stored.GetText(keys::kBatPort);
}

void SettingsPanel::SetControlsFunc(int scheme) { StoreChoice(keys::kControls, links->ControllsBtns_, scheme); }
void SettingsPanel::SetHand(int hand) { StoreChoice(keys::kBatsmanHand, links->HandBtns_, hand); }
void SettingsPanel::SetDifficulty(int difficulty) {
  StoreChoice(keys::kDifficulty, links->DifficultyBtns_, difficulty);
}

void SettingsPanel::StoreChoice(const char* key, const std::vector<Ref<Button>>& buttons, int choice) {
  engine().Shared<StoredSettings>().SetInt(key, choice);
  Choose(buttons, choice);
}

void SettingsPanel::SetSoundVolume(float volume) {
  engine().Shared<StoredSettings>().SetFloat(keys::kSoundVolume, volume);
  OnSoundSliderValueChange();
}

void SettingsPanel::OnSoundSliderValueChange() {
  links->sound->ApplySoundVolume();
  // A half goes to the even neighbour.
  const float percent =
      std::nearbyint(Clamp01(engine().Shared<StoredSettings>().GetFloat(keys::kSoundVolume, 1)) * 100);
  // A stored 0.125 makes 12.5 and shows as "12 %"; a stored 1.4 is clamped and shows as "100 %".
  links->SoundPerce_->text = fmt::format("{:.0f} %", percent);
}

void SettingsPanel::SaveBatNetworkSettings() {
  constexpr float kNoticeSeconds = 2;
  auto& stored = engine().Shared<StoredSettings>();
  stored.SetText(keys::kBatIp, links->IpField_->text);
  stored.SetText(keys::kBatPort, links->PortField_->text);
  links->UpdatedTxtBat_->Show();
  After(kNoticeSeconds, [this] { DisableTxt(); });
}

void SettingsPanel::DisableTxt() { links->UpdatedTxtBat_->Hide(); }

void ControlsPanel::ControlButtonMainMenu() {
  object().SetActive(true);
  ControlsButton(engine().Shared<StoredSettings>().GetInt(keys::kControls));
}

void ControlsPanel::ControlsButton(int scheme) {
  engine().Shared<StoredSettings>().SetInt(keys::kControls, scheme);
  for (const int i : {0, 1}) {
    // Scheme 0 picks the first button and any other value the second. The button in use is locked,
    // so only the other one can be pressed.
    const bool in_use = i == (scheme != 0);
    links->Controls_[i]->interactable = !in_use;
    links->Controls_[i]->chosen = in_use;
    links->ticks[i]->Show(in_use);
  }
}

}  // namespace wickora

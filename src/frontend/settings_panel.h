#pragma once

#include <vector>

#include "frontend/menu_sound.h"
#include "platform/ui/controls.h"

namespace wickora {

// The phone menu's settings: how to play, the sound, and the bat device's address.
class SettingsPanel final : public Component {
 public:
  struct Links {
    Link<MenuSound> sound;
    std::vector<Ref<Button>> ControllsBtns_;
    std::vector<Ref<Button>> HandBtns_;
    std::vector<Ref<Button>> DifficultyBtns_;
    Link<Toggle> sound_switch;
    Link<Toggle> music_switch;
    Link<Slider> sound_slider;
    Link<Text> SoundPerce_;
    Link<InputField> IpField_;
    Link<InputField> PortField_;
    Link<Widget> UpdatedTxtBat_;
  };
  Wiring<Links> links{this};

  // Opens the panel on the stored choices.
  void MoreSettingsFunc();
  void SetControlsFunc(int scheme);
  void SetHand(int hand);
  void SetDifficulty(int difficulty);
  void SetSoundVolume(float volume);
  void SaveBatNetworkSettings();

 private:
  void OnSoundSliderValueChange();
  void DisableTxt();
  void StoreChoice(const char* key, const std::vector<Ref<Button>>& buttons, int choice);
};

// The panel that pictures the two control schemes; the one in use is ticked.
class ControlsPanel final : public Component {
 public:
  struct Links {
    std::vector<Ref<Button>> Controls_;
    std::vector<Ref<Widget>> ticks;
  };
  Wiring<Links> links{this};

  void ControlButtonMainMenu();
  void ControlsButton(int scheme);
};

}  // namespace wickora

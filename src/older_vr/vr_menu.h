#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"

namespace wickora {

class Button;
class LoadingBarScript;
class Text;

// The menu of the game-pad match: bat first or bowl first, each with its page of instructions.
class VRMainMenuTesting final : public Component {
 public:
  struct Links {
    Link<LoadingBarScript> loading_;
    std::array<Link<Object>, 2> Instructions_;
    Link<Object> LoadingPanel_;
    Link<Object> GreenBGLoading_;  // The loading panel's backdrop.
    Link<Text> GamePadStatusText_;
    std::array<std::string, 2> GamePadStatuses_;  // Connected, and not.
  };
  Wiring<Links> links{this};

  void ModeButton(int index_);
  void NextBtnOnInstruction(std::string name_);
  void BackBtnOnInstructions(Object& Panel_);
  void BackButton();

  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
};

// Works that menu by game-pad or keys: left and right choose a mode, and OK presses whatever is ringed.
class VrMenuPad final : public Component {
 public:
  struct Links {
    std::array<Link<Button>, 2> modes;
    std::array<Link<Button>, 2> play_buttons;  // On each mode's instructions.
    Link<Object> loading_panel;
  };
  Wiring<Links> links{this};

  void OnFrame() override;

 private:
  // The open instructions' button, or else the chosen mode's.
  Button& ButtonInFocus();

  int mode_ = 0;
};

}  // namespace wickora

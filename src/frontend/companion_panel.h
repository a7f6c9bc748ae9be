#pragma once

#include <string>

#include "platform/ui/controls.h"

namespace wickora {

// Shows the state of a connection to the companion application, and which of its buttons apply. The phone menu has no
// such connection, so no scene carries this panel.
class CompanionPanel final : public Component {
 public:
  struct Links {
    Link<Text> ConnectivityStatusText_;
    Link<Text> BatStatusText_;
    Link<Widget> LoadingTxt_;
    Link<Button> ConnectBtn_;
    Link<Button> ResetBtn_;
    Link<Button> UpdateSettingsBtn_;
    Link<Button> PlayBtnMM_;  // Play, while the other side is in its main menu.
    Link<Button> PlayBtnGP_;  // And while it is in a match.
  };
  Wiring<Links> links{this};

  void SuccessFullyConnected();
  void DisConnected();
  // Counts one frame of the wait after which the buttons may be pressed again.
  void CalculateTimeForConnectBtn();
  void UpdateSettingsFunc() { links->UpdateSettingsBtn_->interactable = false; }

  // The other side is loading a match, has reached it, or is back in its menu.
  void GameStarted();
  void ReachedInGamePlay();
  void ReachedInMainMenu();

  void UpdateBatStatus(std::string status);

 private:
  void ShowConnection(bool connected);
  void ShowMenuButtons(bool shown);
  void ShowMatchButtons(bool shown);

  bool ConnectedWithApp_ = false;
  float CountTimeConnect_ = 0;  // Seconds.
};

}  // namespace wickora

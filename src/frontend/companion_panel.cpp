/*
 * Turns each reported event into the set of texts and buttons that fit it. ShowConnection alone
 * changes ConnectedWithApp_, which later decides which buttons the timed wait releases.
 */
#include "frontend/companion_panel.h"

namespace wickora {
namespace {

constexpr float WaitForConnectApp_ = 2;  // Seconds.

void ShowCompanionStatus(Text& text, std::string status, bool connected) {
  text.text = std::move(status);
  text.color = connected ? Rgb(0x27c26c) : Rgb(0xe5384b);
}

}  // namespace

void CompanionPanel::SuccessFullyConnected() { ShowConnection(true); }

void CompanionPanel::DisConnected() {
  // The connection can end in the menu, while loading or in a match, so the match buttons and the
  // loading text are cleared as well as the menu buttons that ShowConnection hides.
  ShowConnection(false);
  ShowMatchButtons(false);
  links->LoadingTxt_->Hide();
}

void CompanionPanel::CalculateTimeForConnectBtn() {
  CountTimeConnect_ += frame_time();
  if (CountTimeConnect_ < WaitForConnectApp_) return;
  // Without a connection only the Connect button is released. With one, Reset and Update Settings
  // are released, each only if it is on show.
  if (!ConnectedWithApp_) {
    links->ConnectBtn_->interactable = true;
    return;
  }
  if (links->ResetBtn_->shown()) links->ResetBtn_->interactable = true;
  if (links->UpdateSettingsBtn_->shown()) links->UpdateSettingsBtn_->interactable = true;
}

void CompanionPanel::GameStarted() {
  ShowMenuButtons(false);
  links->LoadingTxt_->Show();
}

void CompanionPanel::ReachedInGamePlay() {
  ShowMatchButtons(true);
  links->LoadingTxt_->Hide();
}

void CompanionPanel::ReachedInMainMenu() {
  ShowMatchButtons(false);
  ShowMenuButtons(true);
}

void CompanionPanel::UpdateBatStatus(std::string status) {
  // Compared before the text is moved away. Only the exact word "Connected" gives green; any other
  // status is shown in red.
  const bool connected = status == "Connected";
  ShowCompanionStatus(*links->BatStatusText_, std::move(status), connected);
}

void CompanionPanel::ShowConnection(bool connected) {
  ConnectedWithApp_ = connected;
  ShowCompanionStatus(*links->ConnectivityStatusText_, connected ? "CONNECTED" : "NOT CONNECTED", connected);
  links->ConnectBtn_->Show(!connected);
  ShowMenuButtons(connected);
}

void CompanionPanel::ShowMenuButtons(bool shown) {
  links->UpdateSettingsBtn_->Show(shown);
  links->PlayBtnMM_->Show(shown);
}

void CompanionPanel::ShowMatchButtons(bool shown) {
  links->ResetBtn_->Show(shown);
  links->PlayBtnGP_->Show(shown);
}

}  // namespace wickora

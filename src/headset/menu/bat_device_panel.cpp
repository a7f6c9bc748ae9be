/*
 * Keeps the panel in step with the devices: the fields show the address that the bat link uses,
 * and the status text and button follow the receiver's flag. Typed text reaches the link only if
 * it makes a valid address.
 */
#include "headset/menu/bat_device_panel.h"

namespace wickora {

void BatDevicePanel::OnStart() {
  ShowAddress();
  ShowConnection();
}

void BatDevicePanel::SaveIP() {
  if (const auto address = BatAddress::Of(links->IpField_->text, links->PortField_->text)) {
    links->bat->SetIpPort(*address);
  }
  ShowAddress();
}

// A message that does not parse changes nothing, not even a half-typed field.
void BatDevicePanel::SaveIPFromAPP(std::string_view msg_) {
  const auto address = BatAddress::Parse(msg_);
  if (!address) return;
  links->bat->SetIpPort(*address);
  ShowAddress();
}

void BatDevicePanel::ClickOnTextField(InputField& inputField) {
  // The ring stays on the field while the keys are pressed.
  if (CurrentInputField_) CurrentInputField_->chosen = false;
  CurrentInputField_ = inputField;
  inputField.chosen = true;
}

void BatDevicePanel::KeysBtnFunc(std::string_view key_) {
  // The count starts full, so the first key works at once. Only an accepted key restarts it.
  if (!CurrentInputField_ || CountNextBtnTime_ < kSecondsBetweenKeys) return;
  CountNextBtnTime_ = 0;
  if (key_ == "del") {
    CurrentInputField_->EraseLast();
  } else {
    CurrentInputField_->Type(key_);
  }
}

void BatDevicePanel::ShowNewBat() {
  links->IpField_->text = links->bat->ip_;
  ShowConnection();
}

void BatDevicePanel::DisconnectFunc() {
  // Clears the flag and tests its old value in one step, so a second press sends no messages.
  if (!std::exchange(links->receiver->Connected_, false)) return;
  links->companion->Connected_ = false;
  ShowConnection();
  links->bat->SendMessage("Disconnect");
  links->companion->SendMessage("BatNotConnected");
}

void BatDevicePanel::ShowAddress() {
  links->IpField_->text = links->bat->ip_;
  links->PortField_->text = std::to_string(links->bat->udpPort);
}

void BatDevicePanel::ShowConnection() {
  const bool connected = links->receiver->Connected_;
  links->DisconnectBtn_->Show(connected);
  links->ConnectStatusText_->text = connected ? "CONNECTED" : "NOT CONNECTED";
  links->ConnectStatusText_->color = links->colosConnectText_[connected];
}

}  // namespace wickora

#pragma once

#include <string>

#include "headset/devices/device_links.h"
#include "platform/ui/controls.h"

namespace wickora {

// The headset menu's dealings with the bat device: its state, and its address as typed on the on-screen keys.
class BatDevicePanel final : public Component {
 public:
  struct Links {
    Link<CommunicationManager_> bat;
    Link<UdpReceiver_> receiver;
    Link<CommunicationManagerAPP> companion;
    Link<InputField> IpField_;
    Link<InputField> PortField_;
    Link<Text> ConnectStatusText_;
    Link<Widget> DisconnectBtn_;
    std::array<Color, 2> colosConnectText_;  // Not connected, then connected.
  };
  Wiring<Links> links{this};

  // What is no address and port is not saved, and the fields go back to those in use.
  void SaveIP();
  void SaveIPFromAPP(std::string_view msg_);

  void ClickOnTextField(InputField& inputField);
  // Types the key's text into the current field; "del" erases.
  void KeysBtnFunc(std::string_view key_);

  // A bat has announced itself.
  void ShowNewBat();
  void DisconnectFunc();

  void OnStart() override;
  void OnFrame() override { CountNextBtnTime_ += frame_time(); }

 private:
  // A wavering pointer must not press a key twice.
  static constexpr float kSecondsBetweenKeys = 0.2f;

  void ShowAddress();
  void ShowConnection();

  Ref<InputField> CurrentInputField_;
  float CountNextBtnTime_ = kSecondsBetweenKeys;
};

}  // namespace wickora

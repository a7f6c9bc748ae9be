#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "headset/devices/message_fields.h"
#include "platform/net/network.h"
#include "platform/scene/component.h"

// The headset edition's links to the companion application and to the bat device. Each is a sender and a receiver on
// one object, which lasts from the first menu to the end of the run. Whichever device announces itself first is paired.
namespace wickora {

// Stands for wherever this game's broadcasts go.
inline constexpr char kEveryDevice[] = "255.255.255.255";

// One datagram, to an address or to kEveryDevice.
void SendToDevice(Engine& engine, const std::string& address, int port, std::string_view message);

// The sending end of a link.
class DeviceSender : public Component {
 public:
  explicit DeviceSender(int port) : udpPort(port) {}

  int udpPort;
  std::string ip_ = kEveryDevice;  // Until the device is known.

  void send(const std::string& server, std::string_view message) { SendToDevice(engine(), server, udpPort, message); }
  void SendMessage(std::string_view msg_) { send(ip_, msg_); }
};

// The listening end of a link, on the port that its sender had at the start. It acts on one datagram a frame, passing
// over those that it ignores.
class DeviceReceiver : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

 private:
  virtual int listenPort() const = 0;
  // The address of the device once it is paired, else empty.
  virtual std::string PairedAddress() const = 0;
  // Answers whether the datagram was acted on.
  virtual bool Handle(const Datagram& datagram) = 0;

  std::unique_ptr<UdpListener> listener_;
};

// Speaks to the companion application, Bailmate.
class CommunicationManagerAPP final : public DeviceSender {
 public:
  using DeviceSender::DeviceSender;

  bool Connected_ = false;  // The game's senders speak to the companion; the menu's bat disconnect silences them.

  // Says nothing while the senders are silenced, or before the companion has been found.
  void Tell(std::string_view message);

  void OnApplicationPause(bool /*paused*/) override { Tell("BatNotConnected"); }
  void OnQuit() override { SendMessage("Quit"); }
};

// Speaks to the bat device, on the object "Communication Manager".
class CommunicationManager_ final : public DeviceSender {
 public:
  using DeviceSender::DeviceSender;

  // Stores the address and sends there from now on. It listens on a new port from the next run.
  void SetIpPort(const BatAddress& address);

  // State 1 starts the motor of that part of the bat, and 0 stops it.
  void SendMessageToBat(const std::string& batpos, int state_, float intensity_);
  void TurnOffViberation(std::string namePoint_);

  void OnCreate() override;

 private:
  Routine TurnOffAfterSomeTime(std::string part);
};

// Pairs with the bat device.
class UdpReceiver_ final : public DeviceReceiver {
 public:
  UdpReceiver_(CommunicationManager_& bat, CommunicationManagerAPP& companion)
      : communicationManager(bat), companion_(companion) {}

  bool Connected_ = false;

 private:
  int listenPort() const override { return communicationManager->udpPort; }
  std::string PairedAddress() const override { return Connected_ ? communicationManager->ip_ : ""; }
  bool Handle(const Datagram& datagram) override;

  Link<CommunicationManager_> communicationManager;
  Link<CommunicationManagerAPP> companion_;
};

// Pairs with the companion application and carries out its commands.
class UdpReceiverAPP final : public DeviceReceiver {
 public:
  UdpReceiverAPP(CommunicationManagerAPP& companion, UdpReceiver_& bat) : communicationManager(companion), bat_(bat) {}

  bool Connected_ = false;  // The companion has been found; it stays paired for the run, and is obeyed.

  void OnApplicationPause(bool /*paused*/) override { communicationManager->Tell("BatNotConnected"); }

 private:
  int listenPort() const override { return communicationManager->udpPort; }
  std::string PairedAddress() const override { return Connected_ ? communicationManager->ip_ : ""; }
  bool Handle(const Datagram& datagram) override;
  void Pair(const std::string& address);
  void Obey(const std::string& text);

  Link<CommunicationManagerAPP> communicationManager;
  Link<UdpReceiver_> bat_;
};

}  // namespace wickora

#pragma once

#include <optional>
#include <string>

#include "headset/devices/device_links.h"
#include "platform/net/addresses.h"

// Aids for trying out a device on the network.
namespace wickora {

// Sends one short text at a time.
class UdpSender : public Component {
 public:
  static constexpr char kTestMessage[] = "05";

  explicit UdpSender(int port) : listenPort(port) {}

  std::string IPAddress = kEveryDevice;
  int listenPort;

  // To an address or a host's name. A send lasts until the next frame, and calls made meanwhile are dropped.
  void SendNetworkMessage(const std::string& msg, const std::string& ip_address);

 private:
  std::optional<std::uint64_t> sending_in_frame_;
};

// The same, and the space key sends the test message.
class UdpSender_ final : public UdpSender {
 public:
  using UdpSender::UdpSender;
  void OnFrame() override;
};

struct GetDeviceIp {
  // The last address of that family that the system lists, even if it is the loopback's. Empty if there is no IPv4
  // address, and nothing on a system without IPv6.
  static std::optional<std::string> GetIP(AddressFamily Addfam);
};

}  // namespace wickora

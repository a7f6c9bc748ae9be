#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace wickora {

// A loopback address of this process's own, so that test runs side by side can all use the game's real ports.
inline std::string LoopbackAddress(int host) {
  return fmt::format("127.{}.{}.{}", 1 + getpid() / 256 % 250, getpid() % 256, host);
}

// Another device on the network, sending and listening on one port.
class UdpPeer {
 public:
  UdpPeer(int host, int port)
      : port_(port), device_({.address = LoopbackAddress(host)}), listener_(device_.Shared<Network>().Listen(port)) {}

  const std::string& address() const { return device_.setup().address; }

  // The game under test is host 1.
  void Send(std::string_view payload) { device_.Shared<Network>().Send(LoopbackAddress(1), port_, payload); }

  // Everything that has arrived since the last call.
  std::vector<std::string> Received() {
    std::vector<std::string> payloads;
    for (Datagram& datagram : listener_->TakeWaiting()) payloads.push_back(std::move(datagram.payload));
    return payloads;
  }

 private:
  int port_;
  Engine device_;
  std::unique_ptr<UdpListener> listener_;
};

}  // namespace wickora

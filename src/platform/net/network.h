#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace wickora {

class Engine;
class UdpPort;

struct Datagram {
  std::string sender;  // Dotted IPv4, without the port.
  std::string payload;
};

// Hears what other devices send to one port, for as long as it exists. Listeners on one port share its socket, and
// each gets every datagram.
class UdpListener {
 public:
  // More than this many waiting datagrams push out the oldest.
  static constexpr std::size_t kQueueLength = 64;

  explicit UdpListener(std::shared_ptr<UdpPort> port);
  UdpListener(const UdpListener&) = delete;
  ~UdpListener();

  // The oldest waiting datagram.
  std::optional<Datagram> Take();

 private:
  std::shared_ptr<UdpPort> port_;  // Null if the port could not be bound.
  std::deque<Datagram> queue_;     // Guarded by the port's lock.
};

// UDP on the local network, from the address that the game was given: `engine.Shared<Network>()`.
class Network {
 public:
  explicit Network(Engine& engine);
  ~Network();

  // A port that cannot be bound is logged, and its listener hears nothing.
  std::unique_ptr<UdpListener> Listen(int port);

  // An empty address sends nothing. A failure answers false and is logged, once for each destination in a row.
  bool Send(const std::string& address, int port, std::string_view payload);
  bool Broadcast(int port, std::string_view payload);

  // The address to show to a player who wants to reach this device; "0.0.0.0" when it has none.
  std::string LocalAddress() const;

  // Cheap enough to ask every frame. A game bound to one address counts as having a network.
  bool Reachable();

 private:
  struct Sender;

  Engine& engine_;
  std::unique_ptr<Sender> sender_;
  std::map<int, std::weak_ptr<UdpPort>> ports_;
  std::set<std::string> failing_destinations_;
  bool reachable_ = false;
  double next_reachability_check_ = 0;
};

}  // namespace wickora

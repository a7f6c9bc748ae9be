#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/net/datagram_queue.h"

namespace wickora {

class Engine;
class UdpPort;

// One listener's queue, which the port's thread fills and the frame empties.
struct DatagramInbox {
  explicit DatagramInbox(std::size_t peer_backlog) : queue(peer_backlog) {}

  std::mutex mutex;
  DatagramQueue queue;  // Guarded by the mutex.
};

// Hears what other devices send to one port, for as long as it exists. Listeners on one port share its socket, and
// each gets every datagram. The port's own thread receives them as they come, so a frame only picks up what waits.
class UdpListener {
 public:
  // More than this many waiting datagrams from one sender push out its oldest, unless the peer is given more.
  static constexpr std::size_t kQueueLength = DatagramQueue::kLength;
  // Longer datagrams are dropped unread. No message of the game's comes near, and copying a flood of the largest out
  // of the system takes more than a processor can give.
  static constexpr std::size_t kLongestDatagram = 8192;
  // How many datagrams one call of Serve may pass over: enough to see past what strangers send in a frame.
  static constexpr std::size_t kPassedOverAtMost = 128;
  // How many that the thread has not yet read Serve and Take read themselves first, so that what was sent before a
  // frame counts in it even when the thread is slow to wake, and no flood holds the caller.
  static constexpr std::size_t kCaughtUpAtMost = 256;

  // Up to `peer_backlog` of the peer's datagrams may wait once the peer is known.
  explicit UdpListener(std::shared_ptr<UdpPort> port, std::size_t peer_backlog = kQueueLength);
  UdpListener(const UdpListener&) = delete;
  ~UdpListener();

  // From now on only the peer is heard, as a link that knows its peer ignores everyone else; an empty address forgets
  // it.
  void SetPeer(const std::string& address);
  // The oldest waiting datagram: for a device that reads all it has heard, taking until there is none. A frame
  // serves instead.
  std::optional<Datagram> Take();
  // Hands datagrams over in the order of Take until `handle` answers that it acted on one, none is left, or
  // kPassedOverAtMost have gone by: a link that ignores strangers is not held up by them.
  void Serve(const std::function<bool(const Datagram&)>& handle);
  // How many of the peer's datagrams were pushed out unread, by newer ones, since the last time this was asked.
  std::size_t PeerDatagramsDropped();

 private:
  std::shared_ptr<UdpPort> port_;  // Null if the port could not be bound.
  DatagramInbox inbox_;
};

// UDP on the local network, from the address that the game was given: `engine.Shared<Network>()`.
class Network {
 public:
  explicit Network(Engine& engine);
  ~Network();

  // A port that cannot be bound is logged, and its listener hears nothing. A link that works slowly through what its
  // peer sends may let more of the peer's datagrams wait.
  std::unique_ptr<UdpListener> Listen(int port, std::size_t peer_backlog = UdpListener::kQueueLength);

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

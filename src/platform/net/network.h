#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/datagram_queue.h"

namespace wickora {

class Engine;
class UdpPort;

// One listener's queue, which the port's thread fills and the frame empties.
struct DatagramInbox {
  explicit DatagramInbox(std::size_t peer_backlog) : queue(peer_backlog) {}

  std::mutex mutex;
  DatagramQueue queue;  // Guarded by the mutex.
  std::string peer;     // Guarded by the port: what it lets in for this listener.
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
  // How many datagrams one call of Serve may pass over: all that everyone may have waiting, so that a frame leaves
  // room for a call however many addresses strangers send one datagram from.
  static constexpr std::size_t kPassedOverAtMost = DatagramQueue::kSharedLength;
  // How many that the thread has not yet read Serve and TakeWaiting read themselves first, so that what was sent
  // before a frame counts in it even when the thread is slow to wake, and no flood holds the caller.
  static constexpr std::size_t kCaughtUpAtMost = 256;

  // Up to `peer_backlog` of the peer's datagrams may wait once the peer is known.
  explicit UdpListener(std::shared_ptr<UdpPort> port, std::size_t peer_backlog = kQueueLength);
  UdpListener(const UdpListener&) = delete;
  ~UdpListener();

  // From now on only the peer is heard, as a link that knows its peer ignores everyone else; an empty address forgets
  // it. Once every listener on the port knows its peer, the system keeps out everyone else.
  void SetPeer(const std::string& address);
  // All that waits now, oldest first: for a device that reads all it has heard. It ends however fast datagrams come,
  // for what comes meanwhile waits for the next call. A frame serves instead.
  std::vector<Datagram> TakeWaiting();
  // Hands datagrams over, oldest first, until `handle` answers that it acted on one, none is left, or
  // kPassedOverAtMost have gone by: a link that ignores strangers is not held up by them.
  void Serve(const std::function<bool(const Datagram&)>& handle);
  // How many of the peer's datagrams were pushed out unread, by newer ones, since the last time this was asked.
  std::size_t PeerDatagramsDropped();

 private:
  // How many of everyone's Serve takes from the queue at once, so that the frame waits less often for the port's
  // thread.
  static constexpr std::size_t kTakenAtOnce = 32;

  // False if none is waiting.
  bool TakeSome();

  std::shared_ptr<UdpPort> port_;  // Null if the port could not be bound.
  DatagramInbox inbox_;
  std::deque<Datagram> taken_;  // Out of the queue but not yet handed over, and so the oldest.
  std::string peer_;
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

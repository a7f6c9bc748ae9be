#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace wickora {

struct Datagram {
  std::string sender;  // Dotted IPv4, without the port.
  std::string payload;
};

// What one listener has heard and not yet taken. A link that knows its peer hears only the peer. Until then everyone
// shares a budget, and when it is spent the loudest, by datagrams waiting, gives up its oldest; between equals, the
// one that began waiting last. Bytes do not rank, for a call of a few bytes would then give way to a crowd of empty
// datagrams. So however many addresses strangers send from, they push out only their own: never the call of one that
// spoke first, and a quiet device's call whenever the listener is served as fast as the queue fills.
class DatagramQueue {
 public:
  // No one sender may have more than this many waiting, nor the peer unless the link asks for more.
  static constexpr std::size_t kLength = 64;
  // Everyone together, before a peer is known: enough that each of a few hundred strangers has several waiting, so
  // that one call among them is never the loudest.
  static constexpr std::size_t kSharedLength = 1024;
  static constexpr std::size_t kSharedBytes = std::size_t{4} << 20;

  // A link whose peer may send a burst that it works through slowly lets more of the peer's wait.
  explicit DatagramQueue(std::size_t peer_backlog = kLength) : peer_backlog_(peer_backlog) {}

  // From now on only the peer's datagrams are kept; an empty address means that the link knows no peer.
  void SetPeer(const std::string& address);
  void Push(Datagram datagram);
  // The peer's oldest, or when no peer is known the oldest of all.
  std::optional<Datagram> Pop();
  // How many of the peer's were pushed out unread since the last time this was asked.
  std::size_t PeerDatagramsDropped() { return std::exchange(peer_dropped_, 0); }

 private:
  struct Waiting {
    std::uint64_t arrival;
    Datagram datagram;
  };
  struct Sender {
    std::deque<Waiting> waiting;  // Oldest first.
  };
  using Senders = std::map<std::string, Sender, std::less<>>;
  // How loud a sender is: its datagrams waiting, then the arrival of its oldest, so that the greatest is the one to
  // give way. Arrivals are unique, so the key is too.
  using Loudness = std::pair<std::size_t, std::uint64_t>;

  static std::size_t Charge(const Datagram& datagram);

  void Append(Senders::iterator sender, Waiting waiting);
  Waiting RemoveOldest(Senders::iterator sender);
  void Index(Senders::iterator sender);
  void Unindex(Senders::iterator sender);
  // Gives up the loudest's oldest until everyone fits the budget again.
  void KeepToBudget();
  void LetPeerJoinEveryone();
  // Keeps the peer's datagrams, and forgets everyone else's.
  void KeepOnlyPeer();

  // Keeps the peer's newest within its backlog.
  void TrimPeer();

  std::string peer_;
  std::size_t peer_backlog_;
  std::deque<Waiting> peer_waiting_;
  std::size_t peer_dropped_ = 0;
  Senders senders_;  // Only those with something waiting, and none once a peer is known.
  std::map<Loudness, Senders::iterator> by_loudness_;
  std::map<std::uint64_t, Senders::iterator> by_age_;  // By the arrival of each sender's oldest.
  std::size_t shared_count_ = 0, shared_bytes_ = 0;
  std::uint64_t arrivals_ = 0;
};

}  // namespace wickora

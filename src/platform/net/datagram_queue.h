#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace wickora {

struct Datagram {
  std::string sender;  // Dotted IPv4, without the port.
  std::string payload;
};

// What one listener has heard and not yet taken. A link that knows its peer has the peer's datagrams kept apart and
// handed over first; of everyone else's, a full queue gives up those of whoever has the most waiting. So however much
// a stranger sends, it pushes out only its own: never the peer's, and never a quiet device's first call.
class DatagramQueue {
 public:
  // The peer may have this many waiting, and everyone else together as many again.
  static constexpr std::size_t kLength = 64;

  // An empty address means that the link knows no peer.
  void SetPeer(const std::string& address) { peer_ = address; }
  void Push(Datagram datagram);
  // The peer's oldest, or else the oldest of all.
  std::optional<Datagram> Pop();

 private:
  bool FromPeer(const Datagram& datagram) const { return !peer_.empty() && datagram.sender == peer_; }
  std::size_t Waiting(const std::string& sender) const;
  void DropOldestOf(const std::string& sender);
  Datagram Remove(std::deque<Datagram>::iterator at);
  // The sender other than the peer with the most waiting.
  std::string Loudest() const;

  std::string peer_;
  std::deque<Datagram> waiting_;  // In order of arrival, the peer's among the rest.
  std::map<std::string, std::size_t, std::less<>> waiting_by_sender_;
};

}  // namespace wickora

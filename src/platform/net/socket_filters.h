#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace wickora {

// A sender that a two-device link may hear: IPv4 address and port, both in host order.
struct PeerEndpoint {
  std::uint32_t address;
  std::uint16_t port;

  friend bool operator==(const PeerEndpoint&, const PeerEndpoint&) = default;
};

// The calls that a host's kernel lets through: those that carry `protocol` and, of them, one in `one_in` (a power of
// two), drawn at random.
struct CallsAdmitted {
  std::uint32_t protocol;
  std::uint32_t one_in = 1;

  friend bool operator==(const CallsAdmitted&, const CallsAdmitted&) = default;
};

// Has the kernel drop, before they take any room in the socket's buffer, all datagrams but those from `peers` and,
// when given, calls. So a stranger's flood costs the game nothing, however many addresses it comes from. False if the
// socket would not take the filter.
bool AdmitOnlyPeersAndCalls(int socket, std::span<const PeerEndpoint> peers, std::optional<CallsAdmitted> calls);

// Whether a datagram has the shape of a call that carries `protocol`, as the kernel tells calls.
bool IsCall(std::span<const std::uint8_t> datagram, std::uint32_t protocol);

// Has the kernel drop datagrams with more than `longest` bytes of payload as they come, so that a flood of the largest
// neither fills the socket's buffer nor costs this process a copy. False if the socket would not take the filter.
bool DropDatagramsLongerThan(int socket, std::size_t longest);

// Has the kernel drop every datagram but those from `addresses` (IPv4, host order, any port), and those too when they
// have more than `longest` bytes of payload, so that strangers take no room in the socket's buffer. False if the
// socket would not take the filter, or if there are too many addresses for one.
bool AdmitOnlyAddresses(int socket, std::span<const std::uint32_t> addresses, std::size_t longest);

}  // namespace wickora

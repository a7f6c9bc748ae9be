/*
 * Builds short classic BPF programs and attaches them to a UDP socket, so that the kernel decides
 * which datagrams reach it. A check that fails skips a counted number of instructions, so each
 * count must match what follows it. The link's program is a block for each peer, then one for
 * calls, then a drop for whatever matched none. `IsCall` repeats the call block's checks, without
 * its random draw, on a datagram already received.
 */
#include "platform/net/socket_filters.h"

#include <arpa/inet.h>
#include <linux/filter.h>
#include <sys/socket.h>

#include <cstring>
#include <vector>

namespace wickora {
namespace {

// The filter sees the datagram from its UDP header on; the IP header lies before it.
constexpr std::uint32_t kSourceAddress = static_cast<std::uint32_t>(SKF_NET_OFF) + 12;
constexpr std::uint32_t kSourcePort = 0;
constexpr std::uint32_t kUdpLength = 4;
constexpr std::uint32_t kUdpHeader = 8;

// A call is a lone connect command of 52 bytes, acknowledged, whose last word is the caller's protocol.
constexpr std::uint32_t kCallLength = 52;
constexpr std::uint32_t kCallCommand = 4;
constexpr std::uint32_t kConnectAcknowledged = 0x82;
constexpr std::uint32_t kCallProtocol = 48;
// A load from here gives a random number from the kernel, not bytes of the datagram.
constexpr std::uint32_t kRandomWord = static_cast<std::uint32_t>(SKF_AD_OFF) + SKF_AD_RANDOM;

// A program answers with the number of bytes to keep; 0 drops the datagram.
constexpr std::uint32_t kKeepWhole = 0xffff'ffff;

sock_filter LoadLength() { return BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0); }
sock_filter And(std::uint32_t mask) { return BPF_STMT(BPF_ALU | BPF_AND | BPF_K, mask); }
sock_filter Load(std::uint16_t size, std::uint32_t offset) { return BPF_STMT(BPF_LD | size | BPF_ABS, offset); }
sock_filter Return(std::uint32_t bytes) { return BPF_STMT(BPF_RET | BPF_K, bytes); }
// Goes on if the loaded value is `value`, and otherwise skips the next `skip`.
sock_filter UnlessEqual(std::uint32_t value, std::uint8_t skip) {
  return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, skip);
}

// Goes on if the loaded value is above `value`, and otherwise skips the next `skip`.
sock_filter UnlessAbove(std::uint32_t value, std::uint8_t skip) {
  return BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, value, 0, skip);
}

// The kernel copies the program, so the vector need not outlive the call; a filter attached
// earlier is replaced.
bool Attach(int socket, std::vector<sock_filter>& program) {
  const sock_fprog filter{.len = static_cast<unsigned short>(program.size()), .filter = program.data()};
  return setsockopt(socket, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter) == 0;
}

// A wrong address skips three instructions and a wrong port one, so both land on whatever block
// comes next.
void AdmitPeer(std::vector<sock_filter>& program, const PeerEndpoint& peer) {
  program.insert(program.end(), {Load(BPF_W, kSourceAddress), UnlessEqual(peer.address, 3), Load(BPF_H, kSourcePort),
                                 UnlessEqual(peer.port, 1), Return(kKeepWhole)});
}

void AdmitCalls(std::vector<sock_filter>& program, const CallsAdmitted& calls) {
  std::vector<sock_filter> draw;
  // The mask needs a power of two: 256 gives 255, and a draw passes when its low eight bits are 0.
  if (calls.one_in > 1) draw = {Load(BPF_W, kRandomWord), And(calls.one_in - 1), UnlessEqual(0, 1)};
  // The draw stands before the return, so each skip grows by its length: a wrong length skips five
  // instructions without a draw, and eight with one.
  const auto past = [&](std::size_t skip) { return static_cast<std::uint8_t>(skip + draw.size()); };
  program.insert(program.end(), {Load(BPF_H, kUdpLength), UnlessEqual(kUdpHeader + kCallLength, past(5)),
                                 Load(BPF_B, kUdpHeader + kCallCommand), UnlessEqual(kConnectAcknowledged, past(3)),
                                 Load(BPF_W, kUdpHeader + kCallProtocol), UnlessEqual(calls.protocol, past(1))});
  program.insert(program.end(), draw.begin(), draw.end());
  program.push_back(Return(kKeepWhole));
}

}  // namespace

bool AdmitOnlyPeersAndCalls(int socket, std::span<const PeerEndpoint> peers, std::optional<CallsAdmitted> calls) {
  std::vector<sock_filter> program;
  for (const PeerEndpoint& peer : peers) AdmitPeer(program, peer);
  if (calls) AdmitCalls(program, *calls);
  program.push_back(Return(0));
  return Attach(socket, program);
}

bool IsCall(std::span<const std::uint8_t> datagram, std::uint32_t protocol) {
  if (datagram.size() != kCallLength || datagram[kCallCommand] != kConnectAcknowledged) return false;
  std::uint32_t carried;
  std::memcpy(&carried, datagram.data() + kCallProtocol, sizeof carried);
  // The kernel's loads give host order, so the word is turned to match.
  return ntohl(carried) == protocol;
}

bool DropDatagramsLongerThan(int socket, std::size_t longest) {
  // The loaded length includes the UDP header, so the limit does too.
  std::vector<sock_filter> program{LoadLength(), UnlessAbove(static_cast<std::uint32_t>(kUdpHeader + longest), 1),
                                   Return(0), Return(kKeepWhole)};
  return Attach(socket, program);
}

bool AdmitOnlyAddresses(int socket, std::span<const std::uint32_t> addresses, std::size_t longest) {
  // Every jump lands on one of the two returns at the end, so it must reach past all the comparisons.
  if (addresses.size() > 250) return false;
  const auto count = static_cast<std::uint8_t>(addresses.size());
  std::vector<sock_filter> program{LoadLength(),
                                   BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, static_cast<std::uint32_t>(kUdpHeader + longest),
                                            static_cast<std::uint8_t>(count + 1), 0),
                                   Load(BPF_W, kSourceAddress)};
  // With three addresses, the first match jumps over three instructions and the last over one,
  // both to the final return. With none, everything is dropped.
  for (std::uint8_t i = 0; i < count; ++i)
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, addresses[i], static_cast<std::uint8_t>(count - i), 0));
  program.insert(program.end(), {Return(0), Return(kKeepWhole)});
  return Attach(socket, program);
}

}  // namespace wickora

#include "platform/net/peer_link.h"

#include <enet/enet.h>

#include <cstring>
#include <optional>
#include <span>

#include "platform/net/socket_filters.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

// Sent with the call, so that other programs and other versions of the messages are turned away.
constexpr enet_uint32 kLinkProtocol = 0x57434b31;
// The spare places are there to tell further callers that they are refused.
constexpr int kHostPlaces = 4;
constexpr std::size_t kLongestLinkMessage = 8192;
constexpr int kMostEventsInAPoll = 256;
// ENet notices silence only when a resend falls due, which may be late; its own limit is put out of the way.
constexpr enet_uint32 kEnetPatience = 30'000;
// A caller sends a datagram or two a frame; more than this in one poll is a flood that only the calls' shape has let
// past the kernel, and it would crowd the partner out as any flood would.
constexpr enet_uint32 kMostDatagramsInAPoll = 128;
// For so long after such a flood the kernel turns calls away too, and for twice as long each time that the flood is
// still there when calls are let in again, up to a limit. A real caller's call comes again, and is answered once the
// flood has gone.
constexpr double kSecondsShutToCalls = 2;
constexpr double kLongestShutToCalls = 30;

std::string DottedAddress(const ENetAddress& address) {
  char text[16] = "";
  enet_address_get_host_ip(&address, text, sizeof text);
  return text;
}

PeerEndpoint PeerEndpointOf(const ENetAddress& address) { return {ENET_NET_TO_HOST_32(address.host), address.port}; }

// The length of the longest message whose fragments a datagram of the link carries; 0 if it carries none.
std::size_t LongestMessageIn(std::span<const enet_uint8> datagram) {
  enet_uint16 peer_id = 0;
  if (datagram.size() < sizeof peer_id) return 0;
  std::memcpy(&peer_id, datagram.data(), sizeof peer_id);
  const enet_uint16 flags = ENET_NET_TO_HOST_16(peer_id);
  // The link compresses nothing, and ENet drops what it cannot decompress.
  if (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return 0;
  std::size_t at =
      flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime);
  std::size_t longest = 0;
  while (at < datagram.size()) {
    const std::size_t size = enet_protocol_command_size(datagram[at]);
    if (size == 0 || at + size > datagram.size()) break;
    ENetProtocol command;
    std::memcpy(&command, datagram.data() + at, size);
    at += size;
    switch (command.header.command & ENET_PROTOCOL_COMMAND_MASK) {
      case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        at += ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        at += ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        at += ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
        break;
      case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
      case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        longest = std::max<std::size_t>(longest, ENET_NET_TO_HOST_32(command.sendFragment.totalLength));
        at += ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
        break;
      default:
        break;
    }
  }
  return longest;
}

}  // namespace

struct PeerLink::Connection {
  Connection(ENetHost* host, bool hosts) : host(host), hosts(hosts) { host->intercept = &Connection::Intercept; }
  ~Connection() {
    if (partner) enet_peer_disconnect_now(partner, 0);
    enet_host_destroy(host);
  }

  // Whether the device that has just connected is, or becomes, the partner.
  bool Admit(const ENetEvent& event) {
    if (!partner && event.data == kLinkProtocol) Choose(event.peer);
    if (event.peer != partner) {
      enet_peer_disconnect(event.peer, 0);
      return false;
    }
    enet_peer_timeout(partner, 0, kEnetPatience, kEnetPatience);
    return true;
  }

  // The partner carries its link, for `Intercept`.
  void Choose(ENetPeer* peer) {
    partner = peer;
    if (partner) partner->data = this;
  }

  void Send(std::string_view message) {
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(partner, 0, packet) != 0) enet_packet_destroy(packet);
    enet_host_flush(host);
  }

  // Only the devices that ENet knows, and a host's new callers, get past the kernel; should the filter not attach,
  // ENet sorts out the strangers' datagrams itself, a few hundred in each frame.
  void KeepOutStrangers(double now) {
    WatchForFloodsOfCalls(now);
    const bool shut = now < shut_to_calls_until;
    std::vector<PeerEndpoint> peers;
    for (const ENetPeer& peer : std::span(host->peers, host->peerCount)) {
      if (peer.state != ENET_PEER_STATE_DISCONNECTED && (!shut || &peer == partner))
        peers.push_back(PeerEndpointOf(peer.address));
    }
    const bool takes_calls = hosts && !shut;
    if (filtered && peers == admitted && takes_calls == took_calls) return;
    admitted = std::move(peers);
    took_calls = takes_calls;
    filtered =
        AdmitOnlyPeersAndCalls(host->socket, admitted, takes_calls ? std::optional(kLinkProtocol) : std::nullopt);
  }

  // After a flood of calls only the partner gets in for a while, and the places that the flood took are given up.
  void WatchForFloodsOfCalls(double now) {
    const enet_uint32 received =
        host->totalReceivedPackets - std::exchange(received_before, host->totalReceivedPackets);
    if (received <= kMostDatagramsInAPoll) {
      if (took_calls) shut_for = 0;
      return;
    }
    // What reached the socket before it was shut is still read for a poll or two, and is the same flood.
    if (took_calls) {
      shut_for = shut_for > 0 ? std::min(2 * shut_for, kLongestShutToCalls) : kSecondsShutToCalls;
      shut_to_calls_until = now + shut_for;
    }
    ForgetAllButPartner();
  }

  void ForgetAllButPartner() {
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
      if (&peer != partner && peer.state != ENET_PEER_STATE_DISCONNECTED) enet_peer_reset(&peer);
    }
  }

  // Sees every datagram before ENet does. ENet would refuse, unacknowledged, each fragment of a message longer than
  // the link takes, and all that follows it would wait for ever; the link notes it instead, and ends.
  static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent*) {
    const ENetAddress& from = host->receivedAddress;
    for (const ENetPeer& peer : std::span(host->peers, host->peerCount)) {
      if (peer.data && peer.address.host == from.host && peer.address.port == from.port) {
        return static_cast<Connection*>(peer.data)->HearPartner({host->receivedData, host->receivedDataLength});
      }
    }
    return 0;
  }

  // 1 if ENet is not to see the datagram.
  int HearPartner(std::span<const enet_uint8> datagram) {
    heard = true;
    const std::size_t longest = LongestMessageIn(datagram);
    if (longest <= kLongestLinkMessage) return 0;
    oversized = std::max(oversized, longest);
    return 1;
  }

  ENetHost* host;
  const bool hosts;  // Rather than calls.
  ENetPeer* partner = nullptr;
  std::vector<PeerEndpoint> admitted;
  bool filtered = false;
  bool took_calls = false;
  enet_uint32 received_before = 0;  // ENet's count of datagrams, as the last poll left it.
  double shut_to_calls_until = 0;
  double shut_for = 0;  // Seconds, the last time; 0 once calls have come at a caller's pace again.
  bool heard = false;   // Since the last poll.
  double last_heard = 0;
  std::size_t oversized = 0;  // The longest message refused, in bytes.
};

PeerLink::PeerLink(Engine& engine, int port) : engine_(engine), opened_at_(engine.real_time()) {
  Open(port, kHostPlaces);
}

PeerLink::PeerLink(Engine& engine, const std::string& address, int port)
    : engine_(engine), opened_at_(engine.real_time()) {
  Open(0, 1);
  if (!connection_) return;
  ENetAddress host{.port = static_cast<enet_uint16>(port)};
  if (enet_address_set_host_ip(&host, address.c_str()) == 0) {
    SetClock();
    connection_->Choose(enet_host_connect(connection_->host, &host, 1, kLinkProtocol));
    connection_->KeepOutStrangers(engine_.real_time());
  }
  if (!connection_->partner) state_ = State::NoAnswer;
}

PeerLink::~PeerLink() = default;

int PeerLink::port() const { return connection_ ? connection_->host->address.port : 0; }

void PeerLink::Open(int port, int peers) {
  ENetAddress local{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(port)};
  const std::string& address = engine_.setup().address;
  const bool usable =
      enet_initialize() == 0 && (address.empty() || enet_address_set_host_ip(&local, address.c_str()) == 0);
  ENetHost* host = usable ? enet_host_create(&local, static_cast<std::size_t>(peers), 1, 0, 0) : nullptr;
  if (!host) {
    engine_.log().Warning("cannot open port {} for a two-device link", port);
    state_ = State::NoPort;
    return;
  }
  host->maximumPacketSize = kLongestLinkMessage;
  host->maximumWaitingData = kLongestLinkMessage * kMostEventsInAPoll;
  connection_ = std::make_unique<Connection>(host, peers > 1);
  connection_->KeepOutStrangers(engine_.real_time());
  if (!connection_->filtered) engine_.log().Warning("strangers' datagrams to port {} are not kept out", port);
}

// ENet has one clock for the whole process, so each link sets it before every call. To ENet, 0 means never.
void PeerLink::SetClock() const {
  enet_time_set(1 + static_cast<enet_uint32>((engine_.real_time() - opened_at_) * 1000));
}

void PeerLink::Send(std::string_view message) {
  if (state_ != State::Paired) return;
  SetClock();
  connection_->Send(message);
}

std::vector<std::string> PeerLink::Poll() {
  std::vector<std::string> messages;
  if (!connection_) return messages;
  ENetEvent event;
  for (int i = 0; i < kMostEventsInAPoll && (state_ == State::Waiting || state_ == State::Paired); ++i) {
    SetClock();
    if (enet_host_service(connection_->host, &event, 0) <= 0) break;
    const bool from_partner = event.peer == connection_->partner;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      // A refused caller is connected for a moment too, so the host welcomes its partner with an empty message.
      if (connection_->Admit(event) && !from_partner) {
        Pair();
        connection_->Send("");
      }
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      if (from_partner && state_ == State::Paired) {
        messages.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
      }
      if (from_partner && state_ == State::Waiting) Pair();
      enet_packet_destroy(event.packet);
    } else if (from_partner) {
      state_ = state_ == State::Paired ? State::Lost : State::Refused;
    }
  }
  connection_->KeepOutStrangers(engine_.real_time());
  EndIfOversized();
  GiveUpIfSilent();
  return messages;
}

void PeerLink::Pair() {
  state_ = State::Paired;
  peer_address_ = DottedAddress(connection_->partner->address);
  connection_->last_heard = engine_.real_time();
}

// Tells the other device too, so that both show the loss.
void PeerLink::EndIfOversized() {
  if (connection_->oversized == 0 || (state_ != State::Waiting && state_ != State::Paired)) return;
  engine_.log().Warning(
      "the other device sent a message of {} bytes, more than the {} that the link takes: it is ended",
      connection_->oversized, kLongestLinkMessage);
  enet_peer_disconnect_now(connection_->partner, 0);
  state_ = State::Lost;
}

// Any datagram is a sign of life: a few lost in a row can put the next acknowledgement off for many seconds.
void PeerLink::GiveUpIfSilent() {
  if (!connection_->partner) return;
  const double now = engine_.real_time();
  if (std::exchange(connection_->heard, false)) connection_->last_heard = now;
  if (state_ == State::Waiting && now - opened_at_ > kSecondsToAnswer) state_ = State::NoAnswer;
  if (state_ == State::Paired && now - connection_->last_heard > kSecondsOfSilence) state_ = State::Lost;
}

}  // namespace wickora

#include "platform/net/peer_link.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "platform/net/call_door.h"
#include "platform/net/socket_filters.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

// Sent with the call, so that other programs and other versions of the messages are turned away.
constexpr enet_uint32 kLinkProtocol = 0x57434b31;
// The spare places tell further callers that they are refused, and are enough that calls from many strangers' ports
// at a caller's pace do not take a real caller's place before it has answered.
constexpr int kHostPlaces = 64;
constexpr std::size_t kLongestLinkMessage = 8192;
constexpr int kMostEventsInAPoll = 256;
// ENet notices silence only when a resend falls due, which may be late; its own limit is put out of the way.
constexpr enet_uint32 kEnetPatience = 30'000;
// A caller that has not answered the host's answer by then never will: the host answers again after half a second and
// after a second more, should either be lost.
constexpr double kSecondsToAnswerTheHost = 2;
// While the door is shut, so many calls are let through for each one that reaches the host, so that it hears the
// flood end.
constexpr std::uint32_t kOneCallIn = 256;

std::string DottedAddress(const ENetAddress& address) {
  char text[16] = "";
  enet_address_get_host_ip(&address, text, sizeof text);
  return text;
}

PeerEndpoint PeerEndpointOf(const ENetAddress& address) { return {ENET_NET_TO_HOST_32(address.host), address.port}; }

bool SameEndpoint(const ENetAddress& one, const ENetAddress& other) {
  return one.host == other.host && one.port == other.port;
}

// The tag that ENet gives each call, and by which it knows a copy of one.
enet_uint32 ConnectIdOf(std::span<const enet_uint8> call) {
  ENetProtocolConnect connect;
  std::memcpy(&connect, call.data() + sizeof(ENetProtocolHeader), sizeof connect);
  return connect.connectID;
}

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
  // ENet's host carries nothing of ours, so each of its places carries the link, for `Intercept`.
  Connection(ENetHost* host, bool hosts) : host(host), hosts(hosts), taken_at(host->peerCount, kFree) {
    host->intercept = &Connection::Intercept;
    for (ENetPeer& peer : places()) peer.data = this;
  }
  ~Connection() {
    if (partner) enet_peer_disconnect_now(partner, 0);
    enet_host_destroy(host);
  }

  std::span<ENetPeer> places() const { return {host->peers, host->peerCount}; }

  // Whether the device that has just connected is, or becomes, the partner.
  bool Admit(const ENetEvent& event) {
    if (!partner && event.data == kLinkProtocol) partner = event.peer;
    if (event.peer != partner) {
      enet_peer_disconnect(event.peer, 0);
      return false;
    }
    enet_peer_timeout(partner, 0, kEnetPatience, kEnetPatience);
    return true;
  }

  void Send(std::string_view message) {
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(partner, 0, packet) != 0) enet_packet_destroy(packet);
    enet_host_flush(host);
  }

  // After each poll. Only the devices that ENet knows, and a host's new callers, get past the kernel; should the
  // filter not attach, ENet sorts out the strangers' datagrams itself, a few hundred in each frame.
  void KeepOutStrangers() {
    NoteLife();
    NotePlacesTaken();
    const bool was_open = door.open();
    if (hosts) door.Hear(now, std::exchange(calls_heard, 0));
    // The places that a flood took are given up.
    if (was_open && !door.open()) ForgetAllButPartner();
    for (ENetPeer& peer : places()) {
      if (Dismissable(peer) && now - taken_at[Index(peer)] > kSecondsToAnswerTheHost) enet_peer_reset(&peer);
    }
    NotePlacesTaken();
    std::vector<PeerEndpoint> peers;
    for (const ENetPeer& peer : places()) {
      if (peer.state != ENET_PEER_STATE_DISCONNECTED && (door.open() || &peer == partner))
        peers.push_back(PeerEndpointOf(peer.address));
    }
    Filter(std::move(peers));
  }

  void Filter(std::vector<PeerEndpoint> peers) {
    std::optional<CallsAdmitted> calls;
    if (hosts) calls = CallsAdmitted{kLinkProtocol, door.open() ? 1 : kOneCallIn};
    if (filtered && peers == admitted && calls_admitted == calls) return;
    admitted = std::move(peers);
    calls_admitted = calls;
    filtered = AdmitOnlyPeersAndCalls(host->socket, admitted, calls);
  }

  void ForgetAllButPartner() {
    for (ENetPeer& peer : places()) {
      if (&peer != partner && peer.state != ENET_PEER_STATE_DISCONNECTED) enet_peer_reset(&peer);
    }
  }

  std::size_t Index(const ENetPeer& peer) const { return static_cast<std::size_t>(&peer - host->peers); }

  // A place that a caller holds, but that no device of the link needs: the caller has not yet answered the host's
  // answer, or has been refused.
  bool Dismissable(const ENetPeer& peer) const {
    return &peer != partner && peer.state != ENET_PEER_STATE_DISCONNECTED &&
           peer.state != ENET_PEER_STATE_CONNECTION_SUCCEEDED && peer.state != ENET_PEER_STATE_CONNECTED;
  }

  void NotePlacesTaken() {
    for (ENetPeer& peer : places()) {
      double& taken = taken_at[Index(peer)];
      if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
        taken = kFree;
      } else if (taken == kFree) {
        taken = now;
      }
    }
  }

  // When every place is taken, the call takes the place of the caller that has waited longest; but a copy of a call
  // that ENet has already answered takes none.
  void MakeRoomFor(std::span<const enet_uint8> call) {
    const ENetAddress& from = host->receivedAddress;
    const enet_uint32 connect_id = ConnectIdOf(call);
    ENetPeer* longest_waiting = nullptr;
    for (ENetPeer& peer : places()) {
      if (peer.state == ENET_PEER_STATE_DISCONNECTED) return;
      if (SameEndpoint(peer.address, from) && peer.connectID == connect_id) return;
      if (Dismissable(peer) && (!longest_waiting || taken_at[Index(peer)] < taken_at[Index(*longest_waiting)]))
        longest_waiting = &peer;
    }
    if (longest_waiting) enet_peer_reset(longest_waiting);
  }

  // The caller's answer to ENet's answer gets past the kernel, however soon it comes.
  void AdmitAtOnce(const ENetAddress& caller) {
    const PeerEndpoint endpoint = PeerEndpointOf(caller);
    if (std::ranges::find(admitted, endpoint) != admitted.end()) return;
    std::vector<PeerEndpoint> peers = admitted;
    peers.push_back(endpoint);
    Filter(std::move(peers));
  }

  // Sees every datagram before ENet does. 1 if ENet is not to see it.
  static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent*) {
    return static_cast<Connection*>(host->peers[0].data)->Hear({host->receivedData, host->receivedDataLength});
  }

  int Hear(std::span<const enet_uint8> datagram) {
    NoteLife();
    NotePlacesTaken();
    const ENetAddress& from = host->receivedAddress;
    if (partner && SameEndpoint(partner->address, from)) return HearPartner(datagram);
    if (!hosts || !IsCall(datagram, kLinkProtocol)) return 0;
    // Calls past the most that a poll takes, and the sample that gets through while the door is shut, are counted but
    // never answered.
    if (++calls_heard > CallDoor::kMostCallsInAPoll || !door.open()) return 1;
    MakeRoomFor(datagram);
    AdmitAtOnce(from);
    return 0;
  }

  // ENet would refuse, unacknowledged, each fragment of a message longer than the link takes, and all that follows it
  // would wait for ever; the link notes it instead, and ends.
  int HearPartner(std::span<const enet_uint8> datagram) {
    const std::size_t longest = LongestMessageIn(datagram);
    if (longest > kLongestLinkMessage) {
      oversized = std::max(oversized, longest);
      return 1;
    }
    partner_total = partner->incomingDataTotal;
    partner_spoke = true;
    return 0;
  }

  // Only a datagram that ENet takes as the partner's is a sign of life, so that a stranger who borrows the partner's
  // address hides no loss. ENet counts what it has taken from a peer once the datagram has passed its checks, and
  // sets the count back only at the start of a service, before it reads any; so this is asked before the next
  // datagram, or once the service is over.
  void NoteLife() {
    if (std::exchange(partner_spoke, false) && partner && partner->incomingDataTotal > partner_total) heard = true;
  }

  static constexpr double kFree = -1;

  ENetHost* host;
  const bool hosts;  // Rather than calls.
  ENetPeer* partner = nullptr;
  double now = 0;                // The link's time, in seconds, as the poll began.
  std::vector<double> taken_at;  // When each place was taken, or `kFree`.
  CallDoor door;
  int calls_heard = 0;  // Since the last poll.
  std::vector<PeerEndpoint> admitted;
  std::optional<CallsAdmitted> calls_admitted;
  bool filtered = false;
  bool partner_spoke = false;     // The last datagram came from the partner's endpoint,
  enet_uint32 partner_total = 0;  // and ENet had taken so many bytes from the partner before it.
  bool heard = false;             // Since the last poll.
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
    connection_->partner = enet_host_connect(connection_->host, &host, 1, kLinkProtocol);
    connection_->now = engine_.real_time();
    connection_->KeepOutStrangers();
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
  connection_->now = engine_.real_time();
  connection_->KeepOutStrangers();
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
  connection_->now = engine_.real_time();
  ENetEvent event;
  for (int i = 0; i < kMostEventsInAPoll && (state_ == State::Waiting || state_ == State::Paired); ++i) {
    SetClock();
    const int serviced = enet_host_service(connection_->host, &event, 0);
    connection_->NoteLife();
    if (serviced <= 0) break;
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
  connection_->KeepOutStrangers();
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

// Any datagram of the partner's is a sign of life: a few lost in a row can put the next acknowledgement off for many
// seconds.
void PeerLink::GiveUpIfSilent() {
  if (!connection_->partner) return;
  const double now = engine_.real_time();
  if (std::exchange(connection_->heard, false)) connection_->last_heard = now;
  if (state_ == State::Waiting && now - opened_at_ > kSecondsToAnswer) state_ = State::NoAnswer;
  if (state_ == State::Paired && now - connection_->last_heard > kSecondsOfSilence) state_ = State::Lost;
}

}  // namespace wickora

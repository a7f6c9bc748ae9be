#include "platform/net/peer_link.h"

#include <enet/enet.h>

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

std::string DottedAddress(const ENetAddress& address) {
  char text[16] = "";
  enet_address_get_host_ip(&address, text, sizeof text);
  return text;
}

}  // namespace

struct PeerLink::Connection {
  explicit Connection(ENetHost* host) : host(host) {}
  ~Connection() {
    if (partner) enet_peer_disconnect_now(partner, 0);
    enet_host_destroy(host);
  }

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

  ENetHost* host;
  ENetPeer* partner = nullptr;
  enet_uint32 bytes_heard = 0;
  double last_heard = 0;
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
    connection_->partner = enet_host_connect(connection_->host, &host, 1, kLinkProtocol);
  }
  if (!connection_->partner) state_ = State::NoAnswer;
}

PeerLink::~PeerLink() = default;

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
  connection_ = std::make_unique<Connection>(host);
}

// ENet has one clock for the whole process, so each link sets it before every call. To ENet, 0 means never.
void PeerLink::SetClock() const {
  enet_time_set(1 + static_cast<enet_uint32>((engine_.real_time() - opened_at_) * 1000));
}

void PeerLink::Send(std::string_view message) {
  if (state_ != State::Paired) return;
  SetClock();
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
  if (enet_peer_send(connection_->partner, 0, packet) != 0) enet_packet_destroy(packet);
  enet_host_flush(connection_->host);
}

std::vector<std::string> PeerLink::Poll() {
  std::vector<std::string> messages;
  ENetEvent event;
  for (int i = 0; i < kMostEventsInAPoll && (state_ == State::Waiting || state_ == State::Paired); ++i) {
    SetClock();
    if (enet_host_service(connection_->host, &event, 0) <= 0) break;
    const bool from_partner = event.peer == connection_->partner;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      // A refused caller is connected for a moment too, so the host welcomes its partner with an empty message.
      if (connection_->Admit(event) && !from_partner) {
        Pair();
        Send("");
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
  GiveUpIfSilent();
  return messages;
}

void PeerLink::Pair() {
  state_ = State::Paired;
  peer_address_ = DottedAddress(connection_->partner->address);
}

// Any datagram is a sign of life: a few lost in a row can put the next acknowledgement off for many seconds.
void PeerLink::GiveUpIfSilent() {
  if (!connection_ || !connection_->partner) return;
  const double now = engine_.real_time();
  const enet_uint32 bytes = connection_->partner->incomingDataTotal;
  if (std::exchange(connection_->bytes_heard, bytes) != bytes) connection_->last_heard = now;
  if (state_ == State::Waiting && now - opened_at_ > kSecondsToAnswer) state_ = State::NoAnswer;
  if (state_ == State::Paired && now - connection_->last_heard > kSecondsOfSilence) state_ = State::Lost;
}

}  // namespace wickora

#include "platform/net/network.h"

// Everything shared here is under a lock, and the thread sanitizer cannot follow fences.
#define ASIO_DISABLE_FENCED_BLOCK
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/net/addresses.h"
#include "platform/net/socket_filters.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

using asio::ip::udp;

udp::endpoint EndpointOf(const std::string& address, int port) {
  if (!std::in_range<std::uint16_t>(port)) throw std::system_error(std::make_error_code(std::errc::invalid_argument));
  return {address.empty() ? asio::ip::address_v4::any() : asio::ip::make_address_v4(address),
          static_cast<std::uint16_t>(port)};
}

void Open(udp::socket& socket, const udp::endpoint& local) {
  socket.open(udp::v4());
  socket.set_option(udp::socket::reuse_address(local.port() != 0));
  socket.set_option(udp::socket::broadcast(true));
  socket.non_blocking(true);
  socket.bind(local);
}

}  // namespace

// One bound socket, and the thread that empties it into its listeners' queues as fast as datagrams come. The frame
// only takes from the queues, except that what has reached the socket before the frame counts in that frame, whether
// or not the thread has woken yet.
class UdpPort {
 public:
  UdpPort(const std::string& address, int port, int receive_buffer_bytes) : own_addresses_(OwnAddresses(address)) {
    Open(socket_, EndpointOf(address, port));
    // Room for a burst while the thread is not running.
    socket_.set_option(udp::socket::receive_buffer_size(receive_buffer_bytes));
    filtered_ = DropDatagramsLongerThan(socket_.native_handle(), UdpListener::kLongestDatagram);
    PrepareBatch();
    AwaitDatagrams();
    thread_ = std::thread([this] { context_.run(); });
  }

  ~UdpPort() {
    closing_ = true;
    context_.stop();
    thread_.join();
  }

  // What the system gave, which may be less than was asked, and counts its own bookkeeping of each datagram. Read
  // straight from the system, which Asio would halve.
  int receive_buffer_bytes() {
    int bytes = 0;
    socklen_t size = sizeof bytes;
    getsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVBUF, &bytes, &size);
    return bytes;
  }

  // Whether the system drops long datagrams itself; if not, each costs the thread a read.
  bool filtered() const { return filtered_; }

  void Join(DatagramInbox& inbox) {
    const std::scoped_lock lock(inboxes_mutex_);
    inboxes_.push_back(&inbox);
    KeepOutStrangers();
  }

  void Leave(DatagramInbox& inbox) {
    const std::scoped_lock lock(inboxes_mutex_);
    std::erase(inboxes_, &inbox);
    KeepOutStrangers();
  }

  // The listener's peer, or an empty address when it knows none.
  void SetPeer(DatagramInbox& inbox, const std::string& address) {
    const std::scoped_lock lock(inboxes_mutex_);
    inbox.peer = address;
    KeepOutStrangers();
  }

  // Up to `most` of what is in the socket now reaches the queues, after the thread's batch under way.
  void CatchUp(std::size_t most) {
    frame_waiting_ = true;
    const std::scoped_lock receiving(receive_mutex_);
    frame_waiting_ = false;
    while (most > 0) {
      const std::size_t asked = std::min(most, kBatch);
      const std::size_t received = ReceiveBatch(asked);
      if (received < asked) return;
      most -= received;
    }
  }

 private:
  // Datagrams taken from the socket in one call.
  static constexpr std::size_t kBatch = 32;

  static std::vector<std::uint32_t> OwnAddresses(const std::string& address) {
    std::vector<std::uint32_t> own;
    for (const std::string& text : address.empty() ? InterfaceAddresses(AddressFamily::IPv4) : std::vector{address})
      own.push_back(asio::ip::make_address_v4(text).to_uint());
    return own;
  }

  // One byte more than the longest datagram read shows that a datagram was longer.
  void PrepareBatch() {
    for (std::size_t i = 0; i < kBatch; ++i) {
      pieces_[i] = {.iov_base = buffers_[i].data(), .iov_len = buffers_[i].size()};
      headers_[i].msg_hdr = {
          .msg_name = &senders_[i], .msg_namelen = sizeof senders_[i], .msg_iov = &pieces_[i], .msg_iovlen = 1};
    }
  }

  void AwaitDatagrams() {
    socket_.async_wait(udp::socket::wait_read, [this](std::error_code error) {
      if (error == asio::error::operation_aborted) return;
      ReceiveWhileFull();
      AwaitDatagrams();
    });
  }

  // A full batch means that more may be waiting. A frame that wants to catch up goes first.
  void ReceiveWhileFull() {
    std::size_t received = kBatch;
    while (received == kBatch && !closing_) {
      while (frame_waiting_) std::this_thread::yield();
      const std::scoped_lock receiving(receive_mutex_);
      received = ReceiveBatch(kBatch);
    }
  }

  // When every listener knows its peer, nobody else's datagrams would be kept, so the system drops them before they
  // take room in the socket's buffer, where a flood would otherwise push out the peers' at random. Called with
  // inboxes_mutex_ held.
  void KeepOutStrangers() {
    std::optional<std::vector<std::uint32_t>> peers = PeersOfAll();
    if (peers == admitted_) return;
    const int socket = socket_.native_handle();
    if (peers && !AdmitOnlyAddresses(socket, *peers, UdpListener::kLongestDatagram)) peers.reset();
    if (!peers && !(filtered_ = DropDatagramsLongerThan(socket, UdpListener::kLongestDatagram)))
      setsockopt(socket, SOL_SOCKET, SO_DETACH_FILTER, nullptr, 0);
    admitted_ = std::move(peers);
  }

  // Each listener's peer once; none if any listener knows no peer, or there is no listener.
  std::optional<std::vector<std::uint32_t>> PeersOfAll() const {
    std::vector<std::uint32_t> peers;
    for (const DatagramInbox* inbox : inboxes_) {
      asio::error_code error;
      const asio::ip::address_v4 peer = asio::ip::make_address_v4(inbox->peer, error);
      if (error) return std::nullopt;
      peers.push_back(peer.to_uint());
    }
    std::ranges::sort(peers);
    peers.erase(std::ranges::unique(peers).begin(), peers.end());
    if (peers.empty()) return std::nullopt;
    return peers;
  }

  // Called with receive_mutex_ held.
  std::size_t ReceiveBatch(std::size_t most) {
    for (std::size_t i = 0; i < most; ++i) headers_[i].msg_hdr.msg_namelen = sizeof senders_[i];
    const int received =
        recvmmsg(socket_.native_handle(), headers_.data(), static_cast<unsigned>(most), MSG_DONTWAIT, nullptr);
    if (received <= 0) return 0;
    const std::scoped_lock lock(inboxes_mutex_);
    for (std::size_t i = 0; i < static_cast<std::size_t>(received); ++i) Deliver(i);
    return static_cast<std::size_t>(received);
  }

  // Each listener's lock is held for one datagram at a time, so that a frame taking from it never waits long.
  void Deliver(std::size_t index) {
    const std::uint32_t sender = ntohl(senders_[index].sin_addr.s_addr);
    const std::size_t size = headers_[index].msg_len;
    if (inboxes_.empty() || size > UdpListener::kLongestDatagram || std::ranges::count(own_addresses_, sender) > 0)
      return;
    Datagram datagram{asio::ip::address_v4(sender).to_string(), std::string(buffers_[index].data(), size)};
    for (std::size_t i = 0; i < inboxes_.size(); ++i) {
      const std::scoped_lock lock(inboxes_[i]->mutex);
      inboxes_[i]->queue.Push(i + 1 < inboxes_.size() ? datagram : std::move(datagram));
    }
  }

  const std::vector<std::uint32_t> own_addresses_;
  asio::io_context context_;
  udp::socket socket_{context_};
  std::mutex inboxes_mutex_;
  std::vector<DatagramInbox*> inboxes_;
  std::optional<std::vector<std::uint32_t>> admitted_;  // The peers that the system lets in; none when all may come.
  bool filtered_ = false;
  // The thread's and the frame's receiving take turns, so that datagrams reach the queues in the order they came. The
  // frame says that it waits, and the thread gives way, because std::mutex is not fair: a thread that unlocks and
  // locks again in a loop may keep it for as long as a flood lasts.
  std::mutex receive_mutex_;
  std::atomic<bool> frame_waiting_ = false, closing_ = false;
  std::array<std::array<char, UdpListener::kLongestDatagram + 1>, kBatch> buffers_;
  std::array<iovec, kBatch> pieces_{};
  std::array<sockaddr_in, kBatch> senders_{};
  std::array<mmsghdr, kBatch> headers_{};
  std::thread thread_;
};

UdpListener::UdpListener(std::shared_ptr<UdpPort> port, std::size_t peer_backlog)
    : port_(std::move(port)), inbox_(peer_backlog) {
  if (port_) port_->Join(inbox_);
}

UdpListener::~UdpListener() {
  if (port_) port_->Leave(inbox_);
}

// Links tell their peer every frame, and the system's filter changes only with it.
void UdpListener::SetPeer(const std::string& address) {
  if (address == peer_) return;
  peer_ = address;
  if (!address.empty()) std::erase_if(taken_, [&](const Datagram& datagram) { return datagram.sender != address; });
  {
    const std::scoped_lock lock(inbox_.mutex);
    inbox_.queue.SetPeer(address);
  }
  if (port_) port_->SetPeer(inbox_, address);
}

// The port's thread waits meanwhile, so the queue holds no more than its bounds allow.
std::vector<Datagram> UdpListener::TakeWaiting() {
  std::vector<Datagram> waiting(std::make_move_iterator(taken_.begin()), std::make_move_iterator(taken_.end()));
  taken_.clear();
  if (!port_) return waiting;
  port_->CatchUp(kCaughtUpAtMost);
  const std::scoped_lock lock(inbox_.mutex);
  while (std::optional<Datagram> datagram = inbox_.queue.Pop()) waiting.push_back(std::move(*datagram));
  return waiting;
}

void UdpListener::Serve(const std::function<bool(const Datagram&)>& handle) {
  if (!port_) return;
  port_->CatchUp(kCaughtUpAtMost);
  for (std::size_t passed_over = 0; passed_over < kPassedOverAtMost; ++passed_over) {
    if (taken_.empty() && !TakeSome()) return;
    const Datagram datagram = std::move(taken_.front());
    taken_.pop_front();
    if (handle(datagram)) return;
  }
}

std::size_t UdpListener::PeerDatagramsDropped() {
  const std::scoped_lock lock(inbox_.mutex);
  return inbox_.queue.PeerDatagramsDropped();
}

// A peer's datagrams stay in the queue until they are handed over, so that newer ones push out the oldest there.
bool UdpListener::TakeSome() {
  const std::size_t at_once = peer_.empty() ? kTakenAtOnce : 1;
  const std::scoped_lock lock(inbox_.mutex);
  while (taken_.size() < at_once) {
    std::optional<Datagram> datagram = inbox_.queue.Pop();
    if (!datagram) break;
    taken_.push_back(std::move(*datagram));
  }
  return !taken_.empty();
}

struct Network::Sender {
  explicit Sender(const std::string& address) { Open(socket, EndpointOf(address, 0)); }

  asio::io_context context;
  udp::socket socket{context};
};

Network::Network(Engine& engine) : engine_(engine) {}

Network::~Network() = default;

std::unique_ptr<UdpListener> Network::Listen(int port, std::size_t peer_backlog) {
  std::shared_ptr<UdpPort> socket = ports_[port].lock();
  try {
    if (!socket) {
      ports_[port] = socket =
          std::make_shared<UdpPort>(engine_.setup().address, port, engine_.setup().receive_buffer_bytes);
      engine_.log().Info("port {} keeps up to {} bytes of datagrams waiting", port, socket->receive_buffer_bytes());
      if (!socket->filtered()) engine_.log().Warning("long datagrams to port {} are not dropped by the system", port);
    }
  } catch (const std::system_error& error) {
    engine_.log().Error("cannot listen on port {}: {}", port, error.what());
  }
  return std::make_unique<UdpListener>(std::move(socket), peer_backlog);
}

bool Network::Send(const std::string& address, int port, std::string_view payload) {
  if (address.empty()) return false;
  try {
    if (!sender_) sender_ = std::make_unique<Sender>(engine_.setup().address);
    sender_->socket.send_to(asio::buffer(payload), EndpointOf(address, port));
    failing_destinations_.erase(address);
    return true;
  } catch (const std::system_error& error) {
    if (failing_destinations_.insert(address).second) {
      engine_.log().Warning("cannot send to {}: {}", EscapedForLog(address), error.what());
    }
    return false;
  }
}

bool Network::Broadcast(int port, std::string_view payload) {
  return Send(engine_.setup().broadcast_address, port, payload);
}

std::string Network::LocalAddress() const {
  if (!engine_.setup().address.empty()) return engine_.setup().address;
  for (const std::string& address : InterfaceAddresses(AddressFamily::IPv4)) {
    if (!address.starts_with("127.")) return address;
  }
  return "0.0.0.0";
}

bool Network::Reachable() {
  constexpr double kSecondsBetweenChecks = 2;
  if (engine_.real_time() >= next_reachability_check_) {
    next_reachability_check_ = engine_.real_time() + kSecondsBetweenChecks;
    reachable_ = !engine_.setup().address.empty() || HasNetworkInterface();
  }
  return reachable_;
}

}  // namespace wickora

#include "platform/net/network.h"

// Everything shared here is under a lock, and the thread sanitizer cannot follow fences.
#define ASIO_DISABLE_FENCED_BLOCK
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/net/addresses.h"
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

// One bound socket, and the thread that empties it into its listeners' queues.
class UdpPort {
 public:
  using Queue = DatagramQueue;

  UdpPort(const std::string& address, int port)
      : own_addresses_(address.empty() ? InterfaceAddresses(AddressFamily::IPv4) : std::vector{address}) {
    Open(socket_, EndpointOf(address, port));
    AwaitDatagrams();
    thread_ = std::thread([this] { context_.run(); });
  }

  ~UdpPort() {
    context_.stop();
    thread_.join();
  }

  void Join(Queue& queue) {
    const std::scoped_lock lock(mutex_);
    queues_.push_back(&queue);
  }

  void Leave(Queue& queue) {
    const std::scoped_lock lock(mutex_);
    std::erase(queues_, &queue);
  }

  void SetPeer(Queue& queue, const std::string& peer) {
    const std::scoped_lock lock(mutex_);
    queue.SetPeer(peer);
  }

  std::optional<Datagram> Take(Queue& queue) {
    const std::scoped_lock lock(mutex_);
    // What has already arrived counts in this frame, whether or not the thread has woken yet.
    Receive();
    return queue.Pop();
  }

 private:
  void AwaitDatagrams() {
    socket_.async_wait(udp::socket::wait_read, [this](std::error_code error) {
      if (error == asio::error::operation_aborted) return;
      const std::scoped_lock lock(mutex_);
      Receive();
      AwaitDatagrams();
    });
  }

  // Bounded, so that a flood cannot hold the lock or the frame.
  void Receive() {
    for (std::size_t i = 0; i < 4 * UdpListener::kQueueLength; ++i) {
      udp::endpoint from;
      std::error_code error;
      const std::size_t size = socket_.receive_from(asio::buffer(buffer_), from, 0, error);
      if (error) return;
      Deliver({from.address().to_string(), std::string(buffer_.data(), size)});
    }
  }

  void Deliver(const Datagram& datagram) {
    if (std::ranges::count(own_addresses_, datagram.sender) > 0) return;
    for (Queue* queue : queues_) queue->Push(datagram);
  }

  const std::vector<std::string> own_addresses_;
  asio::io_context context_;
  udp::socket socket_{context_};
  std::mutex mutex_;
  std::vector<Queue*> queues_;
  std::array<char, 65536> buffer_;
  std::thread thread_;
};

UdpListener::UdpListener(std::shared_ptr<UdpPort> port) : port_(std::move(port)) {
  if (port_) port_->Join(queue_);
}

UdpListener::~UdpListener() {
  if (port_) port_->Leave(queue_);
}

void UdpListener::SetPeer(const std::string& address) {
  if (port_) port_->SetPeer(queue_, address);
}

std::optional<Datagram> UdpListener::Take() { return port_ ? port_->Take(queue_) : std::nullopt; }

struct Network::Sender {
  explicit Sender(const std::string& address) { Open(socket, EndpointOf(address, 0)); }

  asio::io_context context;
  udp::socket socket{context};
};

Network::Network(Engine& engine) : engine_(engine) {}

Network::~Network() = default;

std::unique_ptr<UdpListener> Network::Listen(int port) {
  std::shared_ptr<UdpPort> socket = ports_[port].lock();
  try {
    if (!socket) ports_[port] = socket = std::make_shared<UdpPort>(engine_.setup().address, port);
  } catch (const std::system_error& error) {
    engine_.log().Error("cannot listen on port {}: {}", port, error.what());
  }
  return std::make_unique<UdpListener>(std::move(socket));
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

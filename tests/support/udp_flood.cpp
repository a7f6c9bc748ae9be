#include "support/udp_flood.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace wickora {
namespace {

using Clock = std::chrono::steady_clock;

// As many as one sendmmsg call takes from one source before the next source's turn.
constexpr std::size_t kBatch = 64;
constexpr std::size_t kLargestDatagram = 65'507;

sockaddr_in SocketAddress(const std::string& address, int port) {
  sockaddr_in socket_address{};
  socket_address.sin_family = AF_INET;
  socket_address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (inet_pton(AF_INET, address.c_str(), &socket_address.sin_addr) != 1)
    throw std::invalid_argument(fmt::format("not an IPv4 address: {}", address));
  return socket_address;
}

// Floods never leave the machine.
void RequireLoopback(const std::string& address) {
  if (!address.starts_with("127.")) throw std::invalid_argument(fmt::format("not a loopback address: {}", address));
}

int BoundSocket(const std::string& address, int port) {
  RequireLoopback(address);
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const sockaddr_in local = SocketAddress(address, port);
  if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    const std::error_code error(errno, std::system_category());
    if (socket >= 0) close(socket);
    throw std::system_error(error, fmt::format("cannot send from {}", address));
  }
  return socket;
}

}  // namespace

std::vector<std::string> FloodSources(const std::string& first, int count) {
  const std::size_t last_dot = first.rfind('.');
  const int first_host = std::stoi(first.substr(last_dot + 1));
  if (first_host + count > 256)
    throw std::invalid_argument(fmt::format("{} sources from {} run past .255", count, first));
  std::vector<std::string> sources;
  for (int host = first_host; host < first_host + count; ++host)
    sources.push_back(fmt::format("{}.{}", first.substr(0, last_dot), host));
  return sources;
}

long KernelDrops(const std::string& address, int port) {
  std::ifstream table("/proc/net/udp");
  std::string line;
  std::getline(table, line);
  // The table writes the address as the number in memory, which is in network order.
  const std::string local = fmt::format("{:08X}:{:04X}", SocketAddress(address, port).sin_addr.s_addr, port);
  long drops = 0;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, bound, field;
    fields >> slot >> bound;
    if (bound != local) continue;
    for (int skipped = 0; skipped < 10; ++skipped) fields >> field;
    long socket_drops = 0;
    fields >> socket_drops;
    drops += socket_drops;
  }
  return drops;
}

UdpFlood::UdpFlood(FloodOptions options) : options_(std::move(options)) {
  RequireLoopback(options_.to);
  if (options_.from.empty()) throw std::invalid_argument("a flood needs at least one source");
  options_.size = std::min(options_.size, kLargestDatagram);
  if (options_.payload.size() < options_.size) options_.payload.resize(options_.size, 'x');
  try {
    for (const std::string& source : options_.from) sockets_.push_back(BoundSocket(source, options_.from_port));
  } catch (...) {
    for (const int socket : sockets_) close(socket);
    throw;
  }
  thread_ = std::thread([this] { Run(); });
}

UdpFlood::~UdpFlood() {
  Stop();
  for (const int socket : sockets_) close(socket);
}

void UdpFlood::Wait() {
  if (thread_.joinable()) thread_.join();
}

void UdpFlood::Stop() {
  stop_ = true;
  Wait();
}

void UdpFlood::Run() {
  const Clock::time_point start = Clock::now();
  const Clock::time_point end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.seconds));
  const sockaddr_in destination = SocketAddress(options_.to, options_.port);
  std::size_t turn = 0;
  while (!stop_ && sent_ < options_.count && Clock::now() < end) {
    std::size_t due = options_.count;
    if (options_.rate > 0) {
      // Paced: what the rate allows by now, one source at a time so that every source sends alike.
      const std::chrono::duration<double> elapsed = Clock::now() - start;
      due = std::min(due, static_cast<std::size_t>(options_.rate * elapsed.count()) + 1);
      if (sent_ >= due) {
        std::this_thread::sleep_for(std::chrono::duration<double>(1 / options_.rate));
        continue;
      }
    }
    const std::size_t limit = options_.rate > 0 ? 1 : std::min(kBatch, due - sent_);
    sent_ += SendBatch(sockets_[turn++ % sockets_.size()], destination, limit);
  }
  finished_ = true;
}

std::size_t UdpFlood::SendBatch(int socket, const sockaddr_in& destination, std::size_t limit) {
  iovec payload{.iov_base = options_.payload.data(), .iov_len = options_.payload.size()};
  std::array<mmsghdr, kBatch> messages{};
  for (mmsghdr& message : messages) {
    message.msg_hdr.msg_name = const_cast<sockaddr_in*>(&destination);
    message.msg_hdr.msg_namelen = sizeof destination;
    message.msg_hdr.msg_iov = &payload;
    message.msg_hdr.msg_iovlen = 1;
  }
  const int sent = sendmmsg(socket, messages.data(), static_cast<unsigned>(limit), MSG_DONTWAIT);
  // A full send buffer waits for the kernel; the loop tries again.
  return sent > 0 ? static_cast<std::size_t>(sent) : 0;
}

}  // namespace wickora

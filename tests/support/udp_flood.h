#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace wickora {

// What a flood sends, from where, and when it stops. It always stops: by count, by time, or when it is destroyed.
struct FloodOptions {
  std::string to;  // Dotted IPv4 of the game under test.
  int port = 0;
  std::vector<std::string> from;  // One bound socket for each source address; loopback only.
  int from_port = 0;              // Of every source; 0 for one of the kernel's choosing.
  // Datagrams a second from all the sources together, spread evenly over them; 0 sends as fast as sendmmsg goes.
  double rate = 0;
  std::string payload = "noise";
  std::size_t size = 0;  // Pads the payload to this many bytes, up to the 65,507 that one IPv4 datagram holds.
  std::size_t count = 100'000;
  double seconds = 2;
};

// `count` source addresses from `first` up, in its last number: from "127.20.0.10", "127.20.0.10" to "127.20.0.209"
// for 200.
std::vector<std::string> FloodSources(const std::string& first, int count);

// What the system has dropped on its way into the sockets bound to that address and port, from its table of UDP
// sockets: those that a socket's filter kept out, and those that found its buffer full.
long KernelDrops(const std::string& address, int port);

// Strangers sending to one port on a thread of their own, from the moment it is made. Datagrams that the kernel drops
// on a full receive buffer count as sent, as they would from a real stranger.
class UdpFlood {
 public:
  explicit UdpFlood(FloodOptions options);
  UdpFlood(const UdpFlood&) = delete;
  ~UdpFlood();

  // Blocks until the count is sent or the time is up.
  void Wait();
  void Stop();

  std::size_t sent() const { return sent_; }
  bool finished() const { return finished_; }

 private:
  void Run();
  // Sends up to `limit` datagrams from one source; answers how many went.
  std::size_t SendBatch(int socket, const sockaddr_in& destination, std::size_t limit);

  FloodOptions options_;
  std::vector<int> sockets_;
  std::atomic<std::size_t> sent_ = 0;
  std::atomic<bool> stop_ = false, finished_ = false;
  std::thread thread_;
};

}  // namespace wickora

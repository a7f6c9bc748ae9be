#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <string>

#include "platform/random.h"

namespace wickora {

// A bad network between a guest, who calls the relay's address, and a host. It drops one datagram in twenty and holds
// each of the others for 100 ms, give or take 50, which also reorders them.
class LossyRelay {
 public:
  LossyRelay(const std::string& address, const std::string& host, int port, std::uint64_t seed)
      : host_(EndpointAt(host, port)), random_(seed) {
    const sockaddr_in local = EndpointAt(address, port);
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
      throw std::runtime_error("the relay cannot bind its port");
    }
  }
  LossyRelay(const LossyRelay&) = delete;
  ~LossyRelay() { close(socket_); }

  int dropped() const { return dropped_; }

  // One frame of 1/60 s.
  void Step() {
    ++frame_;
    char bytes[2048];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    for (ssize_t length;
         (length = recvfrom(socket_, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&from), &size)) >= 0;) {
      const bool from_host = from.sin_addr.s_addr == host_.sin_addr.s_addr;
      if (!from_host) guest_ = from;
      if (random_.Chance(0.05f)) {
        ++dropped_;
      } else {
        held_.emplace(frame_ + random_.Int(3, 10),
                      Held{from_host ? guest_ : host_, std::string(bytes, bytes + length)});
      }
    }
    for (; !held_.empty() && held_.begin()->first <= frame_; held_.erase(held_.begin())) {
      const auto& [to, payload] = held_.begin()->second;
      sendto(socket_, payload.data(), payload.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
  }

 private:
  struct Held {
    sockaddr_in to;
    std::string payload;
  };

  static sockaddr_in EndpointAt(const std::string& address, int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {inet_addr(address.c_str())}};
  }

  int socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
  sockaddr_in host_;
  sockaddr_in guest_{};
  Random random_;
  std::multimap<int, Held> held_;  // By the frame in which it is due.
  int frame_ = 0;
  int dropped_ = 0;
};

}  // namespace wickora

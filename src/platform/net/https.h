#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace wickora {

struct HttpsRequest {
  std::string url;
  std::optional<std::string> json_body;  // Makes it a POST.
  std::string ca_file;                   // Certificates to trust in place of the system's.
  std::chrono::milliseconds time_limit{10000};
};

// Read `body` and `error` only once `done`.
struct HttpsReply {
  std::atomic<bool> done = false;
  std::string body;
  std::string error;  // Empty after a success.
};

// Web requests, each on its own thread: `engine.Shared<Https>()`. Only HTTPS is spoken, certificates are verified, and
// time, size and the number under way are bounded. The end of the game abandons whatever is unfinished.
class Https {
 public:
  std::shared_ptr<const HttpsReply> Start(HttpsRequest request);

 private:
  struct Transfer {
    std::shared_ptr<HttpsReply> reply;
    std::jthread thread;
  };
  std::vector<Transfer> transfers_;
};

// A service's address, with or without "https://" and a last "/", followed by a path.
std::string JoinUrl(std::string_view service, std::string_view path);

// Makes any text safe as a value in a query.
std::string PercentEncoded(std::string_view text);

}  // namespace wickora

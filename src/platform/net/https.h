#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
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
  // The request has gone out whole, or never will; so a service that takes requests in the order they arrive has had
  // this one before any started later.
  std::atomic<bool> sent = false;
  std::atomic<bool> done = false;
  std::string body;
  std::string error;  // Empty after a success.
};

// Web requests, on threads of their own: `engine.Shared<Https>()`. Only HTTPS is spoken, certificates are verified,
// and time, size and the number under way are bounded. A request beyond that number waits its turn, and the waiting
// ones start in the order in which they came. The end of the game abandons whatever is unfinished, and starts none of
// those that wait.
class Https {
 public:
  static constexpr std::size_t kMostUnderWay = 32;
  // Requests that wait for a slow service. Beyond these, a request fails at once.
  static constexpr std::size_t kMostWaiting = 1024;

  Https() = default;
  Https(const Https&) = delete;
  Https& operator=(const Https&) = delete;
  ~Https();

  std::shared_ptr<const HttpsReply> Start(HttpsRequest request);

 private:
  struct Job {
    HttpsRequest request;
    std::shared_ptr<HttpsReply> reply;
  };

  // Takes the oldest waiting request and sees it through, again and again, until the game ends.
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any job_waits_;
  std::deque<Job> waiting_;
  int idle_workers_ = 0;
  std::vector<std::jthread> workers_;  // Last, so that they stop before what they use goes.
};

// A service's address, with or without "https://" and a last "/", followed by a path.
std::string JoinUrl(std::string_view service, std::string_view path);

// Makes any text safe as a value in a query.
std::string PercentEncoded(std::string_view text);

}  // namespace wickora

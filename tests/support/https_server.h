#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace wickora {

// A real web service on loopback, with a certificate made on the spot.
class HttpsServer {
 public:
  HttpsServer();
  ~HttpsServer();

  std::string url() const;
  std::string certificate_file() const;

  // What it says to every request from now on.
  void Answer(std::string body);
  // Takes requests and never answers them.
  void FallSilent();
  // Answers each request that long after it came, as a slow service does.
  void Delay(std::chrono::milliseconds delay);

  // Each as "METHOD target", with a POST's body after a blank.
  std::vector<std::string> requests() const;
  // Connections taken, whether or not a request came on them.
  int connections() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wickora

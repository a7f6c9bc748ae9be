#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wickora {

class Engine;

// A connection between exactly two devices, on which every message arrives once and in order. It runs on the game's
// own clock, and does its work only when it is polled; meanwhile the kernel turns away everyone but the devices that
// it knows and new callers, so that no flood crowds the other device out. Destroying it tells the other device.
class PeerLink {
 public:
  enum class State {
    Waiting,  // For a caller, or for the host's answer.
    Paired,
    NoPort,    // The port could not be opened.
    NoAnswer,  // The host did not answer.
    Refused,   // The host has a partner already.
    Lost,      // The other device has left, or has gone silent.
  };

  static constexpr float kSecondsToAnswer = 6;
  static constexpr float kSecondsOfSilence = 8;

  // Waits on a port of the game's address, and pairs with the first device that calls.
  PeerLink(Engine& engine, int port);
  // Calls the host at a dotted IPv4 address.
  PeerLink(Engine& engine, const std::string& address, int port);
  ~PeerLink();

  State state() const { return state_; }
  const std::string& peer_address() const { return peer_address_; }
  // The local port, which the host was given and a caller was dealt; 0 without one.
  int port() const;

  // Does nothing unless the devices are paired.
  void Send(std::string_view message);
  // Call it every frame. Answers what has arrived.
  std::vector<std::string> Poll();

 private:
  struct Connection;

  void Open(int port, int peers);
  void SetClock() const;
  void Pair();
  void EndIfOversized();
  void GiveUpIfSilent();

  Engine& engine_;
  std::unique_ptr<Connection> connection_;
  State state_ = State::Waiting;
  std::string peer_address_;
  double opened_at_;
};

}  // namespace wickora

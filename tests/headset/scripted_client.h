#pragma once

#include <gmock/gmock.h>

#include "platform/random.h"
#include "support/loopback.h"
#include "support/test_game.h"

namespace wickora {

inline constexpr int kServerPort = 9000;

inline Options LinkedGame(Edition edition) {
  Options options{.edition = edition, .scene = "GamePlay"};
  options.config.address = LoopbackAddress(1);
  options.config.broadcast = LoopbackAddress(2);
  return options;
}

// What a headset client knows of its match.
struct ClientState {
  std::string Message() const {
    return fmt::format(
        "GD/1/(0.3, 2.2, 7.2)/(8, 180, 0)/(0.1, 1.3, 6.8)/(0, 180, 0)/{}/{}/(-0.4, 0, 4.5)/1.8/131 km\\h/{}/{}/"
        "{}_{}_{}_OS_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_N_N_N_1.5_{}_0_0_{}/0/0/0/2.5",
        started ? "Y" : "N", readied, hit, resets, target, runs, wides, wickets, how_out, fours, sixes, balls, overs,
        dots, singles, twos, threes, wickets, overs);
  }

  bool started = false;
  int target = 20;
  int readied = 0, resets = 0, hits = 0;
  std::string hit;
  int runs = 0, wides = 0, wickets = 0, fours = 0, sixes = 0, balls = 0, overs = 0, dots = 0, singles = 0, twos = 0,
      threes = 0;
  std::string how_out = "Bowled";
};

// The mirror edition, and a headset client that plays against it over real UDP.
class ScriptedClient {
 public:
  enum class Sending { Once, Twice, Lossy };

  explicit ScriptedClient(Sending sending = Sending::Once, Options options = LinkedGame(Edition::Mirror))
      : game(std::move(options)), sending_(sending) {
    game.Wait(1.1f);
  }

  void Tap(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      game.TapKey(key);
      game.Step(2);
    }
  }

  void Say(std::string_view message) {
    peer.Send(message);
    game.Step();
  }

  // What the game sends in that time.
  std::vector<std::string> Hear(float seconds = 0.1f) {
    peer.Received();
    game.Wait(seconds);
    return peer.Received();
  }

  // From the first item to the play item, with the link started.
  void StartLink() { Tap({Key::Right, Key::Right, Key::Right, Key::Return, Key::Left}); }

  void Connect() {
    StartLink();
    Say("SC");
    Say("Successfull");
  }

  // From the play item to the first ball.
  void StartGame(int target) {
    state = {.target = target};
    Say("idle");
    Tap({Key::Return});
    game.Wait(4.1f);
    Tap({Key::Return});
    state.started = true;
  }

  // Tells the state as it now is, and lets that much time pass.
  void Tell(float seconds = 0.1f) {
    const std::string message = state.Message();
    for (int frame = 0; frame < seconds * Driver::kFramesPerSecond; ++frame) {
      const bool sends = sending_ == Sending::Lossy ? luck_.Chance(0.4f) : frame <= (sending_ == Sending::Twice);
      sends ? Say(message) : game.Step();
    }
  }

  // One ball up to its result, which is one of "146.W", or 'w' for a wide.
  void Bowl(char result) {
    ++state.readied;
    Tell(4.2f);
    if (result == '1') Hit(60, 0, 22);
    if (result == '4') Hit(-25, 8, 38);
    if (result == '6') Hit(20, 35, 34);
    if (result == '.' || result == 'w') Tell(1.5f);
    state.runs += std::isdigit(result) ? result - '0' : result == 'w';
    state.balls += result != 'w';
    state.singles += result == '1';
    state.fours += result == '4';
    state.sixes += result == '6';
    state.dots += result == '.';
    state.wickets += result == 'W';
    state.wides += result == 'w';
    Tell(1);
  }

  void BowlAndReset(std::string_view results) {
    for (const char result : results) {
      Bowl(result);
      ++state.resets;
      Tell(0.3f);
    }
  }

  void EndOver() {
    ++state.overs;
    state.balls = 0;
    Tell(0.5f);
  }

  TestGame game;
  UdpPeer peer{2, kServerPort};
  ClientState state;

 private:
  // The ball leaves against the bat's up axis.
  void Hit(float bearing, float elevation, float force) {
    state.hit = fmt::format("{}_0_1_6.8_0_0_-1_{}_{}_0_{}", ++state.hits, 90 + elevation, bearing, force);
    Tell(3);
  }

  Sending sending_;
  Random luck_{7};
};

}  // namespace wickora

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "headset/scripted_client.h"
#include "support/udp_flood.h"

// The links shake hands, pair and then hear every message while 200 strangers flood them, at a rate a busy network
// might carry and as fast as this machine can send. The game runs at its real pace, so that each frame sees as much
// of the flood as a player's would.
namespace wickora {
namespace {

using std::chrono::steady_clock;

constexpr int kStrangers = 200;
constexpr float kPairingSeconds = 2;
constexpr int kFramesBetweenCalls = Driver::kFramesPerSecond * 3 / 10;
// A message once paired may wait this long for the port's thread on a busy machine, but must not be lost.
constexpr float kHeardWithinSeconds = 0.25f;
// What a stock kernel gives a socket at most, whatever the game asks, so that the flood meets a player's buffer
// rather than this machine's.
constexpr int kStockReceiveBufferBytes = 212'992;

Options FloodedGame(Options options) {
  options.receive_buffer_bytes = kStockReceiveBufferBytes;
  return options;
}

// A sanitized game reads several times slower than the system sends, so only a plain build can keep up with a flood
// at full speed.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Datagrams a second from all the strangers together; 0 is as fast as they can be sent.
class StrangersFlood : public testing::TestWithParam<double> {
 protected:
  // Every flood ends by itself, well after the test.
  std::unique_ptr<UdpFlood> Flood(int port) {
    return std::make_unique<UdpFlood>(FloodOptions{.to = LoopbackAddress(1),
                                                   .port = port,
                                                   .from = FloodSources(LoopbackAddress(10), kStrangers),
                                                   .rate = GetParam(),
                                                   .count = 20'000'000,
                                                   .seconds = 10});
  }

  // One frame, then a wait for the next sixtieth of a second.
  void Step(Driver& game) {
    game.Step();
    next_frame_ += std::chrono::microseconds(1'000'000 / Driver::kFramesPerSecond);
    std::this_thread::sleep_until(next_frame_);
  }

  // The seconds of real play that it takes, or a failure past `seconds`.
  float SecondsUntil(Driver& game, const std::function<bool()>& holds, float seconds = kPairingSeconds) {
    for (int frame = 0; frame <= seconds * Driver::kFramesPerSecond; ++frame) {
      if (holds()) return static_cast<float>(frame) / Driver::kFramesPerSecond;
      Step(game);
    }
    ADD_FAILURE() << "not within " << seconds << " s";
    return seconds;
  }

  // What a device does on a network that may lose a datagram: until it is answered it calls again every 0.3 s, as the
  // game repeats its own answer. Until a link knows its peer, a full buffer drops a call as readily as a stranger's.
  float SecondsUntilAnswered(Driver& game, UdpPeer& device, std::string_view call,
                             const std::function<bool()>& answered) {
    int frame = 0;
    return SecondsUntil(game, [&] {
      if (frame++ % kFramesBetweenCalls == 0) device.Send(call);
      return answered();
    });
  }

  // A second of the flood before anyone speaks, so that the queues are as full as they get.
  void LetTheFloodBuild(Driver& game) {
    for (int frame = 0; frame < Driver::kFramesPerSecond; ++frame) Step(game);
  }

 private:
  steady_clock::time_point next_frame_ = steady_clock::now();
};

bool HasHeard(UdpPeer& peer, const std::string& message) { return std::ranges::count(peer.Received(), message) > 0; }

// The settings, which stream only to a client that has confirmed.
bool HasHeardSettings(UdpPeer& peer) {
  return std::ranges::any_of(peer.Received(), [](const std::string& message) { return message.starts_with("MD/"); });
}

TEST_P(StrangersFlood, TheMirrorConfirmsItsClientAndFollowsEveryScore) {
  ScriptedClient client(ScriptedClient::Sending::Once, FloodedGame(LinkedGame(Edition::Mirror)));
  client.StartLink();
  const auto flood = Flood(kServerPort);
  LetTheFloodBuild(client.game);

  const float asked =
      SecondsUntilAnswered(client.game, client.peer, "SC", [&] { return HasHeard(client.peer, "Success"); });
  const float confirmed =
      SecondsUntilAnswered(client.game, client.peer, "Successfull", [&] { return HasHeardSettings(client.peer); });
  EXPECT_LE(asked + confirmed, kPairingSeconds);
  EXPECT_EQ(client.game.TextOf("OculusConnectionText_"), "Connected");

  client.StartGame(99);
  for (client.state.runs = 1; client.state.runs <= 30; ++client.state.runs) {
    client.peer.Send(client.state.Message());
    const std::string score = fmt::format("{}-0", client.state.runs);
    SecondsUntil(
        client.game, [&] { return client.game.TextOf("TotalScore_") == score; }, kHeardWithinSeconds);
  }
  EXPECT_TRUE(flood->sent() > 0 && !flood->finished());
}

TEST_P(StrangersFlood, TheTvConfirmsEachHandshakeAndHearsTheDisconnect) {
  TestGame game{FloodedGame(LinkedGame(Edition::Tv))};
  UdpPeer client{2, kServerPort};
  game.Step(2);
  const auto flood = Flood(kServerPort);
  LetTheFloodBuild(game);

  for (int round = 0; round < 3; ++round) {
    const float asked = SecondsUntilAnswered(game, client, "SC", [&] { return HasHeard(client, "Success"); });
    const float confirmed = SecondsUntilAnswered(game, client, "Successfull", [&] { return HasHeardSettings(client); });
    EXPECT_LE(asked + confirmed, kPairingSeconds) << round;
    EXPECT_TRUE(game.CanPress("ForwardBtn_")) << round;
    client.Send("Disconnect");
    Step(game);
    Step(game);
    EXPECT_FALSE(game.CanPress("ForwardBtn_")) << round;
  }
}

TEST_P(StrangersFlood, TheCompanionAndTheBatPairAndTheCompanionIsObeyed) {
  Options options{.edition = Edition::Headset, .scene = "HTCMainMenu"};
  options.config.address = LoopbackAddress(1);
  options.config.broadcast = LoopbackAddress(9);
  TestGame game(FloodedGame(options));
  UdpPeer companion{2, 2003}, bat{4, 9000};
  game.Step();
  const auto companion_flood = Flood(2003), bat_flood = Flood(9000);
  LetTheFloodBuild(game);

  EXPECT_LE(SecondsUntilAnswered(game, companion, "Bailmate", [&] { return HasHeard(companion, "ConnectIT"); }),
            kPairingSeconds);
  EXPECT_LE(SecondsUntilAnswered(game, bat, "Wickora bat", [&] { return HasHeard(bat, "Acknowledge"); }),
            kPairingSeconds);
  EXPECT_EQ(game.TextOf("ConnectStatusText_"), "CONNECTED");

  for (int command = 0; command < 30; ++command) {
    const int overs = 1 + command % 5;
    companion.Send(fmt::format("Data/{}/1/5/0/1/1", overs));
    SecondsUntil(
        game, [&] { return game.settings().GetInt("TotalOvers") == overs; }, kHeardWithinSeconds);
  }
}

INSTANTIATE_TEST_SUITE_P(FiveAFrameAndFlatOut, StrangersFlood,
                         testing::ValuesIn(kSanitized ? std::vector{300.0} : std::vector{300.0, 0.0}),
                         [](const testing::TestParamInfo<double>& rate) {
                           return rate.param > 0 ? std::string("FiveAFrame") : std::string("FlatOut");
                         });

}  // namespace
}  // namespace wickora

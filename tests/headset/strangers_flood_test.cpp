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
// A message once paired may wait this long for the port's thread on a busy machine, but must not be lost.
constexpr float kHeardWithinSeconds = 0.25f;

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

  // A second of the flood before anyone speaks, so that the queues are as full as they get.
  void LetTheFloodBuild(Driver& game) {
    for (int frame = 0; frame < Driver::kFramesPerSecond; ++frame) Step(game);
  }

 private:
  steady_clock::time_point next_frame_ = steady_clock::now();
};

bool HasHeard(UdpPeer& peer, const std::string& message) { return std::ranges::count(peer.Received(), message) > 0; }

TEST_P(StrangersFlood, TheMirrorConfirmsItsClientAndFollowsEveryScore) {
  ScriptedClient client;
  client.StartLink();
  const auto flood = Flood(kServerPort);
  LetTheFloodBuild(client.game);

  client.peer.Send("SC");
  const float asked = SecondsUntil(client.game, [&] { return HasHeard(client.peer, "Success"); });
  client.peer.Send("Successfull");
  const float confirmed =
      SecondsUntil(client.game, [&] { return client.game.TextOf("OculusConnectionText_") == "Connected"; });
  EXPECT_LE(asked + confirmed, kPairingSeconds);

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
  TestGame game{LinkedGame(Edition::Tv)};
  UdpPeer client{2, kServerPort};
  game.Step(2);
  const auto flood = Flood(kServerPort);
  LetTheFloodBuild(game);

  for (int round = 0; round < 3; ++round) {
    client.Send("SC");
    const float asked = SecondsUntil(game, [&] { return HasHeard(client, "Success"); });
    client.Send("Successfull");
    const float confirmed = SecondsUntil(game, [&] { return game.CanPress("ForwardBtn_"); });
    EXPECT_LE(asked + confirmed, kPairingSeconds) << round;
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
  TestGame game(options);
  UdpPeer companion{2, 2003}, bat{4, 9000};
  game.Step();
  const auto companion_flood = Flood(2003), bat_flood = Flood(9000);
  LetTheFloodBuild(game);

  companion.Send("Bailmate");
  bat.Send("Wickora bat");
  EXPECT_LE(SecondsUntil(game, [&] { return HasHeard(companion, "ConnectIT"); }), kPairingSeconds);
  EXPECT_LE(SecondsUntil(game, [&] { return HasHeard(bat, "Acknowledge"); }), kPairingSeconds);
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

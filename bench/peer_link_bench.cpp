// How the two-device link and the game's frame bear the fastest flood that one machine sends: small datagrams, or the
// largest, from twenty strangers as fast as sendmmsg goes, at the host's port and at the guest's. The frames keep to
// the wall clock, 60 a second, the two devices' half a frame apart; the figures are milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "driver/driver.h"
#include "duel/lobby.h"
#include "platform/net/peer_link.h"
#include "support/loopback.h"
#include "support/udp_flood.h"

namespace wickora {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kPort = 7777;
constexpr int kHostDevice = 1, kGuestDevice = 2, kFirstStranger = 10;
constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr double kSecondsMeasured = 5;

double MillisecondsSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

// Sets the counters p50, p99 and max of `milliseconds`, and how many datagrams a second each flood sent.
void Report(benchmark::State& state, std::vector<double> milliseconds,
            const std::vector<std::unique_ptr<UdpFlood>>& floods) {
  for (std::size_t i = 0; i < floods.size(); ++i) {
    state.counters[i == 0 ? "at_host_per_s" : "at_guest_per_s"] =
        static_cast<double>(floods[i]->sent()) / kSecondsMeasured;
  }
  std::ranges::sort(milliseconds);
  const auto at = [&](double share) {
    return milliseconds[static_cast<std::size_t>(share * (milliseconds.size() - 1))];
  };
  state.counters["p50_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = milliseconds.back();
}

// Half a frame of the wall clock at a time.
class HalfFrames {
 public:
  void Wait() {
    next_ += std::chrono::microseconds(1'000'000 / Driver::kFramesPerSecond / 2);
    std::this_thread::sleep_until(next_);
  }

 private:
  WallClock::time_point next_ = WallClock::now();
};

std::vector<std::unique_ptr<UdpFlood>> FloodBoth(int guest_port, std::size_t size) {
  std::vector<std::unique_ptr<UdpFlood>> floods;
  for (const auto& [device, port, first] :
       {std::tuple{kHostDevice, kPort, kFirstStranger}, std::tuple{kGuestDevice, guest_port, kFirstStranger + 20}}) {
    floods.push_back(std::make_unique<UdpFlood>(FloodOptions{.to = LoopbackAddress(device),
                                                             .port = port,
                                                             .from = FloodSources(LoopbackAddress(first), 20),
                                                             .size = size,
                                                             .count = 1'000'000'000,
                                                             .seconds = kSecondsMeasured + 1}));
  }
  return floods;
}

// The link's own work in the host's frame, a message each way in every frame.
void LinkPollUnderFastestFlood(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    Engine host{{.address = LoopbackAddress(kHostDevice)}};
    Engine guest{{.address = LoopbackAddress(kGuestDevice)}};
    PeerLink host_link(host, kPort);
    PeerLink guest_link(guest, LoopbackAddress(kHostDevice), kPort);
    HalfFrames clock;
    const auto frame = [&](Engine& engine, PeerLink& link) {
      engine.Advance(static_cast<float>(kFrameSeconds));
      link.Send("a message of about the length of a ball's events");
      const WallClock::time_point start = WallClock::now();
      benchmark::DoNotOptimize(link.Poll());
      clock.Wait();
      return MillisecondsSince(start);
    };
    while (host_link.state() != PeerLink::State::Paired || guest_link.state() != PeerLink::State::Paired) {
      frame(host, host_link);
      frame(guest, guest_link);
    }
    const auto floods = FloodBoth(guest_link.port(), size);
    std::vector<double> host_polls;
    for (int i = 0; i < kSecondsMeasured * Driver::kFramesPerSecond; ++i) {
      const WallClock::time_point start = WallClock::now();
      host.Advance(static_cast<float>(kFrameSeconds));
      benchmark::DoNotOptimize(host_link.Poll());
      host_polls.push_back(MillisecondsSince(start));
      clock.Wait();
      frame(guest, guest_link);
    }
    if (host_link.state() != PeerLink::State::Paired) state.SkipWithError("the link was lost");
    Report(state, host_polls, floods);
  }
}
BENCHMARK(LinkPollUnderFastestFlood)->Arg(16)->Arg(65'507)->Iterations(1)->Unit(benchmark::kMillisecond);

Options DeviceAt(int device) {
  Options options{.scene = "GamePlay"};
  options.config.address = LoopbackAddress(device);
  options.config.broadcast = LoopbackAddress(3);
  return options;
}

// The host's whole undrawn frame in a two-device match, while the bowler bowls and the batsman swings at each ball.
void TwoDeviceFrameUnderFastestFlood(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    Driver host(DeviceAt(kHostDevice));
    Driver guest(DeviceAt(kGuestDevice));
    const auto both = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        host.Step();
        guest.Step();
      }
    };
    both(2);
    for (Driver* game : {&host, &guest}) game->Press("MultiplayerButtonFunc");
    both(2);
    host.Press("HostBtn");
    guest.Press("HostAddress");
    guest.Type(LoopbackAddress(kHostDevice));
    both(1);
    guest.Press("JoinBtn");
    for (int frames = 0; host.scene() != "Batting" || !host.TextOf("TotalScore_"); frames += 6) {
      if (frames > 60 * Driver::kFramesPerSecond) return state.SkipWithError("the match did not start");
      for (const char* button : {"ReadyBtn", "SelectOvers", "BatOrBowlFunc0", "SkiptossScene", "skipBtn_"}) {
        for (Driver* game : {&host, &guest}) {
          if (game->CanPress(button)) game->Press(button);
        }
      }
      both(6);
    }

    const PeerLink* guest_link = guest.engine().scene().Find<LobbyManager>()->link();
    const auto floods = FloodBoth(guest_link->port(), size);
    HalfFrames clock;
    std::vector<double> host_frames;
    int frames_with_a_ball = 0;
    for (int i = 0; i < kSecondsMeasured * Driver::kFramesPerSecond; ++i) {
      for (Driver* game : {&host, &guest}) {
        if (game->CanPress("ReadyBtn_")) game->Press("ReadyBtn_");
        if (game->Ball() && i % 20 == 0) game->Swipe({640, 300}, {700, 300}, 1);
      }
      frames_with_a_ball += host.Ball().has_value();
      const WallClock::time_point start = WallClock::now();
      host.Step();
      host_frames.push_back(MillisecondsSince(start));
      clock.Wait();
      guest.Step();
      clock.Wait();
    }
    if (host.Shows("CONNECTION LOST") || guest.Shows("CONNECTION LOST")) state.SkipWithError("the link was lost");
    state.counters["frames_with_a_ball"] = frames_with_a_ball;
    Report(state, host_frames, floods);
  }
}
BENCHMARK(TwoDeviceFrameUnderFastestFlood)->Arg(16)->Arg(65'507)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wickora

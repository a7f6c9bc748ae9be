#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "driver/driver.h"
#include "platform/net/network.h"
#include "support/udp_flood.h"

// The frame's share of the network while strangers flood the game's ports as fast as one host can send: 200 addresses,
// small datagrams or the largest. Each runs a few seconds at the game's own pace, so that a frame meets as much of the
// flood as it would in play. Its own corner of loopback keeps it apart from the tests.
namespace wickora {
namespace {

using std::chrono::steady_clock;

constexpr char kGame[] = "127.20.0.1";
constexpr char kPeer[] = "127.20.0.2";
constexpr char kFirstStranger[] = "127.20.1.10";
constexpr int kStrangers = 200;
constexpr int kFrames = 300;
constexpr int kClientPort = 9000, kCompanionPort = 2003;

class FrameTimes {
 public:
  void Add(steady_clock::duration spent) {
    milliseconds_.push_back(std::chrono::duration<double, std::milli>(spent).count());
  }

  double Percentile(double share) {
    std::ranges::sort(milliseconds_);
    return milliseconds_.at(static_cast<std::size_t>(share * static_cast<double>(milliseconds_.size() - 1)));
  }

 private:
  std::vector<double> milliseconds_;
};

// Waits for the next sixtieth of a second.
class Pace {
 public:
  void Wait() {
    next_ += std::chrono::microseconds(1'000'000 / Driver::kFramesPerSecond);
    std::this_thread::sleep_until(next_);
  }

 private:
  steady_clock::time_point next_ = steady_clock::now();
};

// Bounded like every flood: it ends after the run, or sooner by count. Of no bytes, there is no flood.
std::unique_ptr<UdpFlood> Flood(int port, std::size_t bytes) {
  if (bytes == 0) return nullptr;
  return std::make_unique<UdpFlood>(FloodOptions{.to = kGame,
                                                 .port = port,
                                                 .from = FloodSources(kFirstStranger, kStrangers),
                                                 .size = bytes,
                                                 .count = 50'000'000,
                                                 .seconds = 1.5 * kFrames / Driver::kFramesPerSecond + 2});
}

void Report(benchmark::State& state, FrameTimes& times, const std::vector<UdpFlood*>& floods, double seconds) {
  state.counters["p50_ms"] = times.Percentile(0.5);
  state.counters["p99_ms"] = times.Percentile(0.99);
  state.counters["max_ms"] = times.Percentile(1);
  double sent = 0;
  for (const UdpFlood* flood : floods) sent += flood ? static_cast<double>(flood->sent()) : 0;
  state.counters["flood_per_s"] = sent / seconds;
}

// The three listeners of the headset edition's links, two on one port, under a flood of both ports, each served as
// a paired link serves it every frame: its peer's datagram taken, every stranger's passed over. Which is the work the
// network asks of a frame, alone.
void ListenersServeAFrame(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  Engine engine({.address = kGame});
  Engine peer_device({.address = kPeer});
  Network& network = engine.Shared<Network>();
  std::unique_ptr<UdpListener> listeners[] = {network.Listen(kClientPort), network.Listen(kClientPort),
                                              network.Listen(kCompanionPort)};
  for (const auto& listener : listeners) listener->SetPeer(kPeer);
  const long drops_before = KernelDrops(kGame, kClientPort) + KernelDrops(kGame, kCompanionPort);
  const auto client_flood = Flood(kClientPort, bytes), companion_flood = Flood(kCompanionPort, bytes);

  FrameTimes times;
  int peer_sent = 0, peer_heard = 0;
  const steady_clock::time_point start = steady_clock::now();
  for (auto _ : state) {
    Pace pace;
    for (int frame = 0; frame < kFrames; ++frame) {
      peer_device.Shared<Network>().Send(kGame, kClientPort, fmt::format("score {}", frame));
      ++peer_sent;
      const steady_clock::time_point begun = steady_clock::now();
      for (const auto& listener : listeners) {
        listener->Serve([&](const Datagram& datagram) {
          if (datagram.sender != kPeer) return false;
          peer_heard += 1;
          return true;
        });
      }
      times.Add(steady_clock::now() - begun);
      pace.Wait();
    }
  }
  Report(state, times, {client_flood.get(), companion_flood.get()},
         std::chrono::duration<double>(steady_clock::now() - start).count());
  // The last scores may still be on their way.
  for (int frame = 0; frame < 10; ++frame) {
    for (const auto& listener : listeners) {
      listener->Serve([&](const Datagram& datagram) { return datagram.sender == kPeer && ++peer_heard > 0; });
    }
  }
  // Both listeners on the client's port hear each score.
  state.counters["peer_lost"] = 2 * peer_sent - peer_heard;
  state.counters["kernel_drops"] =
      static_cast<double>(KernelDrops(kGame, kClientPort) + KernelDrops(kGame, kCompanionPort) - drops_before);
}
BENCHMARK(ListenersServeAFrame)
    ->Arg(0)
    ->Arg(16)
    ->Arg(65'507)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Frames of a real scene at the game's pace, with the given ports flooded.
void MeasureFrames(benchmark::State& state, Driver& game, std::initializer_list<int> ports) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  std::vector<std::unique_ptr<UdpFlood>> floods;
  for (const int port : ports) floods.push_back(Flood(port, bytes));
  FrameTimes times;
  const steady_clock::time_point start = steady_clock::now();
  for (auto _ : state) {
    Pace pace;
    for (int frame = 0; frame < kFrames; ++frame) {
      const steady_clock::time_point begun = steady_clock::now();
      game.Step();
      times.Add(steady_clock::now() - begun);
      pace.Wait();
    }
  }
  std::vector<UdpFlood*> senders;
  for (const auto& flood : floods) senders.push_back(flood.get());
  Report(state, times, senders, std::chrono::duration<double>(steady_clock::now() - start).count());
}

Options LinkedGame(Edition edition, std::string scene) {
  Options options{.edition = edition, .scene = std::move(scene)};
  options.config.address = kGame;
  options.config.broadcast = "127.20.0.9";
  return options;
}

// The headset edition's menu, its companion and bat links listening.
void HeadsetMenuFrames(benchmark::State& state) {
  Driver game(LinkedGame(Edition::Headset, "HTCMainMenu"));
  game.Step(2);
  MeasureFrames(state, game, {kClientPort, kCompanionPort});
}
BENCHMARK(HeadsetMenuFrames)->Arg(0)->Arg(16)->Arg(65'507)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The mirror's menu with its link to a headset client confirmed, streaming the settings.
void MirrorMenuFrames(benchmark::State& state) {
  Driver game(LinkedGame(Edition::Mirror, "GamePlay"));
  Engine client({.address = kPeer});
  game.Wait(1.1f);
  for (const Key key : {Key::Right, Key::Right, Key::Right, Key::Return, Key::Left}) {
    game.TapKey(key);
    game.Step(2);
  }
  for (const char* message : {"SC", "Successfull"}) {
    client.Shared<Network>().Send(kGame, kClientPort, message);
    game.Step();
  }
  if (game.TextOf("OculusConnectionText_") != "Connected") state.SkipWithError("the client is not connected");
  MeasureFrames(state, game, {kClientPort});
}
BENCHMARK(MirrorMenuFrames)->Arg(0)->Arg(16)->Arg(65'507)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The phone's online panel, its token link hearing the token peer.
void OnlinePanelFrames(benchmark::State& state) {
  Options options = LinkedGame(Edition::Phone, "GamePlay");
  options.config.token_peer = kPeer;
  Driver game(options);
  game.Step(5);
  game.Press("Online");
  MeasureFrames(state, game, {options.config.token_listen_port});
}
BENCHMARK(OnlinePanelFrames)->Arg(0)->Arg(16)->Arg(65'507)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wickora

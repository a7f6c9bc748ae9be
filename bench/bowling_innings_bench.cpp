#include <benchmark/benchmark.h>

#include "driver/scripted_bowler.h"

namespace wickora {
namespace {

// A whole ten-over innings in the field, undrawn, including the scripted bowler's own looking.
void BowlingInningsUndrawn(benchmark::State& state) {
  double played_seconds = 0;
  for (auto _ : state) {
    ScriptedBowler player({});
    Random whim(1);
    while (player.AwaitBall()) player.Bowl(VariedBall(whim));
    played_seconds += player.game().engine().real_time();
  }
  state.counters["times_real_time"] = benchmark::Counter(played_seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BowlingInningsUndrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wickora

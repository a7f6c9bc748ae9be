#include <benchmark/benchmark.h>

#include <stdexcept>

#include "core/scene_names.h"
#include "driver/driver.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen.h"
#include "platform/ui/ui.h"

namespace wickora {
namespace {

// Skips every opening scene and bowls every ball until something holds.
void BowlUntil(Driver& game, const std::function<bool()>& holds) {
  const auto play_on = [&] {
    for (const char* button : {"SkipBtn", "BowlBtn_"}) {
      if (game.CanPress(button)) game.Press(button);
    }
    return holds();
  };
  if (!game.StepUntil(play_on, 120)) throw std::runtime_error("the moment to be drawn never came");
}

void PlayToDelivery(Driver& game) {
  BowlUntil(game, [&] { return game.Ball() && game.Ball()->bounces > 0; });
}

void PlayToStruckBall(Driver& game) {
  BowlUntil(game, [&] { return game.Ball() && game.Ball()->struck; });
  game.Wait(0.8f);
}

void StayInMenu(Driver& game) { game.Wait(1); }

// The fielding side well on its way out, the busiest of the match's views.
void WatchFieldersComeOut(Driver& game) {
  const auto showing = [&] {
    const Object* camera = game.engine().scene().Find("FieldersComeOutCamera");
    return camera && camera->Get<Camera>()->live();
  };
  if (!game.StepUntil(showing)) throw std::runtime_error("the fielders never came out");
  game.Wait(6);
}

// One moment of a real scene with its interface, drawn again and again at 1280x720. The CPU time is that of all the
// process's threads, so on a software renderer it shows the cost even when the machine is busy.
void Drawing(benchmark::State& state, const char* scene, void (*reach_moment)(Driver&)) {
  Driver game({.scene = scene});
  reach_moment(game);
  Offscreen screen(1280, 720);
  screen.renderer().smooth_edges = state.range(0) != 0;
  const auto draw = [&] { screen.DrawUnseen(game.engine().scene(), game.engine().Shared<Ui>().Draw()); };
  draw();
  for (auto _ : state) draw();
  state.counters["pictures"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["triangles"] = screen.renderer().counts().triangles;
  state.counters["draw_calls"] = screen.renderer().counts().calls;
}

void WithAndWithoutSmoothing(benchmark::internal::Benchmark* run) {
  run->ArgName("smooth")->Arg(1)->Arg(0)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Drawing, PlayView, scene_names::kBowling, PlayToDelivery)->Apply(WithAndWithoutSmoothing);
BENCHMARK_CAPTURE(Drawing, BallFollowView, scene_names::kBowling, PlayToStruckBall)->Apply(WithAndWithoutSmoothing);
BENCHMARK_CAPTURE(Drawing, FieldersComeOut, scene_names::kBatting, WatchFieldersComeOut)
    ->Apply(WithAndWithoutSmoothing);
BENCHMARK_CAPTURE(Drawing, Menu, scene_names::kGamePlay, StayInMenu)->Apply(WithAndWithoutSmoothing);

}  // namespace
}  // namespace wickora

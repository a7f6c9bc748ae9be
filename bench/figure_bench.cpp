#include <benchmark/benchmark.h>

#include "art/figure.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

// One frame of a running batsman, with or without anyone asking where his bat is.
void FigureFrame(benchmark::State& state, bool posed) {
  Engine engine;
  const Figure figure = MakeFigure(engine.scene().Create("Batsman"), {Outfit::Batsman, "batsman"});
  figure.animator.Play("Run");
  for (auto _ : state) {
    figure.animator.Advance(1.f / 60);
    if (posed) benchmark::DoNotOptimize(figure.bat.position());
  }
  engine.scene().ForEach<MeshRenderer>([&state](const MeshRenderer& piece) {
    state.counters["triangles"] += piece.mesh->Get().indices.size() / 3;
    state.counters["middling"] += piece.middle_mesh->Get().indices.size() / 3;
    state.counters["distant"] += piece.simple_mesh->Get().indices.size() / 3;
  });
}
BENCHMARK_CAPTURE(FigureFrame, unposed, false);
BENCHMARK_CAPTURE(FigureFrame, posed, true);

}  // namespace
}  // namespace wickora

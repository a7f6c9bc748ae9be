/*
 * Checks trails, particles, world text and video without drawing a picture. Most tests advance the
 * engine, have the effect's dynamic mesh built directly and measure how far it reaches along x;
 * the video test reads the player's texture instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/dynamic_mesh.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/particles.h"
#include "platform/render/ribbons.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/ui/video_player.h"

namespace wickora {
namespace {

class RenderEffectsTest : public testing::Test {
 protected:
  // The span of x that the object's effect covers, seen from behind the origin.
  std::optional<Vec2> Span() {
    MeshBuilder builder;
    object_.Get<DynamicMesh>()->build(builder, {.position = {0, 0, -10}});
    const MeshData mesh = builder.Finish();
    // An effect with nothing to show yields no triangles, which the tests read as "gone".
    if (mesh.indices.empty()) return std::nullopt;
    const auto [left, right] = std::ranges::minmax(mesh.vertices, {}, [](const Vertex& v) { return v.position.x; });
    return Vec2(left.position.x, right.position.x);
  }

  Engine engine_;
  Object& object_ = engine_.scene().Create("effect");
};

TEST_F(RenderEffectsTest, ATrailCoversOnlyTheRecentPathAndCanBeCleared) {
  auto& trail = object_.Add<TrailRenderer>();
  trail.seconds = 0.5f;
  for (int frame = 0; frame < 100; ++frame) {
    object_.Move(kRight * 0.1f);
    engine_.Advance(0.02f);
  }
  // After 100 frames of 0.1 the object is at x = 10. The last 0.5 seconds are 25 frames of 0.02,
  // or 2.5 units, so the tail is at 7.5.
  EXPECT_NEAR(Span()->x, 7.5f, 0.15f);
  EXPECT_NEAR(Span()->y, 10, 0.05f);
  trail.Clear();
  EXPECT_FALSE(Span());
}

TEST_F(RenderEffectsTest, ABurstGoesForwardOnceAndAStreamForEver) {
  // A yaw of 90 turns forward to +x, the axis that is measured.
  object_.SetEuler({0, 90, 0}).Add<Particles>(ParticleStyle{.spread = 5, .least_speed = 4, .speed = 4});
  engine_.Advance(0.5f);
  EXPECT_NEAR(Span()->x, 1.8f, 0.1f);
  engine_.Advance(0.6f);
  EXPECT_FALSE(Span());

  Object& flame = engine_.scene().Create("flame");
  flame.Add<Particles>(ParticleStyle{.count = 10, .stream = true});
  engine_.Advance(7);
  MeshBuilder builder;
  flame.Get<DynamicMesh>()->build(builder, {});
  // Ten particles of four corners each, still there after 7 seconds.
  EXPECT_EQ(builder.Finish().vertices.size(), 40u);
}

TEST_F(RenderEffectsTest, TextInTheWorldFollowsItsWords) {
  auto& label = object_.Add<TextMesh>("1 RUN");
  engine_.Advance(0.02f);
  const float short_reach = Span()->y;
  label.text = "3 RUNS";
  // No frame passes between the new text and this build, so the words must be read when the mesh
  // is built.
  EXPECT_GT(Span()->y, short_reach + 0.2f);
}

TEST_F(RenderEffectsTest, AVideoLoopsInRealTimeAndStopsAtItsStart) {
  // Each image carries its frame number as its width, which lets the test tell which frame is
  // showing.
  auto& player = object_.Add<VideoPlayer>(Video{10, 10, [](int frame) { return Image{.width = frame}; }});
  engine_.SetTimeScale(0);
  player.Play();
  engine_.Advance(1.35f);
  // 1.35 seconds at 10 frames a second is frame 13, and a loop of 10 frames makes that 3. The time
  // scale of 0 must not hold it back.
  EXPECT_EQ(player.texture->image.Get().width, 3);
  player.Stop();
  engine_.Advance(0.5f);
  EXPECT_EQ(player.texture->image.Get().width, 0);
}

}  // namespace
}  // namespace wickora

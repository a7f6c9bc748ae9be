#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "presentation/replay_player.h"
#include "presentation/replay_record.h"

namespace wickora {
namespace {

// A bowler who walks along z, one unit a step, and a ball, each with a double. The ball has its own player.
class ReplayTest : public testing::Test {
 protected:
  ReplayTest() {
    Wire(main_player, bowler);
    Wire(ball_player, ball);
    skip.links = {main_player};
    bowler.replay_Player = ball.replay_Player = main_player;
    bowler.FakeTransform = bowler_double;
    ball.FakeTransform = ball_double;
    Step(1);
  }

  Camera& AddCamera() { return scene.Create("Camera").SetActive(false).Add<Camera>(); }

  void Wire(ReplayPlayer& player, ReplayRecord& lead) {
    player.links = {cameras, lead, marker, [] { return true; }, [this] { ++hand_overs; }};
  }

  void Step(int steps) {
    for (int i = 0; i < steps; ++i) engine.Advance(kPhysicsStep);
  }

  void Record(int steps, int ball_from) {
    bowler.StartRecording();
    ball.StartRecording();
    for (int step = 1; step <= steps; ++step) {
      if (step == ball_from) scene.Create("Ball", {0, 1, 0}).SetTag("Ball");
      bowler.object().SetPosition({0, 0, step});
      Step(1);
    }
    bowler.StopRecording();
  }

  // At full speed, so that a step is a frame.
  void StartReplay() {
    main_player.StartReplay("");
    engine.SetTimeScale(1);
  }

  Engine engine;
  Scene& scene = engine.scene();
  std::array<Link<Camera>, 5> cameras{AddCamera(), AddCamera(), AddCamera(), AddCamera(), AddCamera()};
  Object& marker = scene.Create("Marker");
  Object& bowler_double = scene.Create("Bowler double");
  Object& ball_double = scene.Create("Ball double");
  ReplayRecord& bowler = scene.Create("Bowler").Add<ReplayRecord>(ReplayKind::Bowler);
  ReplayRecord& ball = scene.Create("Ball recorder").Add<ReplayRecord>(ReplayKind::Ball);
  ReplayPlayer& main_player = scene.Create("Player").Add<ReplayPlayer>();
  ReplayPlayer& ball_player = scene.Create("Ball player").Add<ReplayPlayer>();
  ReplayManager& skip = scene.Create("Skip").Add<ReplayManager>();
  int hand_overs = 0;
};

TEST_F(ReplayTest, ShowsTheLastFramesInStepAndHandsOverOnce) {
  Record(150, 60);
  StartReplay();
  Step(1);
  EXPECT_EQ(bowler_double.position().z, 51);
  Step(8);
  EXPECT_FALSE(ball_double.active());
  Step(1);
  EXPECT_EQ(bowler_double.position().z, 60);
  EXPECT_TRUE(ball_double.active());

  Step(300);
  EXPECT_EQ(bowler_double.position().z, 150);
  bowler.Reset();
  ball.Reset();
  Step(100);
  EXPECT_EQ(hand_overs, 1);
}

TEST_F(ReplayTest, ARunOutZoomsInThenEndsAndKeepsItsBall) {
  Record(100, 1);
  StartReplay();
  ball_player.StartReplay("RunOut");
  Step(85);
  EXPECT_FLOAT_EQ(engine.time_scale(), 0.6f);
  EXPECT_TRUE(cameras[ReplayPlayer::kLeftBoundaryView]->live());
  EXPECT_LT(cameras[ReplayPlayer::kLeftBoundaryView]->field_of_view, 25);

  Step(200);
  EXPECT_EQ(hand_overs, 1);
  EXPECT_FALSE(ball_double.active());
  engine.SetTimeScale(1);
  Step(5);
  EXPECT_EQ(engine.time_scale(), 1);
}

TEST_F(ReplayTest, SkippingEndsItAndItsSlowMotionDoesNotFollowIntoLivePlay) {
  Record(100, 1);
  StartReplay();
  Step(2);
  skip.SkipBtnFunc();
  Step(1);
  EXPECT_FALSE(main_player.replaying());
  skip.SkipBtnFunc();
  Step(60);
  EXPECT_EQ(hand_overs, 1);

  main_player.SlowDownTheSpeed();
  main_player.ExitReplay();
  engine.SetTimeScale(1);
  Step(100);
  EXPECT_EQ(engine.time_scale(), 1);
}

TEST_F(ReplayTest, ARecorderWithoutFramesIsSkipped) {
  Record(20, 1);
  ReplayRecord& latecomer = scene.Create("Keeper").Add<ReplayRecord>(ReplayKind::Keeper);
  main_player.Ekle(latecomer);
  StartReplay();
  Step(10);
  EXPECT_EQ(bowler_double.position().z, 10);
  EXPECT_EQ(engine.log().errors(), 0);
}

}  // namespace
}  // namespace wickora

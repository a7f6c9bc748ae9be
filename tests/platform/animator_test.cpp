#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/animation/keyed_clip.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

using testing::ElementsAre;

// Moves its one bone along x at one unit a second, and its root along z at two.
class Slide : public Clip {
 public:
  Slide(bool loop, std::vector<ClipEvent> marks) {
    length = 1;
    loops = loop;
    travels = true;
    events = std::move(marks);
  }
  void Sample(float time, std::span<Pose> bones) const override {
    ++samples;
    bones[0].position.x = time;
  }
  RootPose Root(float time) const override { return {.position = {0, 0, 2 * time}}; }

  mutable int samples = 0;
};

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    animator_.Bind("Mark", [this](int mark) { marks_.push_back(mark); });
  }

  std::shared_ptr<Slide> run_ = std::make_shared<Slide>(true, std::vector<ClipEvent>{{0, "Mark", 0}, {1, "Mark", 1}});
  StateMachineRef machine_ = std::make_shared<StateMachine>(
      std::vector<AnimationState>{{.name = "Idle"},
                                  {.name = "Run", .clip = run_, .fade = 0},
                                  {.name = "Pick",
                                   .clip = std::make_shared<Slide>(false, std::vector<ClipEvent>{{0.5f, "Mark", 5}}),
                                   .then = "Run",
                                   .busy = 0.8f,
                                   .in_place = true}},
      std::vector<Transition>{{"Stop", "Idle"},
                              {"Run", "Run"},
                              {"Pick", "Pick"},
                              {.trigger = "Exit", .to = "Idle", .when_busy = WhenBusy::Wait}});
  std::shared_ptr<Skeleton> skeleton_ = std::make_shared<Skeleton>(Skeleton{{-1}, {Pose{}}});
  Engine engine_;
  Object& body_ = engine_.scene().Create("body");
  Animator& animator_ = body_.Add<Animator>(machine_, skeleton_);
  std::vector<int> marks_;
};

TEST_F(AnimatorTest, EveryEventFiresOnceHoweverLongTheStep) {
  animator_.Fire("Pick");
  animator_.Advance(2.5f);
  EXPECT_THAT(marks_, ElementsAre(5, 0, 1, 0));
  EXPECT_TRUE(animator_.IsIn("Run"));
  EXPECT_FLOAT_EQ(animator_.state_time(), 0.5f);
}

TEST_F(AnimatorTest, RepeatsCollapseAndATriggerThatIsNotTakenDoesNotLinger) {
  for (int frame = 0; frame < 6; ++frame) {
    for (const char* trigger : {"Pick", "Stop", "Unknown"}) animator_.Fire(trigger);
    animator_.Advance(0.1f);
  }
  animator_.Advance(0.6f);
  EXPECT_TRUE(animator_.IsIn("Run"));
  EXPECT_THAT(marks_, ElementsAre(5, 0));
}

TEST_F(AnimatorTest, AWaitingTriggerIsTakenWhenTheStateIsFreeUnlessReset) {
  animator_.Fire("Pick");
  animator_.Fire("Exit");
  animator_.Advance(0.7f);
  EXPECT_TRUE(animator_.IsIn("Pick"));
  animator_.Advance(0.15f);
  EXPECT_TRUE(animator_.IsIn("Idle"));

  animator_.Fire("Pick");
  animator_.Fire("Exit");
  animator_.speed = 3;
  animator_.Reset();
  EXPECT_EQ(animator_.speed, 1);
  animator_.Play("Run");
  animator_.Advance(0.5f);
  EXPECT_TRUE(animator_.IsIn("Run"));
}

TEST_F(AnimatorTest, RootMotionFollowsHeadingScaleAndSpeedAndStandsWithTime) {
  body_.SetLocalEuler({0, 90, 0}).SetLocalScale({-1.5f, 1.5f, 1.5f});
  animator_.Fire("Run");
  animator_.speed = 2;
  engine_.Advance(1.25f);
  engine_.SetTimeScale(0);
  engine_.Advance(1);
  EXPECT_NEAR(body_.position().x, 1.25f * 2 * 2 * 1.5f, 1e-3f);
  EXPECT_EQ(run_->samples, 0) << "nobody asked for the pose";
}

TEST_F(AnimatorTest, ADoubleGivenThePlaybackTakesTheSamePoseInMidFade) {
  Object& twin = engine_.scene().Create("twin");
  Animator& twin_animator = twin.Add<Animator>(machine_, skeleton_);
  Object& socket = twin.CreateChild("socket");
  twin_animator.Attach(socket, 0);
  animator_.Play("Run", 0.5f);
  animator_.Fire("Pick");
  animator_.Advance(0.075f);
  twin_animator.SetPlayback(animator_.playback());
  EXPECT_NEAR(socket.position().x, (0.575f + 0.075f) / 2, 1e-4f);
}

TEST_F(AnimatorTest, DrivesPlainObjectsThroughTheirKeys) {
  Object& bail = engine_.scene().Create("bail", {0, 1, 0});
  const auto fall = MakeClip({.tracks = {{{0, {0, 1, 0}}, {0.5f, {0, 2, 1}}, {1, {0, 0, 2}, {0, 90, 0}}}}});
  Animator& animator = bail.Add<Animator>(std::make_shared<StateMachine>(
      std::vector<AnimationState>{{.name = "Still"}, {.name = "Fall", .clip = fall, .fade = 0}},
      std::vector<Transition>{{"Bold", "Fall"}}));
  animator.Drive(bail);
  animator.Fire("Bold");
  engine_.Advance(0.5f);
  EXPECT_NEAR(bail.position().y, 2, 1e-3f);
  engine_.Advance(2);
  EXPECT_EQ(bail.position(), Vec3(0, 0, 2));
  EXPECT_NEAR(bail.euler().y, 90, 1e-3f);
}

}  // namespace
}  // namespace wickora

/*
 * Puts touches and key presses through three sets of batting controls and checks where the player
 * ends up. Each test builds a small scene in the callback given to TestGame, which fills the Refs
 * before the first input is sent. Input and stepping then alternate, and positions and flags are
 * read between them.
 */
#include <gtest/gtest.h>

#include "art/figure.h"
#include "batting/pre_shot_movement.h"
#include "batting/prototype_runner.h"
#include "scenes/batting_controls.h"
#include "support/test_game.h"

namespace wickora {
namespace {

TEST(BattingControlsTest, ADragStepsTheBatsmanSidewaysAsFarAsHisCreaseAllows) {
  Ref<Object> batsman;
  TestGame game([&](Scene& scene) { batsman = scene.Create("Batsman").Add<MovePlayerBeforeShot>().object(); });
  // The finger goes 25 across and 30 in y, so the drag is more upright than level and must not
  // move him at all.
  game.Swipe({600, 400}, {625, 370}, 1);
  EXPECT_EQ(batsman->position().x, 0);
  game.Swipe({600, 400}, {500, 400}, 4);
  EXPECT_LT(batsman->position().x, -0.2f);
  // A drag of 1100 asks for far more than the crease gives, so the result shows the limit: 0.99 to
  // 1.11 passes.
  game.Swipe({100, 400}, {1200, 400}, 50);
  EXPECT_NEAR(batsman->position().x, 1.05f, 0.06f);
}

TEST(BattingControlsTest, EachZoneOfTheSecondSchemeDoesOnlyItsOwnWork) {
  Ref<Object> batsman;
  Ref<TouchControls> scheme;
  TestGame game([&](Scene& scene) {
    batsman = scene.Create("Batsman");
    scheme = AddSecondScheme(theme::Screen(scene, "Screen"), *batsman, 0).controls;
    scheme->PlayerMovement_ = true;
  });
  // Yields true only if the flag is seen within 0.1 seconds. The comma then steps three more
  // frames and keeps the result true; a refused shot skips those steps.
  const auto shot_is_accepted = [&] {
    game.input().ReportTouch(1, TouchPhase::Began, {1000, 400});
    game.input().ReportTouch(1, TouchPhase::Moved, {1020, 360});
    game.input().ReportTouch(1, TouchPhase::Ended, {1020, 360});
    return game.StepUntil([&] { return scheme->SwipeDetected; }, 0.1f) && (game.Step(3), true);
  };
  game.Swipe({200, 400}, {260, 400});
  EXPECT_TRUE(scheme->AimsRight());
  EXPECT_EQ(batsman->position().x, 0);
  // Starting at x 700 instead of 200, a leftward drag moves him but must leave the aim to the
  // right.
  game.Swipe({700, 400}, {600, 400});
  EXPECT_TRUE(scheme->AimsRight());
  EXPECT_LT(batsman->position().x, 0);

  game.Wait(1);
  EXPECT_TRUE(shot_is_accepted() && scheme->Lofted_);
  // Half a second after a shot the next is refused, and half a second later one is taken, so the
  // refused try must not start the wait afresh.
  game.Wait(0.5f);
  EXPECT_FALSE(shot_is_accepted());
  game.Wait(0.5f);
  EXPECT_TRUE(shot_is_accepted());
}

TEST(BattingControlsTest, ThePrototypeRunnerShuttlesAndSpacePutsHimBack) {
  Ref<RunScript> runner;
  TestGame game([&](Scene& scene) {
    Object& body = scene.Create("Runner");
    Animator& animator = MakeFigure(body, {.moves = "batsman"}).animator;
    runner = body.Add<RunScript>();
    runner->links = {.anim_ = animator,
                     .BatsmanAnimator_ = animator,
                     .RightSideCreases_ = {Vec3(2, 0, 7), Vec3(2, 0, -7)},
                     .NonStrikerIdleTransform_ = {Pose{}, Pose{.position = {2, 0, -7}}}};
  });
  game.Step();
  // Run_ is cleared by the runner himself on arrival. He stops about one unit short of the creases
  // at 7 and -7.
  for (const float stop : {6.0f, -6.0f}) {
    runner->Run_ = true;
    ASSERT_TRUE(game.StepUntil([&] { return !runner->Run_; }, 4));
    EXPECT_NEAR(runner->object().position().z, stop, 0.2f);
  }
  game.TapKey(Key::Space);
  game.Step();
  // Exact, because he is put on the idle pose at -7, where the run alone had left him near -6.
  EXPECT_EQ(runner->object().position().z, -7);
}

}  // namespace
}  // namespace wickora

// The aids and spare controls that stand in no scene.
#include "art/theme.h"
#include "batting/pre_shot_movement.h"
#include "bowling/ball.h"
#include "bowling/ball_aids.h"
#include "bowling/ball_templates.h"
#include "bowling/marker_controls.h"
#include "platform/input/right_click.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/ribbons.h"
#include "platform/ui/touch_areas.h"
#include "presentation/camera_test_rig.h"
#include "support/test_game.h"

namespace wickora {
namespace {

// Half of a 1280 by 720 screen. A camera from AddCameraOn looks straight at its subject, so a
// touch here lands on it.
constexpr Vec2 kMiddleOfScreen{640, 360};

// Starts from an empty scene, to which each test adds just the aid it tries and what that aid
// needs. The ball templates are made without a judge.
class AidsTest : public testing::Test {
 public:
  // The one string serves as both name and tag. A trigger box notes what passes through it without
  // stopping it.
  Object& AddBox(std::string tag, Vec3 position, bool trigger = false) {
    Object& box = scene.Create(tag, position).SetTag(tag);
    box.Add<Collider>(BoxShape{Vec3(2)}, trigger);
    return box;
  }
  // Sends the ball along z at 40 a second, with a slight lift.
  Object& Send(const Template& ball, Vec3 from) {
    Object& sent = scene.Spawn(ball, from);
    sent.Get<Body>()->SetVelocity({0, 1, 40});
    return sent;
  }
  Camera& AddCameraOn(Vec3 subject) { return scene.Create("Camera", {0, 3, -10}).LookAt(subject).Add<Camera>(); }

  TestGame game{[](Scene&) {}};
  // Refers into game, so it must stay declared after it.
  Scene& scene = game.engine().scene();
  BallTemplates balls = MakeBallTemplates({});
};

TEST_F(AidsTest, OnlyAStruckBallIsNotedByTheSquaresAndTrailed) {
  auto& squares = scene.Create("Squares").Add<SquareCollisionManager>();
  // In 0.3 seconds a ball sent at 40 covers about 12 units, which takes it past the zones at 3 and
  // 8 but nowhere near the one at 60.
  for (const auto& [tag, z] : {std::pair{"PitchSquare", 3.f}, {"SmallSquare", 8.f}, {"LargeSquare", 60.f}}) {
    Object& zone = AddBox(tag, {0, 0, z}, /*trigger=*/true);
    zone.SetParent(&squares.object());
    zone.Add<CheckBallMovement>();
  }
  // The filter lets any ball through, so it cannot be what keeps the delivered ball from being
  // followed. Starting at kUp, off the ball's start, lets the test tell waiting from following.
  auto& trail = scene.Create("Trail", kUp).Add<CopyPositionOfBall>([](const Object&) { return true; });

  // The delivered ball has to go first, while the flags are still clear; after the struck ball
  // they could not show that it was ignored.
  Send(balls.delivered, Vec3(0));
  game.Wait(0.3f);
  EXPECT_FALSE(squares.pitchSquareCrossed);
  EXPECT_EQ(trail.object().position(), kUp);

  const Object& struck = Send(balls.struck, Vec3(0));
  game.Wait(0.3f);
  EXPECT_TRUE(squares.pitchSquareCrossed && squares.innerSquareCrossed);
  EXPECT_FALSE(squares.outerSquareCrossed);
  EXPECT_LT(Distance(trail.object(), struck), 1);
  trail.Reset();
  EXPECT_EQ(trail.object().position(), kUp);
}

TEST_F(AidsTest, TheRayShowsWhatLiesToItsRightWithinRange) {
  AddBox("Wickets", {20, 0, 0});
  auto& ray = scene.Create("Ray").Add<BallRayCast>();
  // The box stands 20 to the right, beyond a range of 10 and well within 100, so range alone
  // changes the answer.
  ray.range = 10;
  game.Step(2);
  EXPECT_EQ(ray.hitInfo, "");
  ray.range = 100;
  game.Step();
  EXPECT_EQ(ray.hitInfo, "Wickets");
  EXPECT_EQ(ray.object().Get<LineRenderer>()->points.size(), 2u);
}

TEST_F(AidsTest, AFingerCarriesTheMarkerOnlyIfItCameDownOnIt) {
  Object& marker = AddBox("Draggable", {0, 0, 2});
  marker.Add<DragOverTouch>().links = {.camera = AddCameraOn(marker.position())};
  // Comes down well to the left of the marker, which the camera holds in mid-screen, and then
  // moves as far as the drag that does carry it.
  game.Swipe({100, 360}, {1200, 20});
  EXPECT_EQ(marker.position(), Vec3(0, 0, 2));
  game.Swipe(kMiddleOfScreen, {1200, 0});
  // Exactly 1.7, because the limit and not the finger decides how far across the marker goes.
  EXPECT_EQ(marker.position().x, 1.7f);
  EXPECT_GT(marker.position().z, 5);
}

TEST_F(AidsTest, TheSpinnersDraggerStopsHalfWayWhileHisButtonIsLocked) {
  Canvas& screen = theme::Screen(scene, "Screen");
  Object& marker = scene.Create("Marker", ground::kMarkerStart);
  auto& dragger = theme::Add<DragArea>(screen, "Dragger", Inset()).object().Add<MarkerDraggerScript_>();
  dragger.links = {.marker = marker};
  dragger.SpinnerBtn_ = theme::PushButton(screen, "SpinnerBtn_", "SPIN", At(0, 0, 100, 50));
  // Locked comes first because the marker is not put back between passes: from the near limit, a
  // locked drag could no longer show a stop at 0.
  for (const bool unlocked : {false, true}) {
    dragger.SpinnerBtn_->interactable = unlocked;
    game.Swipe(kMiddleOfScreen, kMiddleOfScreen + Vec2(0, 200));
    EXPECT_EQ(marker.position().z, unlocked ? ground::kMarkerNearZ : 0);
  }
}

TEST_F(AidsTest, ATouchOnEitherHalfOfTheScreenMovesThatWay) {
  const Object& batsman = scene.Create("Batsman").Add<MovePlayerBeforeShot_>().object();
  // The finger does not travel, so only the half it rests on can move him. The second touch is
  // held three times as long, as it must first undo the step to the left.
  game.Swipe({100, 300}, {100, 300}, 10);
  EXPECT_LT(batsman.position().x, -0.2f);
  game.Swipe({900, 300}, {900, 300}, 30);
  EXPECT_GT(batsman.position().x, 0.2f);
}

TEST_F(AidsTest, TheTestRigShootsAtWhatIsClickedButNotTwiceInASecond) {
  Canvas& screen = theme::Screen(scene, "Screen");
  const Object& target = AddBox("Target", {10, 0, 30});
  Object& rig = scene.Create("Rig");
  rig.Add<CameraRotaionTesting>().links = {.camera = AddCameraOn(target.position()),
                                           .SpeedText_ = theme::Label(screen, "SpeedText_", "", At(0, 0, 100, 50)),
                                           .slider_ = theme::SliderBar(screen, "Slider", At(0, 60, 200, 40), 0.5f),
                                           .Ball_ = balls.delivered,
                                           .GeneratePoint_ = rig};
  // Both clicks fall within a few frames, well inside one second, so the second must send nothing.
  for (int click = 0; click < 2; ++click) {
    game.engine().Shared<RightClick>().position = kMiddleOfScreen;
    game.Step(2);
  }
  EXPECT_EQ(game.TextOf("SpeedText_"), "7");
  int shot = 0;
  // The target has a collider but is given no body, so the bodies counted here are the balls sent.
  scene.ForEach<Body>([&](Body& ball) {
    ++shot;
    // A dot product of unit vectors above 0.99 allows about 8 degrees of error. The target's
    // position serves as the direction because the rig stands at the origin.
    EXPECT_GT(glm::dot(Normalized(ball.velocity()), Normalized(target.position())), 0.99f);
  });
  EXPECT_EQ(shot, 1);
}

}  // namespace
}  // namespace wickora

/*
 * Checks four camera components by the position they give a plain object after a set time. The
 * fixture puts the camera at (0, 5, -20) in an otherwise empty scene; a test adds one component,
 * lets the game run and compares positions.
 */
#include "presentation/camera_rigs.h"

#include "support/test_game.h"

namespace wickora {
namespace {

class CameraRigsTest : public testing::Test {
 public:
  TestGame game{[](Scene&) {}};
  Scene& scene = game.engine().scene();
  Object& camera = scene.Create("Camera", {0, 5, -20});
};

TEST_F(CameraRigsTest, TheFollowCameraLeavesTheKeeperForTheNextBall) {
  scene.Create("Keeper", {0, 0, 19});
  auto& follow = camera.Add<CameraFollowPlayerTarget>();
  follow.offset = {0, 3, -6};
  game.Wait(2);
  // The goal is the keeper plus the offset: 19 - 6 = 13 along z.
  EXPECT_LT(glm::distance(camera.position(), Vec3(0, 3, 13)), 0.01f);

  scene.Create("Ball", {30, 0, 0}).SetTag("Ball");
  game.Wait(2);
  EXPECT_LT(glm::distance(camera.position(), Vec3(30, 3, -6)), 0.01f);
}

TEST_F(CameraRigsTest, TheChaseCoversItsShareOfTheWayInEachPhysicsStep) {
  auto& chase = camera.Add<SmoothCameraOrbit>();
  chase.target = scene.Create("Target", {0, 2, 3});
  game.Wait(0.2f);
  // Ten physics steps fit into 0.2 seconds, and each leaves nine tenths of the way: -20 * 0.349 is
  // about -6.97.
  EXPECT_NEAR(camera.position().z, -20 * std::pow(0.9f, 10), 0.01f);
}

TEST_F(CameraRigsTest, ThePushInWaitsAndStopsWhenCleared) {
  auto& push_in = camera.Add<SmoothCameraOrbit1BAT>();
  game.Wait(0.75f);
  EXPECT_EQ(camera.position().z, -20);
  game.Wait(0.1f);
  EXPECT_FLOAT_EQ(camera.position().z, 12);

  push_in.smoothRotation = false;
  camera.SetPosition(Vec3(0));
  game.Wait(1);
  EXPECT_EQ(camera.position().z, 0);
}

TEST_F(CameraRigsTest, TheOrbitGoesBackToItsPlaceWhenDisabled) {
  auto& orbit = camera.Add<RotateCameraArroundTarget>();
  orbit.links = {.target = scene.Create("Target")};
  game.Wait(0.45f);
  EXPECT_LT(glm::distance(camera.position(), Vec3(20, 5, 0)), 0.01f);
  orbit.SetEnabled(false);
  // No frame runs in between, so disabling itself must restore the position.
  EXPECT_EQ(camera.position(), Vec3(0, 5, -20));
}

}  // namespace
}  // namespace wickora

#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

// Small components that move a camera. The match code only enables, disables and retargets them.
//
// Rates given per physics step are spread evenly over the frames in between: a camera that moved only fifty times a
// second would judder against the smoothly drawn ball.
namespace wickora {

class Camera;

// The chase camera: settles behind and above its target, as the target faces.
class SmoothCameraOrbit : public Component {
 public:
  Ref<Object> target;
  float distance = 3;
  float height = 3;
  float damping = 5;  // Of the remaining way, a second.
  bool smoothRotation = true;
  float rotationDamping = 10;

  void OnLateFrame() override;
};

// The headset edition's chase camera.
class SmoothCameraOrbit2 final : public SmoothCameraOrbit {};

// The push-in: shortly after the run-up starts, moves forward to local z 12.
class SmoothCameraOrbit1BAT final : public Component {
 public:
  float damping = 5;           // Of the remaining way, a physics step.
  bool smoothRotation = true;  // Whether it acts at all.
  float time = 0;              // Since the run-up started.

  void OnLateFrame() override;
};

// Stays where it is and watches its target, by default the ball.
class SmmothCameraFollow final : public Component {
 public:
  Ref<Object> target;

  void OnLateFrame() override;
};

// A camera that keeps an offset from its target and looks at it.
class FollowCamera : public Component {
 public:
  Ref<Object> target;
  float smoothSpeed = 0.125f;  // Of the remaining way, a step.
  Vec3 offset{0};

 protected:
  void Follow(float fraction);
};

// Follows its target. Without one it takes the ball in play or a thrown ball, and until there is one, the keeper.
class CameraFollowPlayerTarget final : public FollowCamera {
 public:
  void OnLateFrame() override;

 private:
  Ref<Object> stand_in_;
};

// Follows the struck ball, a step each frame.
class CameraFollowPlayerTarget2 final : public FollowCamera {
 public:
  void OnLateFrame() override;
};

// Circles the point where its target stood at the start, and goes back to its place when disabled.
class RotateCameraArroundTarget final : public Component {
 public:
  struct Links {
    Link<Object> target;
  };
  Wiring<Links> links{this};

  float speedMod = 10;  // In 20 degrees a second.

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Vec3 point_{0};
  Pose initial_pose_;
};

// Spins about the vertical, as the menu's camera does.
class RotateArroundOwnAxis final : public Component {
 public:
  explicit RotateArroundOwnAxis(float degrees_per_second) : Speed_(degrees_per_second) {}

  float Speed_;

  void OnFrame() override;
};

// From a camera to what it shows, one unit deep, at a point of the screen given as a touch's position is.
Vec3 SightThrough(const Camera& camera, Vec2 point);

// Carries an object round a vertical axis through `centre`, turning it as it goes.
void OrbitAbout(Object& object, Vec3 centre, float degrees);

}  // namespace wickora

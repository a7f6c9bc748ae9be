/*
 * Moves cameras a little each frame: some chase or watch a target, others circle a point or turn
 * on the spot. The chasing rigs close a share of the remaining distance, mostly through
 * FrameFraction, so that their pace does not hang on the frame rate. A rig without a target either
 * looks for one in the scene or leaves the camera alone.
 */
#include "presentation/camera_rigs.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr float kPushInDelay = 0.8f;
constexpr float kPushInZ = 12;
constexpr float kOrbitDegreesPerSecond = 20;

// The share of the way to cover in this frame, for a rig that covers `per_step` of it in each physics step.
float FrameFraction(float per_step, float frame_time) {
  // What remains shrinks by the same factor in every step, hence the power. At 0.125 a step, a
  // frame two steps long covers 1 - 0.875 * 0.875, about 0.23, just as two frames of one step
  // would. The clamp keeps the base of the power from going negative.
  return 1 - std::pow(1 - Clamp01(per_step), frame_time / kPhysicsStep);
}

}  // namespace

void SmoothCameraOrbit::OnLateFrame() {
  if (!target) return;
  const Vec3 wanted = target->ToWorld({0, height, -distance});
  object().SetPosition(Lerp(object().position(), wanted, FrameFraction(damping * kPhysicsStep, frame_time())));

  // Worked out after the move, so that the camera aims from its new place.
  const Quat look = LookRotation(target->position() - object().position(), target->up());
  const float turn = smoothRotation ? FrameFraction(rotationDamping * kPhysicsStep, frame_time()) : 1;
  object().SetRotation(Slerp(object().rotation(), look, turn));
}

void SmoothCameraOrbit1BAT::OnLateFrame() {
  time += frame_time();
  if (!smoothRotation || time < kPushInDelay) return;
  Vec3 position = object().local_position();
  // The share is clamped to 1, so the default damping of 5 covers the whole way in a single frame
  // once the delay is over.
  position.z = LerpAngle(position.z, kPushInZ, FrameFraction(damping, frame_time()));
  object().SetLocalPosition(position);
}

void SmmothCameraFollow::OnLateFrame() {
  if (!target) target = scene().FindWithTag("Ball");
  if (target) object().LookAt(target->drawn_position());
}

void FollowCamera::Follow(float fraction) {
  const Vec3 subject = target->drawn_position();
  object().SetPosition(Lerp(object().position(), subject + offset, fraction)).LookAt(subject);
}

void CameraFollowPlayerTarget::OnLateFrame() {
  // The keeper is given up as soon as a ball appears, so the search goes on while he stands in. A
  // target set from outside differs from stand_in_ and is left alone.
  if (!target || target == stand_in_) {
    Object* ball = scene().FindWithTag("Ball");
    if (!ball) ball = scene().FindWithTag("FakeBall");
    stand_in_ = ball ? nullptr : scene().Find("Keeper");
    target = ball ? Ref<Object>(ball) : stand_in_;
  }
  if (target) Follow(FrameFraction(smoothSpeed, frame_time()));
}

void CameraFollowPlayerTarget2::OnLateFrame() {
  if (!target) target = scene().Find("Ball Played(Clone)");
  if (target) Follow(smoothSpeed);
}

// Saved at each enabling, so disabling returns the camera to where it last was enabled, not to its
// first place.
void RotateCameraArroundTarget::OnEnable() { initial_pose_ = object().pose(); }

void RotateCameraArroundTarget::OnStart() {
  point_ = links->target->position();
  object().LookAt(point_);
}

void RotateCameraArroundTarget::OnFrame() {
  OrbitAbout(object(), point_, -frame_time() * kOrbitDegreesPerSecond * speedMod);
}

void RotateCameraArroundTarget::OnDisable() { object().SetPose(initial_pose_); }

void RotateArroundOwnAxis::OnFrame() { OrbitAbout(object(), object().position(), Speed_ * frame_time()); }

Vec3 SightThrough(const Camera& camera, Vec2 point) {
  const Vec2 screen = camera.input().canvas_size();
  // Both axes are divided by the height, which keeps the picture's proportions and makes the field
  // of view a vertical one. On a 1920 by 1080 canvas the top right corner gives (1.78, 1) before
  // the lens is applied.
  const Vec2 across = (point * 2.0f - screen) / screen.y * std::tan(glm::radians(camera.field_of_view) / 2);
  return camera.object().rotation() * Vec3(across, 1);
}

void OrbitAbout(Object& object, Vec3 centre, float degrees) {
  const Quat turn = FromYaw(degrees);
  // Normalizing keeps rounding errors from building up in a rotation that is multiplied every
  // frame.
  object.SetPose({centre + turn * (object.position() - centre), glm::normalize(turn * object.rotation())});
}

}  // namespace wickora

/*
 * Polls the input each frame to turn the aiming arrow, side-step the batsman and read shot swipes,
 * in that order. The swipe flags are rewritten every frame, so a reader has to look at them before
 * the next one. Zones in use are reported through an optional callback.
 */
#include "batting/touch_controls.h"

#include <cmath>
#include <utility>

#include "batting/pre_shot_movement.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "presentation/camera_rigs.h"

namespace wickora {
namespace {

constexpr float RotationSpeed_ = 14;  // Of the remaining turn, a second.
// A slower drag, in canvas units a frame, is too unsteady to aim by.
constexpr float kSlowestAimingDrag = 10;
constexpr float movingSpeed_ = 2.2f;  // Units a second.
// Seconds between shot swipes.
constexpr float NextTouchTime_ = 1;

}  // namespace

void TouchControls::OnFrame() {
  TurnArrow();
  if (PlayerMovement_) SideStep();
  ReadShotSwipe();
}

void TouchControls::TurnArrow() {
  const Vec2 drag{-input().axis(Axis::MouseX), input().axis(Axis::MouseY)};
  if (drag == Vec2(0)) {
    // A drag that pauses while this axis is still held does not snap again when it resumes.
    if (input().axis(Axis::Horizontal2) == 0) OnlyOnce_ = false;
    if (input().touches().empty()) PointCameraAt(0);
    return;
  }
  if (links->Readybtn_ && links->Readybtn_->showing()) PointCameraAt(1);
  Report(Zone::Aim);
  const float angle = glm::degrees(std::atan2(drag.y, drag.x));
  if (!std::exchange(OnlyOnce_, true)) CurrentAngleY_ = angle;
  if (glm::length(drag) > kSlowestAimingDrag) {
    CurrentAngleY_ = LerpAngle(CurrentAngleY_, angle, RotationSpeed_ * frame_time());
  }
  // atan2 gives -180 to 180, but AimsRight() compares against 90 to 270, so -90 has to become 270.
  CurrentAngleY_ = glm::mod(CurrentAngleY_, 360.0f);
  object().SetRotation(FromYaw(CurrentAngleY_));
}

void TouchControls::PointCameraAt(int target) {
  if (links->MainCamera_) links->MainCamera_->target = links->CameraTarget_[target];
}

void TouchControls::SideStep() {
  const float drag = input().axis(Axis::Mouse2X);
  if (drag == 0) return;
  StepAtCrease(*links->Batsman_, kRight * (glm::sign(drag) * movingSpeed_ * frame_time()));
  Report(Zone::SideStep);
}

void TouchControls::ReadShotSwipe() {
  CountTime_ += frame_time();
  const float swipe = input().axis(Axis::Mouse3Y);
  shot_zone_moved_ = swipe != 0;
  SwipeDetected = shot_zone_moved_ && CountTime_ >= NextTouchTime_;
  // Only an accepted swipe restarts the wait. One made 0.6 seconds after the last is refused, yet
  // still sets Lofted_ and is reported.
  if (SwipeDetected) CountTime_ = 0;
  if (!shot_zone_moved_) return;
  Lofted_ = swipe > 0;
  Report(Zone::Shot);
}

void TouchControls::Report(Zone zone) const {
  if (on_zone_used) on_zone_used(zone);
}

}  // namespace wickora

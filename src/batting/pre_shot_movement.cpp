/*
 * Moves a batsman about before the ball is bowled, by finger or by stick. MovePlayerBeforeShot
 * turns drags into sideways steps, or reads the stick when touch is off, and sends both through
 * StepAtCrease, which keeps the bounds. MovePlayerBeforeShot_ moves its object directly and has no
 * bounds.
 */
#include "batting/pre_shot_movement.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace wickora {
namespace {

// How far the batsman may wander.
constexpr float minboundaryPointX = -1, maxboundaryPointX = 1;
constexpr float minboundaryPointZ = 6.4f, maxboundaryPointZ = 7.7f;

// A drag makes one step for each such stretch, in canvas units.
constexpr float SWIPE_THRESHOLD = 20;
constexpr float kDragSpeed = 5;   // Units a second, for the one frame of a step.
constexpr float kStickSpeed = 2;  // Units a second.

// A stick pushed less than halfway counts as still, and beyond that its strength makes no
// difference.
float StickDirection(float axis) { return std::abs(axis) >= 0.5f ? glm::sign(axis) : 0; }

}  // namespace

void StepAtCrease(Object& batsman, Vec3 step) {
  const Vec3 position = batsman.position();
  // The test is on where he stands before the step, so he may end up to one step past the edge.
  // From there he can still step back, as only the outward direction is stopped.
  if (step.x > 0 ? position.x > maxboundaryPointX : position.x < minboundaryPointX) step.x = 0;
  if (step.z > 0 ? position.z > maxboundaryPointZ : position.z < minboundaryPointZ) step.z = 0;
  batsman.Move(step);
}

void MovePlayerBeforeShot::OnFrame() {
  if (MoveOverTouch_) {
    FollowFingers();
  } else if (SwipeControl_) {
    FollowStick();
  }
}

void MovePlayerBeforeShot::FollowFingers() {
  for (const Touch& touch : input().touches()) {
    if (touch.on_widget || touch.phase == TouchPhase::Stationary) continue;
    // The mark is set before CheckSwipe, so a touch that has just begun measures no drag.
    if (touch.phase == TouchPhase::Began) fingerUp = touch.position;
    if (touch.phase == TouchPhase::Ended || !detectSwipeOnlyAfterRelease) CheckSwipe(touch.position);
  }
}

void MovePlayerBeforeShot::CheckSwipe(Vec2 fingerDown) {
  const Vec2 drag = fingerDown - fingerUp;
  const Vec2 length = glm::abs(drag);
  // A drag of exactly 20 units, or one equally long both ways, makes no step and leaves the mark
  // where it is.
  if (std::max(length.x, length.y) <= SWIPE_THRESHOLD || length.x == length.y) return;
  engine().log().Debug("{}", length.x > length.y ? "Horizontal" : "Vertical");
  if (length.x > length.y) StepAtCrease(object(), kRight * (glm::sign(drag.x) * kDragSpeed * frame_time()));
  // The mark moves to the finger even after a vertical drag, which makes no step. A jump of 50
  // units in one frame is therefore one step, not two.
  fingerUp = fingerDown;
}

void MovePlayerBeforeShot::FollowStick() {
  const Vec3 direction{StickDirection(input().axis(Axis::Horizontal2)), 0,
                       StickDirection(input().axis(Axis::Vertical2))};
  CurrentlyMoving_ = direction != Vec3(0);
  StepAtCrease(object(), direction * (kStickSpeed * frame_time()));
}

void MovePlayerBeforeShot_::OnFrame() {
  if (input().touches().empty()) return;
  const float side = glm::sign(input().touches().front().position.x - std::floor(input().canvas_size().x / 2));
  object().Move(kRight * (side * movingSpeed_ * frame_time()));
}

}  // namespace wickora

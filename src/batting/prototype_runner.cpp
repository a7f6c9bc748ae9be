/*
 * Shuttles a runner between two creases, one run for each time Run_ is set. RunOn moves him each
 * frame, fires the run clip on the first, and on arrival clears Run_ and flips GoingBack_ so that
 * the next run heads for the other crease.
 */
#include "batting/prototype_runner.h"

#include "fielding/steering.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"

namespace wickora {

void RunScript::Reset(Position position) {
  OnlyOnce_ = Run_ = CurrentlyRunning_ = false;
  links->BatsmanAnimator_->Fire("IdleState");
  on_right_side_ = position == Position::TakeLeftPosition;
  object().SetPose(links->NonStrikerIdleTransform_[static_cast<int>(position)]);
  links->anim_->Fire(on_right_side_ ? "LeftIdle" : "RightIdle");
}

void RunScript::RotateTowardsTarget(Vec3 target) { TurnTowards(object(), target, rotationSpeed_ * frame_time()); }

void RunScript::OnFrame() {
  if (input().Pressed(Key::Space)) Reset(Position::TakeLeftPosition);
  if (Run_) RunOn();
}

void RunScript::RunOn() {
  const Vec3 crease = (on_right_side_ ? links->RightSideCreases_ : links->LeftSideCreases_)[GoingBack_ ? 1 : 0];
  MoveTowardsTarget(object(), crease, RunningSpeed_ * frame_time());
  // The first frame of a run only starts it; arrival is tested from the second on.
  if (!CurrentlyRunning_) {
    CurrentlyRunning_ = true;
    links->anim_->Fire("Run");
    // After a completed run he still faces the way he came, so he is turned about before the next.
    if (OnlyOnce_) object().SetRotation(FromYaw(180) * object().rotation());
  } else if (std::abs(object().position().z - crease.z) <= 1) {
    OnlyOnce_ = true;
    Run_ = CurrentlyRunning_ = false;
    GoingBack_ = !GoingBack_;
    links->anim_->Fire("Stop");
  }
}

}  // namespace wickora

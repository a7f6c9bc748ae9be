#include "older_vr/older_bowlers.h"

#include <utility>

#include "batting/band.h"
#include "bowling/release.h"
#include "bowling/release_tables.h"
#include "bowling/swing_and_turn.h"
#include "fielding/steering.h"
#include "older_vr/older_fielder.h"
#include "older_vr/older_keeper.h"
#include "older_vr/older_managers.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/ui/controls.h"

namespace wickora {
namespace {

// A pace bowler's fielding, in units along each axis.
constexpr float kBowlersWindow = 7;
constexpr float kBowlersReach = 1;
constexpr float kHighestReturnCatch = 3;

// Seconds.
constexpr float kPauseAtTheMark = 1;
constexpr float kPauseAfterPickUp = 2;
constexpr float kLifeOfSpunBall = 5;

// By the spot's z. The speed factor is that of the slider at 0.
struct PaceLength {
  Band length;
  float speed;
};
constexpr PaceLength kPaceLengths[] = {
    {Above(4.5f).To(7.5f), 1.5f}, {Above(2).To(4.5f), 1.7f},  {Above(0).To(2), 1.9f},
    {Above(-2).To(0), 2.1f},      {From(-3.5f).To(-2), 2.4f},
};
constexpr float kShortestPaceSpot = -3.5f;

struct SpinLength {
  Band length;
  float pitch;           // Degrees, for a spot at z 0,
  float pitch_per_unit;  // and their change along the pitch.
  float yaw_per_unit;    // Across it.
  float speed;
  float flattening;  // Degrees of pitch that the slider takes off at 1.
};
constexpr SpinLength kSpinLengths[] = {
    {From(4).To(6.6f), -32.8f, -2, 4.6f, 1.1f, 6},
    {From(1.5f).Below(4), -39, -2, 6, 1.3f, 2},
    {From(0).Below(1.5f), -44, 0, 6, 1.7f, 0},
};

}  // namespace

void ExpireBall(BallScript& ball, float seconds, OlderInnings& innings) {
  ball.After(seconds, [&ball, &innings] {
    ball.object().Destroy();
    // A boundary or a wicket takes its own time.
    if (!ball.GotBoundry_ && !ball.HittedWithWicket_) innings.ResetForNewBall();
  });
}

void OlderBowler::StartRunUp() {
  rig->FakeBall_->SetActive(true);
  anim().Fire("Run");
}

void OlderBowler::BallThrowTowardsTarget() {
  rig->innings->BallBowled();
  rig->FakeBall_->SetActive(false);
  const Vec3 spot = rig->Target_->position();
  Aim(spot);
  OnRelease(ReleaseBall(rig->Ball_, *rig->BallPos_, spot, ForceAmount_));
}

void OlderBowler::ReceiveThrow() {
  anim().Fire("Catch");
  rig->FakeBall_->SetActive(true);
}

void OlderBowler::ResetPositions() {
  object().SetPose({.position = rig->StaringPoint_});
  anim().Reset();
  rig->WicketAnim_->Fire("ReBuild");
}

// ---- Fielding his own bowling ----

void OlderPaceBowler::OnFrame() {
  BallScript* ball = BallInPlay(scene());
  if (ball && !IsUntouched(*ball) && !ball->HittedWithWicket_ && !this_ball_.Picking_) FieldBall(*ball);
}

void OlderPaceBowler::FieldBall(BallScript& ball) {
  const Vec3 gap = glm::abs(ball.position() - object().position());
  const float farther_gap = std::max(gap.x, gap.z);
  CallOffField(farther_gap < kBowlersWindow);
  RotateTowardsTarget(ball.position());
  if (this_ball_.field_called_off && farther_gap > kBowlersReach) {
    MoveTowardsTarget(ball.position(), MovingSpeed_);
    anim().Fire("Field");
  } else if (this_ball_.field_called_off && ball.countBallBounces_ > 0) {
    ball.body().SetKinematic(true);
    anim().Fire("Pick");
    this_ball_.Picking_ = anim().IsIn("Pick");
  } else if (this_ball_.field_called_off && gap.y < kHighestReturnCatch) {
    anim().Fire("HighCatch");
    PickupFunction();
  } else {
    anim().Fire("Idle");
  }
}

// Within his reach he keeps the field stopped, frame by frame, and hands the ball back to it once it is past him.
void OlderPaceBowler::CallOffField(bool called_off) {
  FielderManagerOld& field = *rig->innings->cast->fieldManager_;
  if (called_off) {
    field.StopAllFielders();
  } else if (this_ball_.field_called_off) {
    field.ResumeChase();
  }
  this_ball_.field_called_off = called_off;
}

void OlderPaceBowler::MoveTowardsTarget(Vec3 point, float Speed_) {
  wickora::MoveTowardsTarget(object(), {point.x, 0, point.z}, Speed_ * frame_time());
}

void OlderPaceBowler::RotateTowardsTarget(Vec3 point) { TurnTowards(object(), point, rotationSpeed_ * frame_time()); }

void OlderPaceBowler::PickupFunction() {
  BallScript* ball = BallInPlay(scene());
  if (!ball) return;
  ball->object().Destroy();
  rig->innings->cast->keeper->Relax();
  rig->FakeBall_->SetActive(true);
  OnBallInHand();
}

void OlderPaceBowler::ResetPositions() {
  this_ball_ = {};
  OlderBowler::ResetPositions();
}

// ---- The computer's bowler ----

void BallThrowScriptOld::Aim(Vec3 spot) {
  MediumBallSpeedAdjustment(BowlerTypes_::RightMedium, spot, *rig->BallPos_, ForceAmount_, random());
}

void BallThrowScriptOld::OnBallInHand() { rig->innings->ResetForNewBall(); }

void BallThrowScriptOld::OnFrame() { MoveBack_ ? WalkBack() : OlderPaceBowler::OnFrame(); }

void BallThrowScriptOld::WalkBack() {
  if (glm::distance(object().position(), rig->StaringPoint_) > kBowlersReach) {
    anim().Fire("Walk");
    RotateTowardsTarget(rig->StaringPoint_);
    return MoveTowardsTarget(rig->StaringPoint_, WalkingSpeed_);
  }
  MoveBack_ = false;
  rig->innings->cast->keeper->BeReady();
  ResetPositions();
  After(kPauseAtTheMark, [this] { StartForNewBall(); });
}

void BallThrowScriptOld::StartForNewBall() { links->VRManager_->SetCouldRun(true); }

void BallThrowScriptOld::LockMovingSpot() { links->VRManager_->LockPitchingSpot(); }

// ---- The player's pace bowler ----

// His release point faces back down the run-up, so its pitch is positive and its right is the off side.
void AutomaticBowlingOld::Aim(Vec3 spot) {
  Object& release_point = *rig->BallPos_;
  if (spot.z >= kShortestPaceSpot) {
    const Vec3 euler = release_point.euler();
    release_point.SetEuler({47 + (spot.z > 0 ? spot.z : 2 * spot.z), euler.y, euler.z});
  }
  for (const PaceLength& row : kPaceLengths) {
    if (row.length.Holds(spot.z)) ForceAmount_ = row.speed + links->sliders.sliderVal_->value / 2;
  }
}

void AutomaticBowlingOld::OnRelease(BallScript& /*ball*/) { links->bowlingVRManager_->DeactiveBody(); }

void AutomaticBowlingOld::OnBallInHand() { rig->innings->EndBallAfter(kPauseAfterPickUp); }

void AutomaticBowlingOld::OnPhysicsStep() {
  // The swing holds until the ball strikes the batsman's body.
  BallScript* ball = BallInPlay(scene());
  if (!ball || ball->Hitted_) return;
  SwingBall(*ball, rig->Target_->position().z, -SwingForce(links->sliders.SwingSlider_->value));
}

// ---- The player's spinner ----

void AutomaticSpinBowling::Aim(Vec3 spot) {
  // A spot too short for every row keeps the last ball's flight; the first ball has none to keep.
  if (ForceAmount_ == 0) spot.z = std::max(spot.z, 0.0f);
  const float effort = links->sliderVal_->value;
  for (const SpinLength& row : kSpinLengths) {
    if (!row.length.Holds(spot.z)) continue;
    const float pitch = row.pitch + row.pitch_per_unit * spot.z - row.flattening * effort;
    rig->BallPos_->SetEuler({pitch, 4 + row.yaw_per_unit * spot.x, 0});
    ForceAmount_ = row.speed + effort / 5;
  }
}

void AutomaticSpinBowling::OnRelease(BallScript& ball) {
  only_once = false;
  ExpireBall(ball, kLifeOfSpunBall, *rig->innings);
}

void AutomaticSpinBowling::OnPhysicsStep() {
  BallScript* ball = BallInPlay(scene());
  if (!ball || !ball->Hitted_with_Pitch || ball->Hitted_ || std::exchange(only_once, true)) return;
  const float turn = links->SwingSlider_->value;
  const int side = SwingSide(turn);
  if (side != 0) ball->body().AddLocalImpulse(kRight * (side < 0 ? 5 * turn - 4 : 4 * turn));
}

}  // namespace wickora

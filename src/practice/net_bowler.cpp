/*
 * Runs the cycle of a ball in the nets: set up, wait, run up, release, and set up again after a
 * fixed delay. ReadyBtnFunc starts the run-up, called by the button or by a timer according to the
 * scheme. The release then schedules both the instruction picture and the reset, and the reset
 * leads back to StartForNewBall.
 */
#include "practice/net_bowler.h"

#include "batting/batsman.h"
#include "batting/pre_shot_movement.h"
#include "batting/touch_controls.h"
#include "bowling/random_spot.h"
#include "platform/animation/animator.h"
#include "practice/batting_practice.h"
#include "practice/instructions.h"

namespace wickora {
namespace {

// Seconds after the release.
constexpr float kInstructionDelay = 0.5f;
constexpr float kNextBallDelay = 5.1f;
// Seconds at his mark, with the second scheme.
constexpr float kReadyDelay = 2;

constexpr float kCameraSideStep = 1.7f;
constexpr float kPaceCameraZ = -36;
constexpr float kSpinCameraZ = -25;

}  // namespace

void BowlerPractice::OnStart() {
  TakeMark();
  StartForNewBall();
}

void BowlerPractice::StartForNewBall() {
  PlaceCamera();
  links->setSpot_->Release();
  AllowSideStep(true);
  // Without swipes nobody presses the button, so a timer does it.
  if (!links->manager_->SwipeControl_) ReadyButtonCall();
}

void BowlerPractice::ReadyButtonCall() {
  After(kReadyDelay, [this] { ReadyBtnFunc(); });
}

void BowlerPractice::PlaceCamera() {
  links->camera_animation->Play("Home");
  Object& camera = *links->MainCamera_;
  // The camera changes sides with the bowling arm and keeps its height: a left-arm spinner gives x
  // 1.7 and z -25, a right-arm pace bowler x -1.7 and z -36.
  camera.SetLocalPosition({IsLeftArm(BowlerKinds_) ? kCameraSideStep : -kCameraSideStep, camera.local_position().y,
                           IsPace(BowlerKinds_) ? kPaceCameraZ : kSpinCameraZ});
}

void BowlerPractice::AllowSideStep(bool allow) {
  // The swipe mover also needs its scheme to be in use; the second scheme's flag follows `allow`
  // alone.
  links->MovePlayer_->SetEnabled(allow && links->manager_->SwipeControl_);
  links->second_scheme->PlayerMovement_ = allow;
}

void BowlerPractice::ReadyBtnFunc() {
  // A second call during the run-up or after the release changes nothing.
  if (!waiting()) return;
  links->instructions->Dismiss();
  rig->Batsman_->anim().Fire("BattingIdle");
  links->camera_animation->Fire("Run");
  RunUp();
}

void BowlerPractice::LockMovingSpot() {
  PracticeBowler::LockMovingSpot();
  links->setSpot_->Lock();
}

void BowlerPractice::ActiveSwipeScript() { rig->Batsman_->SetEnabled(true); }

void BowlerPractice::GamePausedAfterSomeTime() {
  loft_offered_ = true;
  links->ArrowForLoftButton_->SetActive(true);
}

void BowlerPractice::ContinuePractice() { links->ArrowForLoftButton_->SetActive(false); }

void BowlerPractice::ThrowBall() {
  AllowSideStep(false);
  ReleaseTheBall();
  After(kInstructionDelay, [this] { PauseTheGame(); });
  After(kNextBallDelay, [this] { ResetPositions(); });
}

void BowlerPractice::PauseTheGame() { links->instructions->PauseFor(*links->Instruc_); }

void BowlerPractice::ResetPositions() {
  loft_offered_ = false;
  // Returns the stage to Waiting, without which the next ReadyBtnFunc would be refused.
  ClearPitch();
  StartForNewBall();
}

}  // namespace wickora

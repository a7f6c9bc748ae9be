/*
 * Moves the bowler through his stages: Waiting at the mark, RunningUp, Bowled, and back to Waiting
 * through ClearPitch. Derived bowlers decide when each step comes.
 */
#include "practice/practice_bowler.h"

#include "batting/batsman.h"
#include "bowling/ball.h"
#include "bowling/release_tables.h"
#include "bowling/swing_and_turn.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"

namespace wickora {

void PracticeBowler::TakeMark() {
  rig->anim_->Reset();
  rig->end.TakeMark(object(), BowlerKinds_);
  rig->FakeBall_->SetActive(true);
  stage_ = Stage::Waiting;
}

void PracticeBowler::RunUp() {
  stage_ = Stage::RunningUp;
  rig->anim_->Fire(RunUpTrigger(BowlerKinds_));
}

void PracticeBowler::SpeedAdjustBeforeBall() {
  AdjustRelease(BowlerKinds_, rig->Target_->position(), rig->end.ReleasePoint(BowlerKinds_), SpeedOfBall_, random());
}

void PracticeBowler::ReleaseTheBall() {
  stage_ = Stage::Bowled;
  // Gives the new ball its own turn.
  only_once = false;
  rig->source_->Play();
  rig->FakeBall_->SetActive(false);
  // Done again at the moment of release, so that speed and release point suit the target's present
  // position.
  SpeedAdjustBeforeBall();
  ReleaseBall(rig->Ball_, rig->end.ReleasePoint(BowlerKinds_), rig->Target_->position(), SpeedOfBall_);
}

void PracticeBowler::OnPhysicsStep() {
  BallScript* ball = BallInPlay(scene());
  // The turn waits for the bounce, comes once a ball, and is lost if the ball has already been
  // hit.
  if (!ball || only_once || !ball->Hitted_with_Pitch || ball->Hitted_) return;
  only_once = true;
  ball->body().AddLocalImpulse(kRight * NaturalTurn(BowlerKinds_, random()));
}

void PracticeBowler::ClearPitch() {
  rig->Batsman_->CallResetFunction();
  RemoveAllBalls(scene());
  if (rig->Stumps_->IsIn("StumpAnim_02")) rig->Stumps_->Fire("ReBuild");
  // Last, because it opens the stage for another run-up.
  TakeMark();
}

}  // namespace wickora

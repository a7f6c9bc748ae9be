/*
 * Plays the computer's innings against the practising bowler, frame by frame. While there is a
 * ball it is measured, its distance from the bat decides when to play, and the stroke is chosen
 * from its spot, swing and height. CallResetFunction gives him a fresh ComputerPlay for the next
 * ball.
 */
#include "practice/practice_batsman.h"

#include "batting/computer_strokes.h"
#include "bowling/ball.h"
#include "platform/random.h"
#include "practice/manual_bowler.h"

namespace wickora {

void BatsmanAIPractice::OnFrame() {
  if (BallScript* ball = WatchBall()) {
    // The pending check keeps later frames from scheduling the reset again.
    if (ball->HittedWithWicket_ && !play_.connects() && !IsPending(reset_)) WaitAfterBeingBowled();
    MeasureBall(*ball);
    DistanceZ_ = rig->Bat_->position().z - ball->position().z;
    if (play_.TimeToPlay(DistanceZ_)) PlayShot();
    play_.HideBallForStroke(*ball, DistanceZ_, ShotName_);
  }
  if (!links->BowlerPractice_->waiting() && !in_line_) {
    // PlayerAdjustment answers whether he still has to move; its first false settles him until the
    // reset.
    in_line_ = !play_.PlayerAdjustment(object(), links->ballPitchPos_->position(), frame_time());
  }
}

// The bowler's next ball normally comes first.
void BatsmanAIPractice::WaitAfterBeingBowled() {
  constexpr float kSeconds = 12;
  ManageSpeedOfBatsmanAnimator();
  reset_ = After(kSeconds, [this] { CallResetFunction(); });
}

ShotName BatsmanAIPractice::PlayYourShot() {
  const JudgedDelivery delivery{
      .spot = {.length = links->ballPitchPos_->position().z, .line = play_.DistanceX_with_player},
      .swing = ReadSwing(links->BowlerPractice_->SwingSlider_, /*same_hands=*/true),
      .height_above_bat = -DistanceY_};
  return PracticeStroke(delivery, random());
}

void BatsmanAIPractice::AdFakeForceOverBall(int direction_index) {
  // A stroke that does not connect leaves the ball alone.
  if (!play_.connects()) return;
  ForceAmount_ = random().Float(10, 30);
  SoftenIfDefending();
  CreateFakeBall_ = true;
  StrikeBall(direction_index, /*lofted=*/random().Int(0, 2) == 1);
}

void BatsmanAIPractice::CallResetFunction() {
  // Drops the reset left from being bowled, which could otherwise fire in the middle of the next
  // ball.
  Cancel(reset_);
  TakeGuard();
  play_ = ComputerPlay(random());
  in_line_ = false;
}

}  // namespace wickora

/*
 * Runs the computer's batsman through one delivery. Each frame he finds the ball, considers a run,
 * measures it and, once it is near, picks a stroke from the tables; while the manager allows it he
 * also shuffles into line. ComputerPlay decides beforehand whether the stroke will connect, and
 * the clip's contact event then either launches a struck ball or remarks on the miss. Calling a
 * run disables him, and enabling him again draws a new ComputerPlay.
 */
#include "batting/computer_batsman.h"

#include "batting/band.h"
#include "batting/computer_strokes.h"
#include "batting/runner.h"
#include "batting/shot_model.h"
#include "bowling/ball.h"
#include "bowling/player_bowler.h"
#include "core/camera_numbers.h"
#include "core/edition.h"
#include "fielding/wicket_keeper.h"
#include "match/innings_manager.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

// How far a ball must have gone before he calls for a run.
constexpr float kRunOffTheBat = 15;
constexpr float kRunOffTheBody = 30;
// He gets right out of the way of a ball that pitches here and that he does not play.
constexpr Band kDuckedLengths = Above(-1.3f).To(2);
constexpr float kBowlerShownAfter = 5;  // Seconds.

}  // namespace

void BatsmanAI::OnEnable() { play_ = ComputerPlay(random()); }

void BatsmanAI::OnFrame() {
  ReadDeveloperKey();
  if (BallScript* ball = WatchBall()) FaceBall(*ball);
  if (manager().ball().PlayerCouldAdjustPoition_ && !WicketIsDown()) {
    // This also refreshes DistanceX_with_player, which PlayYourShot later reads as the line of the
    // ball.
    play_.PlayerAdjustment(object(), links->ballPitchPos_->position(), frame_time());
  }
}

void BatsmanAI::ReadDeveloperKey() {
  if (!input().Pressed(Key::B) || !engine().Shared<GameConfig>().developer) return;
  PlayStroke(ShotName::StraightDrive);
  CreateFakeBall_ = true;
  // Any value but 0 connects, so the developer's stroke cannot be the random miss.
  play_.shotPlayingProbability_ = 1;
}

// The order matters: TimeToPlay needs the distance from MeasureBall, and HideBallForStroke needs
// the stroke that PlayShot has just chosen, since a ball he leaves or ducks must stay visible.
void BatsmanAI::FaceBall(BallScript& ball) {
  ShouldTakeRun(ball);
  MeasureBall(ball);
  CheckWideBall(ball);
  if (play_.TimeToPlay(DistanceZ_)) PlayShot();
  play_.HideBallForStroke(ball, DistanceZ_, ShotName_);
  if (!play_.connects() && ball.Hitted_) RemarkOnBodyBlow();
}

void BatsmanAI::PlayShot() {
  PlayStroke(PlayYourShot());
  if (IsEvasion(ShotName_)) RemarkOnLeave();
}

ShotName BatsmanAI::PlayYourShot() {
  const JudgedDelivery delivery{
      .spot = {.length = links->ballPitchPos_->position().z, .line = play_.DistanceX_with_player},
      .swing = ReadSwing(links->AutoBowl_->SwingSlider_, SameHandsAsBowler()),
      .height_above_bat = -DistanceY_};
  const ShotName stroke = MatchStroke(delivery, random());
  // A Leave counts here as well as a Duck: with a length of 1 either sets the flag, while a Leave
  // at length 3 does not. SomeDelay1 then lets the ball carry on.
  duck_ = IsEvasion(stroke) && kDuckedLengths.Holds(delivery.spot.length);
  return stroke;
}

void BatsmanAI::AdFakeForceOverBall(int direction_index) {
  const BallScript* ball = WatchBall();
  // A ball already struck is ignored, so a repeated clip event cannot launch a second one.
  if (!ball || ball->HittedWithBat_) return;
  if (!play_.connects()) return RemarkOnMiss(*ball);
  ForceAmount_ = rig->CommonScript_->GetTheForceOverBall(GetTheShotAccuracyRandomly());
  // Softening divides ForceAmount_, so it must follow the line that sets the force and come before
  // HitBall uses it.
  SoftenIfDefending();
  CreateFakeBall_ = true;
  HitBall(direction_index, /*lofted=*/random().Int(0, 2) == 1);
}

void BatsmanAI::SomeDelay1() {
  BallScript* ball = WatchBall();
  if (!ball || duck_) return;
  ball->body().SetKinematic(true);
  ball->object().SetActive(false);
}

void BatsmanAI::OutFunc() {
  // The exchange lets the dismissal through once; further calls do nothing until CallResetFunction
  // clears the flag.
  if (std::exchange(AnimationCompleted_, true)) return;
  ManageSpeedOfBatsmanAnimator();
  manager().PlayerGotOut(DismissalKind::BowledOut);
  After(kBowlerShownAfter, [this] { ShowBowler(); });
}

void BatsmanAI::ShowBowler() { manager().ActiveDesiredCamera(kBowlerCamera); }

void BatsmanAI::CallResetFunction() {
  // Drops the camera turn that OutFunc may still have waiting, which would otherwise cut into the
  // next delivery.
  CancelTasks();
  DefensiveMode_ = duck_ = AnimationCompleted_ = false;
  Striker::CallResetFunction();
}

TimingGrade BatsmanAI::GetTheShotAccuracyRandomly() {
  using enum TimingGrade;
  // Perfect fills four of the seven places, which is how the pick is weighted.
  constexpr TimingGrade kGrades[] = {Perfect, Early, Perfect, Perfect, Late, MediumLate, Perfect};
  return random().Pick(kGrades);
}

// Off the bat, one bounce and more than 15 units are enough. Off the body, or once the keeper's
// ShotPlayed_ is set, it takes two bounces and more than 30.
void BatsmanAI::ShouldTakeRun(const BallScript& ball) {
  const WicketKeeperScript::Play& keeper = links->keeper->play();
  if (WicketIsDown() || keeper.catchLow || ball.GotBoundry_ || !links->runner->CanTakeRun()) return;
  if (ball.HittedWithBat_) {
    if (ball.countBallBounces_ >= 1 && ball.DistanceTraveled_ > kRunOffTheBat) RunNowFunc();
  } else if ((ball.Hitted_ || keeper.ShotPlayed_) && ball.countBallBounces_ >= 2 &&
             ball.DistanceTraveled_ > kRunOffTheBody) {
    RunNowFunc();
    FollowBallWithCamera();
  }
}

void BatsmanAI::RunNowFunc() {
  // Being disabled, he never calls for a second run.
  SetEnabled(false);
  manager().commentary().BatsmanGoesForRun();
  links->runner->TakeRun();
  links->non_striker->TakeRun();
}

}  // namespace wickora

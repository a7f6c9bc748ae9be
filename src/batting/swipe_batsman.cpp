/*
 * Turns the player's input into one stroke a ball. Each frame reads the controls, measures the
 * ball, and leaves it if it has gone by unplayed. PlayShot picks and grades the stroke, and
 * CreateFakeBall_ then carries the promise of a hit to AdFakeForceOverBall, which strikes the ball
 * if it is within reach. DetectSwipeOnce_ closes the ball to further swipes until
 * CallResetFunction.
 */
#include "batting/swipe_batsman.h"

#include <algorithm>
#include <utility>

#include "batting/shot_model.h"
#include "batting/timed_stroke.h"
#include "batting/timing_bar.h"
#include "batting/touch_controls.h"
#include "bowling/ball.h"
#include "bowling/computer_bowler.h"
#include "core/edition.h"
#include "match/innings_manager.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

// Canvas units in one frame.
constexpr float kShortestSwipe = 4;
constexpr float kOffSide = 1;
constexpr float kLegSide = -1;
constexpr Key kArrows[] = {Key::Right, Key::Up, Key::Left, Key::Down};

}  // namespace

void SwipeScript::OnFrame() {
  const BallScript* ball = WatchBall();
  if (!ball) return;
  // The player saw the last frame's picture, so his stroke is graded before the ball is measured anew.
  if (!manager().PanelShowing()) ReadControls(*ball);
  MeasureBall(*ball);
  WaitForBall(*ball);
  // Comes after the controls, so input in this very frame still goes before a leave. A ball that
  // touches something before he plays is left as well.
  if (!DetectSwipeOnce_ && (DistanceZ_ < kHittingWindowNear || ball->Hitted_)) LeaveTheBallFunc(*ball);
  CheckWideBall(*ball);
  if (ball->Hitted_ && !ball->HittedWithBat_ && !CreateFakeBall_ && !WicketIsDown()) RemarkOnBodyBlow();
}

void SwipeScript::ReadControls(const BallScript& ball) {
  if (manager().SecondControl()) {
    ReadSecondScheme(ball);
  } else if (ReadSwipe(ball)) {
    // A moving pointer takes the frame, even if the swipe is too short to play, and the remote's
    // keys are not read.
    return;
  }
  if (IsTvEdition(engine())) ReadRemoteKeys(ball);
}

bool SwipeScript::ReadSwipe(const BallScript& ball) {
  // The factor turns x so that the off side is positive for either hand, as DecideTheShot expects.
  const Vec2 swipe{-LegSide() * input().axis(Axis::MouseX), input().axis(Axis::MouseY)};
  if (swipe == Vec2(0)) return false;
  links->timing_bar->Show();
  links->ballthrowScript_->DismissTutorial();
  // Length counts both axes: a swipe of (3, 3) measures about 4.2 and plays, one of (3, 2) about
  // 3.6 and does not.
  if (glm::length(swipe) > kShortestSwipe && MayPlay()) PlayShot(ball, swipe.x, SameHandsAsBowler());
  return true;
}

void SwipeScript::ReadSecondScheme(const BallScript& ball) {
  const TouchControls& scheme = *links->Controls2_;
  // The movement that dismisses the tutorial also plays the stroke, without waiting for
  // SwipeDetected. DismissTutorial is called only if the shot zone moved.
  const bool dismissed = scheme.shot_zone_moved() && links->ballthrowScript_->DismissTutorial();
  if ((scheme.SwipeDetected || dismissed) && MayPlay()) {
    // Equal answers mean the off side: a left-hander aiming right, or a right-hander aiming left.
    PlayShot(ball, scheme.AimsRight() == IsLeftHanded() ? kOffSide : kLegSide, SameHandsAsBowler());
  }
}

void SwipeScript::ReadRemoteKeys(const BallScript& ball) {
  if (std::ranges::none_of(kArrows, [this](Key arrow) { return input().Pressed(arrow); })) return;
  bool& isPlayShot = manager().ball().isPlayShot;
  // Clears the mark of an earlier press, so the press that ends the tutorial can play a stroke
  // too.
  if (links->ballthrowScript_->DismissTutorial()) isPlayShot = false;
  if (std::exchange(isPlayShot, true) || CreateFakeBall_) return;
  const bool off_side = IsLeftHanded() ? input().Pressed(Key::Left) : !input().Pressed(Key::Right);
  PlayShot(ball, off_side ? kOffSide : kLegSide, true);
}

void SwipeScript::PlayShot(const BallScript& ball, float direction, bool same_hands) {
  DetectSwipeOnce_ = true;
  // Must come before the grading, which reads ShotName_.
  PlayStroke(rig->CommonScript_->DecideTheShot(direction, same_hands));
  DetectAccuracyInShot(ball);
}

void SwipeScript::DetectAccuracyInShot(const BallScript& ball) {
  const StrokeTiming timing = TimeStroke(ball, DistanceZ_, *links->timing_bar, anim());
  if (ShotName_ == ShotName::None) ManageSpeedOfBatsmanAnimator();
  // Outside the window CreateFakeBall_ stays as it was, so a mistimed stroke is seen but promises
  // no hit.
  if (!timing.in_time) return;
  CreateFakeBall_ = ShotName_ != ShotName::None;
  if (timing.band) {
    // Two grades are in use: match_grade sets the force, while grade decides on the early or late
    // remark.
    ShotAccuracy_ = timing.band->match_grade;
    const TimingGrade grade = timing.band->grade;
    if (grade == TimingGrade::TooEarly || grade == TimingGrade::TooLate) {
      manager().commentary().PlayedTooEarlyAndLate(grade);
    }
  }
  ForceAmount_ = rig->CommonScript_->GetTheForceOverBall(ShotAccuracy_);
}

void SwipeScript::LeaveTheBallFunc(const BallScript& ball) {
  DetectSwipeOnce_ = true;
  PlayStroke(ShotName::Leave);
  links->timing_bar->ShowAt(kMarkerTooLate);
  if (!ball.Hitted_) RemarkOnLeave();
}

void SwipeScript::AdFakeForceOverBall(int direction_index) {
  // Stands before the checks so that it also runs for strokes that miss.
  ManageSpeedOfBatsmanAnimator();
  const BallScript* ball = WatchBall();
  if (!CreateFakeBall_ || !ball || ball->HittedWithBat_) return;
  if (!BallWithinReach()) {
    RemarkOnMiss(*ball);
  } else if (!WicketIsDown()) {
    HitBall(direction_index, LoftPressed_);
  }
}

void SwipeScript::CallResetFunction() {
  // The base clears the state that all strikers share. LoftPressed_ is not reset, so the player's
  // choice carries over to the next ball.
  Striker::CallResetFunction();
  DetectSwipeOnce_ = false;
  links->timing_bar->Hide();
}

}  // namespace wickora

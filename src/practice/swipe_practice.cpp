/*
 * Turns the player's swipe into one stroke for each ball, grades its timing in a floating label,
 * and later strikes the ball if the stroke was in time. Both control schemes end in PlayShot,
 * which uses up the ball's stroke before judging it. What is known about the current ball sits in
 * this_ball_, and CallResetFunction must clear it before he can play again.
 */
#include "practice/swipe_practice.h"

#include "batting/pre_shot_movement.h"
#include "batting/shot_model.h"
#include "batting/timed_stroke.h"
#include "batting/timing_bar.h"
#include "batting/touch_controls.h"
#include "bowling/ball.h"
#include "core/settings_keys.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "practice/batting_practice.h"
#include "practice/floating_label.h"
#include "practice/instructions.h"
#include "practice/net_bowler.h"
#include "practice/stroke_sectors.h"

namespace wickora {
namespace {

constexpr float kShortestSwipe = 4;  // Canvas units.
// A ball this far past him has been left.
constexpr float kGoneBy = -2;

}  // namespace

void SwipePractice::OnFrame() {
  // Input is read before the ball is looked for, so a swipe with no ball to watch still plays a
  // stroke.
  links->manage_->SwipeControl_ ? ReadSwipe() : DetectDirrection();
  const BallScript* ball = WatchBall();
  if (!ball) return;
  MeasureBall(*ball);
  WaitForBall(*ball);
  // A ball that was played at has had its label already; OnlyOnce_ keeps this one from appearing
  // again every frame.
  if (DistanceZ_ < kGoneBy && !this_ball_.DetectSwipeOnce_ && !this_ball_.OnlyOnce_) {
    this_ball_.OnlyOnce_ = true;
    ShowOutOfTime(/*early=*/false);
  }
  if (ball->HittedWithWicket_) this_ball_.WicketHit_ = true;
}

void SwipePractice::LoftBtnFunc() {
  LoftPressed_ = !LoftPressed_;
  const bool before_the_bowler = engine().Shared<StoredSettings>().GetInt(keys::kBattingPracticeType) == 0;
  // Turning the loft on moves the practice along; turning it off does not.
  if (LoftPressed_ && before_the_bowler) links->BPractice_->ContinuePractice();
}

void SwipePractice::ReadSwipe() {
  const std::vector<Touch>& touches = input().touches();
  if (touches.empty() || touches.front().on_widget) return;
  const Touch& touch = touches.front();
  // A reset in mid-drag clears the start, so the next touch seen supplies a new one whatever its
  // phase. Without that the release below would read an empty position.
  if (touch.phase == TouchPhase::Began || !this_ball_.startPosition) this_ball_.startPosition = touch.position;
  // Until the release a drag is a side-step.
  const bool side_stepping = links->MovePlayer_->enabled() || links->MovePlayer_->CurrentlyMoving_;
  if (touch.phase == TouchPhase::Ended && !side_stepping) FinishSwipe(touch.position - *this_ball_.startPosition);
}

void SwipePractice::FinishSwipe(Vec2 swipe) {
  // Comes before the checks, so even a tap too short to be a stroke dismisses the instructions.
  links->instructions->Dismiss();
  if (glm::length(swipe) <= kShortestSwipe || !MayPlay()) return;
  // Here just the side matters: a swipe straight up or down has x 0 and counts with those to the
  // left.
  PlayShot(rig->CommonScript_->DecideTheShot(swipe.x <= 0 ? 1 : -1, /*SameHands=*/true));
}

void SwipePractice::DetectDirrection() {
  const TouchControls& scheme = *links->secndControl_;
  if (!scheme.SwipeDetected || !MayPlay()) return;
  LoftPressed_ = scheme.Lofted_;
  // The scheme's angle is mirrored to suit the sector tables: 225 gives -45, which SectorOf reads
  // as 315.
  const float angle = 180 - scheme.CurrentAngleY_;
  LoftPressed_ ? LoftedShots(angle) : UnLoftedShots(angle);
}

void SwipePractice::PlaySector(float angle, bool lofted) {
  const std::optional<int> sector = SectorOf(angle, lofted);
  PlayShot(sector ? StrokeSectors(lofted)[*sector].stroke : ShotName::None);
}

void SwipePractice::PlayShot(ShotName stroke) {
  this_ball_.DetectSwipeOnce_ = true;
  PlayStroke(stroke);
  DetectAccuracyInShot();
}

void SwipePractice::DetectAccuracyInShot() {
  if (!ball_) return ShowOutOfTime(/*early=*/true);
  const StrokeTiming timing = TimeStroke(*ball_, DistanceZ_, *links->timing_bar, anim());
  // Out of time means early only while the ball is still beyond the far end of the hitting window
  // and has not been hit; otherwise it is late.
  if (!timing.in_time) return ShowOutOfTime(DistanceZ_ > kHittingWindowFar && !ball_->Hitted_);
  // Lets AdFakeForceOverBall strike the ball; a mistimed stroke returns before this.
  CreateFakeBall_ = true;
  if (timing.band) ShotAccuracy_ = timing.band->grade;
  SpawnLabel(links->AccuracyText_, *links->GenerateTextPoint_, timing.band ? timing.band->words : "");
  ForceAmount_ = rig->CommonScript_->GetTheForceOverBall(ShotAccuracy_);
}

void SwipePractice::ShowOutOfTime(bool early) {
  links->timing_bar->ShowAt(early ? kMarkerTooEarly : kMarkerTooLate);
  SpawnLabel(links->AccuracyText_, *links->GenerateTextPoint_, early ? "Too Early" : "Too Late");
}

void SwipePractice::AdFakeForceOverBall(int direction_index) {
  ManageSpeedOfBatsmanAnimator();
  if (CreateFakeBall_ && !this_ball_.WicketHit_ && BallWithinReach()) BallGenerator(direction_index);
}

void SwipePractice::CallResetFunction() {
  SetEnabled(false);
  // Frees him to play again and forgets the start of any drag. LoftPressed_ is not part of this
  // state, so the loft choice carries over to the next ball.
  this_ball_ = {};
  links->timing_bar->Hide();
  TakeGuard();
}

}  // namespace wickora

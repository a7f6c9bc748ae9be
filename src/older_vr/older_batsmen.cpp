#include "older_vr/older_batsmen.h"

#include <utility>

#include "batting/shot_model.h"
#include "batting/timed_stroke.h"
#include "batting/timing_bar.h"
#include "bowling/swing_and_turn.h"
#include "core/ground.h"
#include "older_vr/older_bowlers.h"
#include "older_vr/older_managers.h"
#include "older_vr/older_strokes.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/random.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"

namespace wickora {
namespace {

// Seconds.
constexpr float kWaitBeforeGivingUpBall = 8;
constexpr float kWaitBetweenStrokes = 2;
constexpr float kLifeOfStruckBall = 8;
constexpr float kWaitBeforeBowlerCelebrates = 5;

// The impulse of the computer's strokes.
constexpr float kComputersForce = 20;

// Where a ball is clear of the striker's stumps: past their back, by its own radius.
constexpr float kPastTheStumps = ground::kStumpsZ + 0.04f + ground::kBallRadius;

}  // namespace

BallScript* OlderBatsman::FollowBall() {
  BallScript* ball = WatchBall();
  CountTimeOfBall_ = ball ? CountTimeOfBall_ + frame_time() : 0;
  if (!ball) return nullptr;
  MeasureBall(*ball);
  DistanceZ_ = rig->Bat_->position().z - ball->position().z;
  if (CountTimeOfBall_ < kWaitBeforeGivingUpBall || !input().Pressed(Key::Pad1)) return ball;
  CountTimeOfBall_ = 0;
  GiveUpBall(*ball);
  return ball->object().doomed() ? nullptr : ball;
}

bool OlderBatsman::CanStrike() const {
  return CreateFakeBall_ && ball_ && !ball_->object().doomed() && !ball_->HittedWithBat_ && !ball_->HittedWithWicket_;
}

BallScript& OlderBatsman::Strike(int direction_index, bool lofted) {
  CountTimeOfBall_ = 0;
  return StrikeBall(direction_index, lofted);
}

// ---- The player's batsman ----

void BatsmanVRManager::OnFrame() {
  const BallScript* ball = FollowBall();
  TakeStrokeInput(ball);
  if (!ball) return;
  links->timing_bar->Show();
  if (IsWide(*ball)) links->manager_->WideCalled();
}

void BatsmanVRManager::TakeStrokeInput(const BallScript* ball) {
  CountTime_ += frame_time();
  const float side = input().axis(Axis::Horizontal);
  const bool pushed = side != 0 || input().axis(Axis::Vertical) != 0;
  if (!pushed || input().Held(Key::Pad2) || CountTime_ <= kWaitBetweenStrokes) return;
  CountTime_ = 0;
  PlayStroke(rig->CommonScript_->DecideTheShot(side, /*SameHands=*/true));
  if (!ball) return links->timing_bar->ShowAt(kMarkerTooEarly);

  const StrokeTiming timing = TimeStroke(*ball, DistanceZ_, *links->timing_bar, anim());
  if (!timing.in_time) return;
  CreateFakeBall_ = true;
  if (timing.band) ShotAccuracy_ = timing.band->grade;
  ForceAmount_ = rig->CommonScript_->GetTheForceOverBall(ShotAccuracy_);
}

// A bowled batsman's ball is ended by the field, in its own time.
void BatsmanVRManager::GiveUpBall(BallScript& /*ball*/) {
  if (!links->manager_->WicketHit_) links->manager_->ResetForNewBall();
  anim().speed = 1;
  links->timing_bar->Hide();
}

// Judged as the ball passes him, but only once it can no longer hit his stumps: it has gone past them, or stopped
// short of them. A straight ball that he has stepped away from is thus never called wide before it bowls him.
bool BatsmanVRManager::IsWide(const BallScript& ball) const {
  const Vec3 from_ball = object().position() - ball.position();
  const bool clear_of_stumps = ball.position().z > kPastTheStumps || ball.body().velocity().z <= 0;
  return IsUntouched(ball) && !ball.HittedWithWicket_ && clear_of_stumps && from_ball.z < -1 &&
         (from_ball.x > 2.5f || from_ball.x < -1.6f);
}

void BatsmanVRManager::AdFakeForceOverBall(int direction_index) {
  anim().speed = 1;
  if (CanStrike() && BallWithinReach()) Strike(direction_index, /*lofted=*/input().Pressed(Key::Pad3));
  CreateFakeBall_ = false;
}

void BatsmanVRManager::ResetFunc() {
  OrigionalPositionBatsman_ = object().position();
  TakeGuard();
  links->timing_bar->Hide();
}

void BatsmanVRManager::CallResetFunction2() { links->manager_->ResetForNewBall(); }

// ---- The computer's batsman ----

void BatsmanAI_VR::OnFrame() {
  BowlingManagerVR& manager = *links->manager_;
  const Vec3 spot = links->ballPitchPos_->position();
  if (manager.WicketHit_ && !std::exchange(AnimationCompleted_, true)) AcceptBowled();
  if (const BallScript* ball = FollowBall()) {
    if (IsWide(*ball)) manager.WideCalled();
    if (DistanceZ_ < OlderStrokeDistance(spot.z) && !std::exchange(stroke_played_, true)) PlayYourShot();
  }
  if (manager.PlayerCouldAdjustPoition_) {
    manager.PlayerCouldAdjustPoition_ = play_.PlayerAdjustment(object(), spot, frame_time());
  }
}

void BatsmanAI_VR::AcceptBowled() {
  anim().speed = 1;
  anim().Fire("Exit");
  After(kWaitBeforeBowlerCelebrates, [this] { ShowBowler(); });
}

void BatsmanAI_VR::ShowBowler() { links->manager_->BowlerCelebration(); }

void BatsmanAI_VR::GiveUpBall(BallScript& ball) {
  ball.object().Destroy();
  links->manager_->ResetForNewBall();
}

// Judged from the bat, once the ball is 3 past it. A ball that has bowled him is no wide.
bool BatsmanAI_VR::IsWide(const BallScript& ball) const {
  return IsUntouched(ball) && !ball.HittedWithWicket_ && DistanceZ_ < -3 && (DistanceX_ > 2 || DistanceX_ < -1.1f);
}

void BatsmanAI_VR::PlayYourShot() {
  const PitchingSpot spot{.length = links->ballPitchPos_->position().z, .line = play_.DistanceX_with_player};
  const PacedStroke stroke = OlderStroke(spot, links->SwingSlider_->value, -DistanceY_, random());
  CreateFakeBall_ = play_.connects();
  anim().speed = stroke.speed;
  DefensiveMode_ = stroke.name == ShotName::OnCoverDefence;
  PlayStroke(stroke.name);
}

void BatsmanAI_VR::AdFakeForceOverBall(int direction_index) {
  engine().log().Debug("{}", play_.shotPlayingProbability_);
  if (!CanStrike()) return;
  const bool blocked = DefensiveMode_;
  ForceAmount_ = kComputersForce;
  SoftenIfDefending();
  BallScript& struck = Strike(direction_index, /*lofted=*/random().Int(0, 2) == 1);
  struck.Hitted_ = blocked;
  ExpireBall(struck, kLifeOfStruckBall, *links->manager_);
  if (blocked) links->manager_->EndBallAfter(kLifeOfStruckBall);
}

void BatsmanAI_VR::CallResetFunction() {
  CancelTasks();
  TakeGuard();
  play_ = ComputerPlay(random());
  stroke_played_ = AnimationCompleted_ = false;
}

}  // namespace wickora

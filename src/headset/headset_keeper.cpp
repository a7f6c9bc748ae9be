/*
 * Plays the wicket-keeper for one ball at a time, driven by OnFrame. It first tries to take or
 * dive for a ball that has passed the stumps, and failing that waits for a slow ball near enough
 * to run to and pick up. Both paths reach DestroyOrigionalBall, which swaps the ball in play for
 * the one in his gloves, and then send the bowler back, except after an edge taken on the full.
 * What he knows of the ball sits in state_, which ResetFucn must clear before the next delivery.
 */
#include "headset/headset_keeper.h"

#include <cmath>
#include <utility>

#include "fielding/keeper_take_table.h"
#include "fielding/steering.h"
#include "fielding/variety.h"
#include "headset/gathering.h"
#include "headset/headset_ball.h"
#include "headset/headset_batsman.h"
#include "headset/headset_bowler.h"
#include "headset/headset_bowler_fielding.h"
#include "headset/headset_field.h"
#include "headset/headset_match.h"
#include "headset/headset_umpire.h"
#include "headset/screen_effects.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "presentation/headset_commentary.h"

namespace wickora {
namespace {

// How far a ball may be from him for a take or a dive: x to either side, z in front of him.
struct GloveWindows {
  float straight_x, dive_x;
  float take_z, dive_z;
};
constexpr GloveWindows kWindowsStandingUp{0.5f, 2, 2, 2};
constexpr GloveWindows kWindowsStandingBack{1, 2.5f, 3, 4};
constexpr float kGonePastDistance = 2;
constexpr float kTooHighToTake = 3.8f;
constexpr float kTooHighToDiveFor = 3.5f;
constexpr float kDiveClipSpeed = 1.3f;

// Fetching.
constexpr float kDeadBallSpeed = 6;
constexpr float kSecondsToDecide = 1;
constexpr float kFarthestPadBall = 14;  // From him.
constexpr float kFarthestBlock = 1.3f;  // From the bat.
constexpr float kKeepersReach = 1;
constexpr float kKeepersTurnRate = 14;
constexpr float kKeepersStoopSpeed = 1.5f;
constexpr float kClearOfStumps = 1.1f;

// Where he heads for a ball: past the stumps on his own side first, if they stand between them.
Vec3 WayRoundStumps(Vec3 keeper, Vec3 ball) {
  // Beyond this check the keeper is behind the stumps and the ball in front, so the divisor below
  // is positive.
  if (keeper.z <= ground::kStumpsZ || ball.z >= ground::kStumpsZ) return ball;
  // A keeper at x -0.6 and 6 behind the stumps, with the ball at x 0.2 and 2 in front, gives a
  // fraction of 6 / 8 and a crossing at x 0; that is within 1.1, so he must go round.
  const float x_at_stumps = Lerp(keeper.x, ball.x, (keeper.z - ground::kStumpsZ) / (keeper.z - ball.z));
  if (std::abs(x_at_stumps) >= kClearOfStumps) return ball;
  // The point lies 0.3 beyond the line of the stumps, so he crosses the line before reaching it
  // and later calls send him straight to the ball.
  return {std::copysign(kClearOfStumps, keeper.x), 0, ground::kStumpsZ - 0.3f};
}

}  // namespace

void WicketKeeperScript_::BeReady() { anim().Fire("Ready"); }

void WicketKeeperScript_::MoveTowardsTarget(Vec3 point, float speed) { StepTowards(*this, point, speed); }

void WicketKeeperScript_::OnFrame() {
  BallScript_* ball = HeadsetBallInPlay(scene());
  if (!ball || ball->HittedWithWicket_) {
    if (anim().IsIn("Run2")) anim().Fire("Idle");
    return;
  }
  const bool played = ball->HittedWithBat_ || ball->Hitted_ || manager().links->batsman_->WideBall_;
  if (played && !std::exchange(state_.ShotPlayed_, true)) anim().Fire("Idle");
  if (!state_.catchLow && !state_.Stop_) ServeTakeWindows(*ball);
  // catchLow is read again because the call above may just have taken the ball and destroyed it.
  if (!state_.catchLow) DecideOnLooseBall(*ball);
}

void WicketKeeperScript_::ServeTakeWindows(BallScript_& ball) {
  const GloveWindows& window = KeeperUp_ ? kWindowsStandingUp : kWindowsStandingBack;
  const Vec3 offset = ball.position() - object().position();
  // He stands facing the bowler, towards lower z, so a negative offset.z is a ball still coming
  // and a positive one has gone by.
  if (offset.z > kGonePastDistance || ball.position().z <= ground::kStumpsZ) return;
  if (KeeperUp_ && manager().links->batsman_->CreateFakeBall_) return;

  const float wide_by = std::abs(offset.x);
  // A low ball 0.8 wide and 2.5 in front is taken at once when he stands back (limits 1 and 3).
  // Standing up it counts as a dive, and he waits until it is closer than 2.
  if (wide_by < window.straight_x) {
    if (offset.z <= -window.take_z || (!KeeperUp_ && offset.y >= kTooHighToTake)) return;
    if (const auto take = SelectTakeAnimation(offset.x, offset.y)) anim().Fire(take->trigger);
  } else {
    if (wide_by > window.dive_x || offset.z <= -window.dive_z || offset.y >= kTooHighToDiveFor) return;
    anim().speed = kDiveClipSpeed;
    anim().Fire(offset.x > 0 ? "DiveLeft" : "DiveRight");
  }
  // Reached even when no take clip fits, so the gather does not depend on the animation.
  BallPickupFunc(ball);
}

void WicketKeeperScript_::BallPickupFunc(BallScript_& ball) {
  state_.catchLow = true;
  state_.trans_Ball = ball;
  manager().BallTouchedPosition_ = ball.position();
  ball.body().drag = 1;
  links->source_->Play();
  manager().SoundManagement(SoundCue::Gather);
  After(0.1f, [this] { DestroyOrigionalBall(); });
  After(1, [this] { SelecttDisappointedAnimation(); });

  // An edge on the full disappears at once and skips the dot-ball line; other balls stay for the
  // 0.1 seconds until DestroyOrigionalBall.
  state_.Edge_ = ball.HittedWithBat_ && ball.countBallBounces_ == 0;
  if (state_.Edge_) return ball.object().Destroy();
  HTCBatsman& batsman = *manager().links->batsman_;
  if (!ball.Hitted_ && !ball.HittedWithBat_ && !batsman.WideBall_ && !manager().WicketHit_) batsman.DotBallCommentary();
}

void WicketKeeperScript_::DestroyOrigionalBall() {
  if (state_.trans_Ball) state_.trans_Ball->object().Destroy();
  manager().links->FieldManager_->StopAllFielders();
  links->FakeBall_->SetActive(true);
}

void WicketKeeperScript_::DecideOnLooseBall(BallScript_& ball) {
  if ((!ball.Hitted_ && !ball.HittedWithBat_) || ball.CurrentSpeed_ > kDeadBallSpeed) return;
  // Adds up the slow time and is not set back when the ball speeds up, so the second need not be
  // unbroken.
  state_.CountTimeToDecide_ += frame_time();
  if (state_.CountTimeToDecide_ < kSecondsToDecide) return;
  const bool near = ball.HittedWithBat_ ? ball.DistanceTraveled_ <= kFarthestBlock
                                        : Distance(object(), ball.object()) <= kFarthestPadBall;
  // Once he has set off he carries on, even if the ball rolls out of the range that started him.
  if (!near && !state_.fetching) return;
  if (!std::exchange(state_.fetching, true)) manager().links->FieldManager_->StopAllFielders();
  RunTowardsBall(ball);
}

void WicketKeeperScript_::RunTowardsBall(BallScript_& ball) {
  if (state_.Stop_) return;
  if (Distance(object(), ball.object()) > kKeepersReach) {
    anim().Fire("Run");
    TurnTowards(object(), WayRoundStumps(object().position(), ball.position()), kKeepersTurnRate * frame_time());
    return;
  }
  // Keeps this method and ServeTakeWindows from acting again while he stoops; BallUthao, an
  // animation event, completes the pick-up.
  state_.Stop_ = true;
  state_.trans_Ball = ball;
  anim().speed = kKeepersStoopSpeed;
  anim().Fire("Pick");
}

void WicketKeeperScript_::BallUthao() {
  manager().links->commentary_->RunTaken(RunCommentaryKind::DotBall, manager().BallPickedFromDistance_);
  After(0.5f, [this] { RotateInstantly(); });
  DestroyOrigionalBall();
}

void WicketKeeperScript_::RotateInstantly() {
  Face(object(), manager().links->bowler_->object().position());
  ResetForToGoBack();
}

void WicketKeeperScript_::SelecttDisappointedAnimation() {
  if (!state_.Edge_) ResetForToGoBack();
}

void WicketKeeperScript_::ResetForToGoBack() { manager().links->bowler_->links->fielding->GoBack(); }

void WicketKeeperScript_::ShowStats() {
  if (manager().links->batsman_->WideBall_ || manager().PrevBallStatus_ == PrevBallStatus::Out) return;
  manager().links->screenEffect->CreateEffect(ScreenEffects::kDotBall, "0");
}

void WicketKeeperScript_::SelecttCelebrationAnimation() {
  anim().Fire(engine().decoration_random().Pick(kCelebrationTriggers));
}

void WicketKeeperScript_::ResetFucn() {
  // A take or pick-up leaves delayed calls behind. One surviving into the next ball would stop the
  // fielders or send the bowler back in the middle of it.
  CancelTasks();
  state_ = {};
  links->FakeBall_->SetActive(false);
  anim().Reset();
  object().SetLocalPosition(StandingPos_).SetLocalRotation(StandingRotation_);
  Face(object(), manager().links->umpire_->object().position());
}

}  // namespace wickora

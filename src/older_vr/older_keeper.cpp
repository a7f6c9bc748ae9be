/*
 * Moves the wicket-keeper through each ball by a fixed order of precedence: walking back comes
 * first, then a take in progress, then watching the ball, then finishing a run to the stumps. A
 * ball within reach is gathered, vanishes into his glove shortly after, and leads to the end of
 * the delivery; one that is hit away or gets past him sends him to the stumps. NewReset clears all
 * of this state and puts him back in his place.
 */
#include "older_vr/older_keeper.h"

#include <cmath>

#include "fielding/steering.h"
#include "older_vr/older_fielder.h"
#include "older_vr/older_innings.h"
#include "platform/animation/animator.h"
#include "presentation/older_vr_commentary.h"

namespace wickora {
namespace {

// Ball minus keeper, in units: along the pitch, and across it to either side. Whatever is no more than 4 in front of
// him is his, however far behind him it has gone.
constexpr Band kWithinHisDepth = Above(-4);
constexpr Band kBehindHim = Above(2);
constexpr Band kAtHisGloves = Below(1);
constexpr Band kWithinADive = Above(1).To(2.5f);

constexpr BandedTrigger kOlderTakes[] = {
    {UpTo(1.8f), "CatchLow"}, {Above(1.8f).To(3), "CatchMid"}, {Above(3).Below(5), "CatchHigh"}};

constexpr float kOlderKeepersRun = 5;  // Units a second.
constexpr float kDiveClipSpeed = 1.3f;
// Seconds from a take or a dive.
constexpr float kBallReachesGloves = 0.2f;
constexpr float kEndAfterGathering = 3;

}  // namespace

// The pose he has in the scene at creation is the place that WalkBack heads for and NewReset
// restores.
void WicketKeeperScriptOld::OnCreate() { apniJga_ = object().pose(); }

void WicketKeeperScriptOld::BeReady() { links->anim_->Fire("Ready"); }

void WicketKeeperScriptOld::Relax() { links->anim_->Fire("Idle"); }

void WicketKeeperScriptOld::OnFrame() {
  if (MoveBack_) return WalkBack();
  // Set from the take until the ball vanishes into his glove 0.2 seconds later; without this
  // return the take would start afresh on each frame between.
  if (this_ball_.catchLow) return;
  BallScript* ball = BallInPlay(scene());
  if (ball && !ball->GotBoundry_ && !ball->HittedWithWicket_) return WatchBall(*ball);
  // Once the ball is gone or dead he finishes a run already begun, and 2 units from the stumps is
  // near enough, against 1 while he still watches the ball.
  if (this_ball_.ShotPlayed_ && !this_ball_.OnlyOnce_ && RunToStumps(2)) this_ball_.ShotPlayed_ = false;
}

void WicketKeeperScriptOld::WatchBall(BallScript& ball) {
  const Vec3 offset = ball.position() - object().position();
  if (kWithinHisDepth.Holds(offset.z)) {
    if (kAtHisGloves.Holds(std::abs(offset.x))) return Take(ball, offset.y);
    if (kWithinADive.Holds(std::abs(offset.x)) && !ball.HittedWithBat_) {
      // He faces towards falling z, so a lower x is on his right. An offset of -1.8 across and -3
      // along the pitch is in his depth and within a dive, and gives DiveRight.
      return Dive(ball, offset.x < 0 ? "DiveRight" : "DiveLeft");
    }
  }
  // This comes after the tests for a take and a dive, so a ball off the batsman's body is still
  // gathered if it comes within reach.
  if (this_ball_.OnlyOnce_) return;
  if (ball.Hitted_ && !ball.HittedWithBat_) {
    this_ball_.OnlyOnce_ = true;
    Relax();
  } else if (ball.HittedWithBat_ || kBehindHim.Holds(offset.z)) {
    this_ball_.ShotPlayed_ = true;
    if (RunToStumps(1)) RotateTowardsTarget(ball.position());
  }
}

void WicketKeeperScriptOld::Take(BallScript& ball, float height) {
  links->anim_->Fire(ball.HittedWithBat_ ? "Idle" : TriggerFor(kOlderTakes, height));
  Gather(ball);
  After(kEndAfterGathering, [this] { ResetForNewBall(); });
}

void WicketKeeperScriptOld::Dive(BallScript& ball, std::string_view trigger) {
  links->anim_->Fire(trigger);
  links->anim_->speed = kDiveClipSpeed;
  Gather(ball);
  After(kEndAfterGathering, [this] { ResetForNewBall2(); });
}

void WicketKeeperScriptOld::Gather(BallScript& ball) {
  this_ball_.catchLow = true;
  links->innings->cast->commentator->HowWasBall(CommentryManager::Remark::GoodBall);
  ball.After(kBallReachesGloves, [this, &ball] { DestroyOrigionalBall(ball); });
}

void WicketKeeperScriptOld::DestroyOrigionalBall(BallScript& ball) {
  links->innings->cast->fieldManager_->StopAllFielders();
  ball.object().Destroy();
  links->FakeBall_->SetActive(true);
  this_ball_.catchLow = false;
}

void WicketKeeperScriptOld::ResetForNewBall() {
  links->innings->ResetForNewBall();
  NewReset();
}

// The player's next delivery waits until he has walked back; the computer's bowler has a walk of his own.
void WicketKeeperScriptOld::ResetForNewBall2() {
  // With the player batting, the innings resets its actors 2 seconds from here, which puts him in
  // his place even if he is still walking.
  if (links->innings->player_bats()) links->innings->ResetForNewBall();
  MoveBack_ = true;
}

// The walk's end closes the ball only when the player bowls. The walk may follow a dive or a
// fielder's throw to the bowler, which also sets MoveBack_.
void WicketKeeperScriptOld::ResetEntities() { links->innings->player_bats() ? NewReset() : ResetForNewBall(); }

bool WicketKeeperScriptOld::RunToStumps(float near_enough) {
  const Vec3 stumps = links->WicketTargetPos_;
  if (glm::distance(object().position(), stumps) <= near_enough) {
    Relax();
    return true;
  }
  links->anim_->Fire("Run");
  RotateTowardsTarget(stumps);
  MoveTowardsTarget(object(), stumps, kOlderKeepersRun * frame_time());
  return false;
}

// The walking clip carries him.
void WicketKeeperScriptOld::WalkBack() {
  // Within 1 unit counts as arrived, and NewReset then sets the exact pose.
  if (glm::distance(object().position(), apniJga_.position) <= 1) return ResetEntities();
  links->anim_->Fire("Walk");
  RotateTowardsTarget(apniJga_.position);
}

void WicketKeeperScriptOld::RotateTowardsTarget(Vec3 point) {
  TurnTowards(object(), point, rotationSpeed_ * frame_time());
}

void WicketKeeperScriptOld::NewReset() {
  // A take's request left pending here would fire up to 3 seconds later and could end the next
  // ball.
  CancelTasks();
  this_ball_ = {};
  MoveBack_ = false;
  object().SetPose(apniJga_);
  links->FakeBall_->SetActive(false);
  links->anim_->Reset();
}

}  // namespace wickora

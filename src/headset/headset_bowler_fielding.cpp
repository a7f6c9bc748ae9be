/*
 * Decides frame by frame whether the bowler walks back, runs to celebrate or goes after a loose
 * ball, from the flags in state_. A ball he reaches goes to BallPakro, whose clip calls BallUthao
 * when it is in his hand; unless it was a catch, GoBack follows shortly after. The walk back has
 * two legs, first to a point clear of the stumps and then to his mark. Reset has to come between
 * balls, as it alone clears all the flags.
 */
#include "headset/headset_bowler_fielding.h"

#include <utility>

#include "fielding/steering.h"
#include "headset/headset_ball.h"
#include "headset/headset_batsman.h"
#include "headset/headset_bowler.h"
#include "headset/headset_field.h"
#include "headset/headset_keeper.h"
#include "headset/headset_match.h"
#include "platform/animation/animator.h"

namespace wickora {
namespace {

constexpr float kOffTheBatDistance = 0.5f;
constexpr float kBowlersRange = 6;
constexpr float kFastestBallForBowler = 8;
constexpr float kBowlersChasingSpeed = 5;
constexpr float kBowlersStoopSpeed = 1.5f;
constexpr float kBowlersTurnRate = 5;
constexpr float kWaitTimeToPickBall = 3;  // Seconds for which he watches a ball that is out of his range.
constexpr float kSecondsFromPickUpToWalk = 0.2f;
constexpr float kWalkingBackSpeed = 1.62f;  // That of the walk clip at his size.
constexpr float kAtPointDistance = 1;

// The clip that turns a walker toward a point so many degrees clockwise of his facing; none if he can simply veer.
std::string_view TurnTriggerFor(float angle) {
  // At 60 or 300 he veers without a clip. At 100 he gets TurnRight135, at 200 TurnRight180 and at
  // 240 TurnLeft135.
  if (angle < 75 || angle > 255) return {};
  return angle <= 135 ? "TurnRight135" : angle < 225 ? "TurnRight180" : "TurnLeft135";
}

// 0 to 360, as the walker's own clips see it: a mirrored one turns the other way.
float GetAngle(const Object& walker, Vec3 point) {
  // A `turn` of -90 gives 270 for an unmirrored walker and 90 for one whose x scale is negative.
  const float turn = DeltaAngle(YawOf(walker.forward()), YawOf(point - walker.position()));
  const float clockwise = walker.local_scale().x < 0 ? -turn : turn;
  return clockwise < 0 ? clockwise + 360 : clockwise;
}

}  // namespace

GameManagerHTC& HeadsetBowlerFielding::manager() const { return *bowler().links->manager_; }

Animator& HeadsetBowlerFielding::anim() const { return *bowler().links->anim_; }

void HeadsetBowlerFielding::OnFrame() {
  if (state_.MoveBack_) return BowlerGoingBack();
  // This comes before the Stop_ test because a wicket sets Stop_, and the run to celebrate must
  // still be steered.
  SteerCelebrationRun(anim(), state_.DestTransform_);
  if (state_.Stop_) return;

  BallScript_* ball = HeadsetBallInPlay(scene());
  const bool loose = ball && (ball->HittedWithBat_ || ball->Hitted_) && !ball->HittedWithWicket_ &&
                     !manager().links->KeeperScript_->KeeperIsGoingToPick_();
  // FielderReached_ keeps the count going once a fielder has gathered the ball and destroyed it;
  // otherwise the wait would never end and he would not walk back.
  if (loose || state_.FielderReached_) state_.CountWaitTime_ += frame_time();
  if (loose && ball->DistanceTraveled_ < kOffTheBatDistance) return;

  // The range of 6 matters only for setting off; once running he keeps after the ball beyond it.
  const bool his = loose && !ball->GotBoundry_ && !state_.FielderReached_ &&
                   (state_.Running_ || Distance(object(), ball->object()) <= kBowlersRange);
  if (his && manager().links->batsman_->DistanceZ_ > 0) return BallFielderKiRangeMeHA(*ball);
  StopRunning();
  if (state_.CountWaitTime_ >= kWaitTimeToPickBall) GoBack();
}

void HeadsetBowlerFielding::BallFielderKiRangeMeHA(BallScript_& ball) {
  const WayOfPicking& way = FindPickingAnimation(ball.position().y);
  // Reach is tested before speed, so a ball faster than 8 is still taken if it comes to him.
  if (Distance(object(), ball.object()) <= way.PickingDistance_) return BallPakro(ball, way);
  RotateTowardsTarget(ball.position());
  if (ball.CurrentSpeed_ > kFastestBallForBowler) return;

  if (!std::exchange(state_.Running_, true)) manager().links->FieldManager_->StopAllFielders();
  anim().Fire("Field");
  const Vec3 under_ball = ball.position() * Vec3(1, 0, 1);
  MoveTowardsTarget(under_ball, kBowlersChasingSpeed);
}

void HeadsetBowlerFielding::BallPakro(BallScript_& ball, const WayOfPicking& way) {
  state_.Stop_ = true;
  CushionBall(ball);
  manager().links->FieldManager_->StopAllFielders();
  if (ball.countBallBounces_ > 0) {
    anim().speed = kBowlersStoopSpeed;
    anim().Fire(way.pick_up);
    return;
  }
  // Only the client can make it a wicket.
  state_.CatchTaken_ = true;
  ball.object().SetActive(false);
  anim().Fire(way.on_the_full);
}

void HeadsetBowlerFielding::BallUthao() {
  manager().links->FieldManager_->StopAllFielders();
  if (const Ref<BallScript_>& ball = bowler().bal_) {
    // The place is noted while the ball still exists. After a catch no walk is scheduled, since
    // the client's verdict has to come first.
    NoteWhereGathered(manager(), *ball);
    ball->object().Destroy();
  }
  bowler().links->FakeBall_->SetActive(true);
  if (!state_.CatchTaken_) After(kSecondsFromPickUpToWalk, [this] { GoBack(); });
}

void HeadsetBowlerFielding::StopRunning() {
  if (std::exchange(state_.Running_, false)) anim().Fire("Idle");
}

void HeadsetBowlerFielding::GoBack() {
  // OnFrame calls this on every frame once the wait is over, so repeats must do nothing. The
  // exchange stands last, so that a refusal leaves MoveBack_ unset.
  if (bowler().between_balls() || manager().OutOnlyOnce_ || std::exchange(state_.MoveBack_, true)) return;
  bowler().HideMarker();
  anim().speed = 1;
}

void HeadsetBowlerFielding::BowlerGoingBack() {
  if (state_.MoveTowardsSecond_) return WalkToMark();
  // A right-armer uses entry 0 and a left-armer entry 1, the reverse of NonStrikerBatsmanPos_.
  const Vec3 first = links->first_points[IsLeftArm(bowler().BowlerKinds_)];
  state_.MoveTowardsSecond_ = glm::distance(object().position(), first) <= kAtPointDistance;
  if (!state_.MoveTowardsSecond_) WalkToFirstPoint(first);
}

// Here his clips carry him.
void HeadsetBowlerFielding::WalkToFirstPoint(Vec3 point) {
  const std::string_view turn = TurnTriggerFor(GetAngle(object(), point));
  // He makes one turn by clip. With the point at 180 degrees the turn is requested until the
  // animator enters it; then nothing is done until Walk is playing, when steering takes over
  // whatever the angle.
  if (turn.empty() || (state_.turned_round && anim().IsIn("Walk"))) {
    RotateTowardsTarget(point);
    anim().Fire("Walk");
  } else if (!state_.turned_round) {
    RotateCharacterWithAnimaton(turn);
  }
}

// He may still be getting up with the ball, and not take the trigger.
void HeadsetBowlerFielding::RotateCharacterWithAnimaton(std::string_view turn) {
  anim().Fire(turn);
  state_.turned_round = anim().IsIn(turn);
}

void HeadsetBowlerFielding::WalkToMark() {
  const Vec3 mark = bowler().links->end.Mark(bowler().BowlerKinds_);
  if (glm::distance(object().position(), mark) <= kAtPointDistance) {
    anim().Fire("Idle");
    RotateTowardsTarget(object().position() + kForward);
    manager().PlayOverCompleteCommentary();
    return;
  }
  // On this leg the code moves him, so root motion must be off or the clip would carry him as
  // well. Stop and Reset turn it on again.
  anim().root_motion = false;
  anim().Fire("Walk");
  RotateTowardsTarget(mark);
  MoveTowardsTarget(mark, kWalkingBackSpeed);
}

void HeadsetBowlerFielding::RotateTowardsTarget(Vec3 point) {
  TurnTowards(object(), point, kBowlersTurnRate * frame_time());
}

void HeadsetBowlerFielding::Stop() {
  state_.Stop_ = true;
  // With MoveBack_ still set, OnFrame would return before it steers the celebration.
  state_.MoveBack_ = state_.MoveTowardsSecond_ = false;
  anim().root_motion = true;
}

void HeadsetBowlerFielding::RunToCelebrate(Vec3 destination) {
  state_.DestTransform_ = destination;
  StartCelebrationRun(anim());
}

void HeadsetBowlerFielding::Reset() {
  // Drops a GoBack still waiting from BallUthao, which could otherwise set him walking during the
  // next ball.
  CancelTasks();
  state_ = {};
  anim().root_motion = true;
}

}  // namespace wickora

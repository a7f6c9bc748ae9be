#include "bowling/bowler_fielding.h"

#include <cmath>
#include <utility>

#include "batting/striker.h"
#include "bowling/match_bowler.h"
#include "core/ground.h"
#include "fielding/field_manager.h"
#include "fielding/steering.h"
#include "fielding/wicket_keeper.h"
#include "match/innings_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "presentation/replay_record.h"

namespace wickora {
namespace {

// Distances, in units.
constexpr float kClearOfTheBat = 3;
constexpr float kRange = 10;
constexpr float kReach = 1;
constexpr float kStraightBall = 0.5f;  // Across the pitch from the bat: he has no side of the stumps to go to.

// Speeds, in units a second.
constexpr float kFastestBallToChase = 6;
constexpr float kJog = 3;
constexpr float kSprint = 5;
constexpr float kDrawIntoHands = 3;

constexpr float kBodyBallDelay = 1;  // Seconds in which the keeper may claim it first.
constexpr float kPickUpClipSpeed = 1.5f;

// Where his hands meet the ball, from his feet as he faces: low for a pick-up, at the chest for a catch.
constexpr Vec3 kPickUpPoint{0, ground::kBallRadius, 0.6f};
constexpr Vec3 kCatchPoint{0, 1.2f, 0.5f};

}  // namespace

void BowlerFielding::OnFrame() {
  BallScript* ball = BallInPlay(scene());
  if (!ball) return;
  const MatchBowler::Links& cast = *links->bowler->links;
  // After a wicket he celebrates, and takes no further part in the ball.
  if (cast.manager_->delivery().dismissal) return;

  const bool in_play = ball->HittedWithBat_ || ball->Hitted_ || cast.KeeperScript_->play().ShotPlayed_;
  if (in_play && !ball->HittedWithWicket_) {
    if (ball->DistanceTraveled_ >= kClearOfTheBat && !ball->Hitted_) {
      FieldStruckBall(*ball);
    } else if (ball->Hitted_ && !ball->HittedWithBat_) {
      FieldBallOffTheBody(*ball);
    }
  }
  if (state_.GoNearToWicket_ && !cast.manager_->ball().WicketHit_) RunTowardsWicket(*ball);
}

void BowlerFielding::FieldStruckBall(BallScript& ball) {
  if (ball.GotBoundry_) return PullUp();
  if (RangeOf(ball) <= kRange && !state_.FielderReached_ && !state_.Stop_ && InFrontOfBatsman()) {
    BallFielderKiRangeMeHA(ball);
  } else if (RangeOf(ball) > kRange || state_.FielderReached_) {
    // He called the field off to fetch it, so a ball that gets away from him must be theirs again, or nobody would
    // fetch it while the batsmen run on.
    if (std::exchange(state_.chasing, false)) links->bowler->links->fieldManager_->ResetFieldersStop();
    state_.GoNearToWicket_ = true;
  }
}

// The ball is dead at the rope. Caught on his way to the stumps, he stops where he is: walking on in the standing pose,
// he would glide.
void BowlerFielding::PullUp() {
  state_.GoNearToWicket_ = state_.Running_ = false;
  FireAndRecord(links->bowler->anim(), "Idle");
}

void BowlerFielding::BallFielderKiRangeMeHA(BallScript& ball) {
  if (RangeOf(ball) <= kReach) {
    links->bowler->links->fieldManager_->StopAllFielders();
    return TakeBall(ball);
  }
  RotateTowardsTarget(ball.position());
  if (ball.CurrentSpeed_ > kFastestBallToChase || state_.Stop_) return FireAndRecord(links->bowler->anim(), "Idle");
  Chase(ball, kJog);
}

void BowlerFielding::FieldBallOffTheBody(BallScript& ball) {
  state_.CountTimeToPickBall_ += frame_time();
  if (state_.CountTimeToPickBall_ <= kBodyBallDelay) return;

  NewFieldManager& field = *links->bowler->links->fieldManager_;
  WicketKeeperScript& keeper = *links->bowler->links->KeeperScript_;
  const bool keeper_has_it_covered = keeper.play().ShotPlayed_ || keeper.play().KeeperIsComing_;

  if (!keeper_has_it_covered && InFrontOfBatsman()) {
    BallHittedWithBody(ball);
  } else {
    if (keeper_has_it_covered && !std::exchange(state_.OnlyOnceFielderRun_, true)) field.ResetFieldersStop();
    state_.GoNearToWicket_ = true;
  }
  // The keeper has given up on a ball that is out of the bowler's range: the field is to fetch it.
  if (!keeper_has_it_covered && keeper.play().KeeperGoingTowardsWicket_ && RangeOf(ball) > kRange) {
    state_.GoNearToWicket_ = true;
    if (!std::exchange(state_.OnlyOnceFielderRun_, true)) {
      ball.FindPointsOfBall();
      keeper.LeaveBallToField();
      field.ResetFieldersStop();
    }
  }
}

void BowlerFielding::BallHittedWithBody(BallScript& ball) {
  if (RangeOf(ball) <= kReach) return TakeBall(ball);
  if (state_.Stop_) return;
  Chase(ball, kSprint);
  RotateTowardsTarget(ball.position());
}

void BowlerFielding::Chase(const BallScript& ball, float speed) {
  MoveTowardsTarget(object(), {ball.position().x, 0, ball.position().z}, speed * frame_time());
  if (state_.Running_ || state_.Picking_) return;
  FireAndRecord(links->bowler->anim(), "Field");
  state_.Running_ = state_.chasing = true;
  links->bowler->links->fieldManager_->StopAllFielders();
}

void BowlerFielding::TakeBall(BallScript& ball) {
  const Vec3 hands = ball.countBallBounces_ == 0 ? kCatchPoint : kPickUpPoint;
  state_.PickPoint_ = object().position() + object().rotation() * hands;
  BallPakro(ball);
}

void BowlerFielding::BallPakro(BallScript& ball) {
  const MatchBowler::Links& cast = *links->bowler->links;
  state_.Stop_ = true;
  MoveTowardsTarget(ball.object(), state_.PickPoint_, kDrawIntoHands * frame_time());
  if (std::exchange(state_.Picking_, true)) return;

  if (ball.countBallBounces_ > 0) return PickUp();
  // Where another device gives the batsman out, the catch is only the picture: he gathers the ball as from the ground,
  // so that it is in his hand whether or not that device has him catch it.
  if (!cast.manager_->HeedsReports()) {
    cast.anim_->Fire("Catch");
    return PickUp();
  }
  // Held at once, so that the ball cannot drop out of his hands while the wicket is celebrated.
  ball.object().Destroy();
  cast.FakeBall_->SetActive(true);
  cast.anim_->Fire("Catch");
  cast.manager_->PlayerGotOut(DismissalKind::CatchOutBowler);
  cast.manager_->SoundManagement(SoundCue::Roar);
}

// The clip's event takes the ball into his hand.
void BowlerFielding::PickUp() {
  Animator& anim = links->bowler->anim();
  anim.speed = kPickUpClipSpeed;
  anim.Fire("Pick");
}

void BowlerFielding::RunTowardsWicket(const BallScript& ball) {
  const MatchBowler::Links& cast = *links->bowler->links;
  const float side = cast.BatsmanScript_->DistanceX_ * (cast.manager_->StrikerHand() == BattingHand::Right ? 1 : -1);
  if (std::abs(side) <= kStraightBall) return;

  const Vec3 stand = side > 0 ? links->WicketPosRight_ : links->WicketPosLeft_;
  if (glm::distance(object().position(), stand) > kReach) return RunTowards(stand, kSprint);
  RotateTowardsTarget(ball.position());
  if (state_.Running_) object().SetPosition(stand);
  Stand();
  state_.Stop_ = true;
}

void BowlerFielding::RunTowards(Vec3 point, float speed) {
  RotateTowardsTarget(point);
  MoveTowardsTarget(object(), {point.x, 0, point.z}, speed * frame_time());
  if (!std::exchange(state_.Running_, true)) FireAndRecord(links->bowler->anim(), "Field");
}

void BowlerFielding::Stand() {
  if (std::exchange(state_.Running_, false)) FireAndRecord(links->bowler->anim(), "Idle");
}

void BowlerFielding::Stop() {
  state_.Stop_ = true;
  Stand();
}

void BowlerFielding::RotateTowardsTarget(Vec3 point) { TurnTowards(object(), point, rotationSpeed_ * frame_time()); }

// As the striker last measured it.
bool BowlerFielding::InFrontOfBatsman() const { return links->bowler->links->BatsmanScript_->DistanceZ_ > 0; }

float BowlerFielding::RangeOf(const BallScript& ball) const { return Distance(object(), ball.object()); }

}  // namespace wickora

#include "bowling/bowler_fielding.h"

#include <cmath>
#include <utility>

#include "batting/striker.h"
#include "bowling/match_bowler.h"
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

constexpr float kBodyBallDelay = 1;  // Seconds in which the keeper may claim it first.
constexpr float kPickUpClipSpeed = 1.5f;

}  // namespace

void BowlerFielding::OnFrame() {
  BallScript* ball = BallInPlay(scene());
  if (!ball || state_.Picking_) return;
  const MatchBowler::Links& cast = *links->bowler->links;
  if (cast.manager_->delivery().dismissal) return;
  if (ball->GotBoundry_) return Stand();

  if (ball->Hitted_ && !ball->HittedWithBat_) {
    FieldBallOffTheBody(*ball);
  } else if (ball->HittedWithBat_ || cast.KeeperScript_->play().ShotPlayed_) {
    FieldStruckBall(*ball);
  }
  if (state_.GoNearToWicket_ && !state_.chasing && !state_.Picking_) RunTowardsWicket(*ball);
}

void BowlerFielding::FieldStruckBall(BallScript& ball) {
  if (ball.DistanceTraveled_ < kClearOfTheBat) return;
  if (RangeOf(ball) > kRange || state_.FielderReached_) {
    // A ball that outruns him is the field's again.
    if (state_.chasing) LeaveBallToField();
    state_.GoNearToWicket_ = true;
  } else if (!state_.Stop_ && InFrontOfBatsman(ball)) {
    BallFielderKiRangeMeHA(ball);
  }
}

void BowlerFielding::BallFielderKiRangeMeHA(BallScript& ball) {
  if (RangeOf(ball) <= kReach) return BallPakro(ball);
  if (ball.CurrentSpeed_ <= kFastestBallToChase) return Chase(ball, kJog);
  RotateTowardsTarget(ball.position());
}

void BowlerFielding::FieldBallOffTheBody(BallScript& ball) {
  state_.CountTimeToPickBall_ += frame_time();
  if (state_.CountTimeToPickBall_ <= kBodyBallDelay) return;

  WicketKeeperScript& keeper = *links->bowler->links->KeeperScript_;
  const bool keeper_has_it_covered = keeper.play().ShotPlayed_ || keeper.play().KeeperIsComing_;

  if (keeper_has_it_covered) {
    if (!std::exchange(state_.OnlyOnceFielderRun_, true)) LeaveBallToField();
    state_.GoNearToWicket_ = true;
  } else if (keeper.play().KeeperGoingTowardsWicket_ && RangeOf(ball) > kRange) {
    ball.FindPointsOfBall();
    keeper.LeaveBallToField();
  } else if (InFrontOfBatsman(ball)) {
    BallHittedWithBody(ball);
  } else {
    state_.GoNearToWicket_ = true;
  }
}

void BowlerFielding::BallHittedWithBody(BallScript& ball) {
  if (RangeOf(ball) <= kReach) return BallPakro(ball);
  if (!state_.Stop_) Chase(ball, kSprint);
}

void BowlerFielding::Chase(const BallScript& ball, float speed) {
  if (!std::exchange(state_.chasing, true)) links->bowler->links->fieldManager_->StopAllFielders();
  RunTowards(ball.position(), speed);
}

void BowlerFielding::LeaveBallToField() {
  state_.chasing = false;
  Stand();
  links->bowler->links->fieldManager_->ResetFieldersStop();
}

void BowlerFielding::BallPakro(BallScript& ball) {
  const MatchBowler::Links& cast = *links->bowler->links;
  state_.Picking_ = state_.Stop_ = true;
  state_.Running_ = false;
  cast.fieldManager_->StopAllFielders();

  if (ball.countBallBounces_ > 0) {
    ball.body().SetKinematic(true);
    cast.anim_->speed = kPickUpClipSpeed;
    cast.anim_->Fire("Pick");
    return;
  }
  ball.object().Destroy();
  cast.FakeBall_->SetActive(true);
  cast.anim_->Fire("Catch");
  cast.manager_->PlayerGotOut(DismissalKind::CatchOutBowler);
  cast.manager_->SoundManagement(SoundCue::Roar);
}

void BowlerFielding::RunTowardsWicket(const BallScript& ball) {
  const MatchBowler::Links& cast = *links->bowler->links;
  const float side = cast.BatsmanScript_->DistanceX_ * (cast.manager_->StrikerHand() == BattingHand::Right ? 1 : -1);
  if (std::abs(side) <= kStraightBall) return;

  const Vec3 stand = side > 0 ? links->WicketPosRight_ : links->WicketPosLeft_;
  if (glm::distance(object().position(), stand) > kReach) return RunTowards(stand, kSprint);
  RotateTowardsTarget(ball.position());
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

// By where he took guard, since he may be running.
bool BowlerFielding::InFrontOfBatsman(const BallScript& ball) const {
  return ball.position().z < links->bowler->links->BatsmanScript_->OrigionalPositionBatsman_.z;
}

float BowlerFielding::RangeOf(const BallScript& ball) const { return Distance(object(), ball.object()); }

}  // namespace wickora

/*
 * Holds what batsmen on strike in a match share: the wide call, the report of a hit and the
 * remarks on balls not hit. Flags keep calls that are repeated from frame to frame from being
 * announced twice. CallResetFunction clears those of the ball but leaves dotBallPlayedAlready_,
 * which has to outlast it.
 */
#include "batting/striker.h"

#include <utility>

#include "batting/wide_check.h"
#include "bowling/ball.h"
#include "bowling/match_bowler.h"
#include "core/camera_numbers.h"
#include "match/innings_manager.h"
#include "presentation/commentary.h"

namespace wickora {

void Striker::CallResetFunction() {
  wideBall_ = false;
  PlayHittedBodyComentryOnce_ = false;
  TakeGuard();
  SetEnabled(false);
}

bool Striker::WicketIsDown() const { return manager().ball().WicketHit_; }

bool Striker::SameHandsAsBowler() const { return manager().StrikerHand() == match->bowler->handofBowler_; }

void Striker::CheckWideBall(const BallScript& ball) {
  // A wide is called once a ball, and not after a stroke in time or a touch by anything. Until
  // JudgeWide names a side, the check can simply be repeated in the next frame.
  if (wideBall_ || CreateFakeBall_ || ball.Hitted_ || ball.HittedWithBat_ || ball.HittedWithWicket_) return;
  const Vec3 from_stumps = (ball.position() - match->Stumps_->position()) * LegSide();
  const std::optional<WideSide> side = JudgeWide({DistanceX_, from_stumps.x, from_stumps.z});
  if (!side) return;
  wideBall_ = true;
  manager().commentary().WideBall(*side);
  manager().WideCalled();
}

void Striker::HitBall(int direction_index, bool lofted) {
  StrikeBall(direction_index, lofted);
  AnnounceHit();
}

void Striker::AnnounceHit() {
  manager().commentary().NameTheShot(ShotName_);
  FollowBallWithCamera();
  // Set only here, after the strike, so a miss or a leave does not raise it.
  manager().ball().BatsmanCouldTakeTheRun_ = true;
}

void Striker::FollowBallWithCamera() { manager().ActiveDesiredCamera(kShotCamera); }

void Striker::RemarkOnLeave() {
  // The flag changes only if the remark is made: the first such ball passes false, later ones
  // true.
  if (!WicketIsDown()) manager().commentary().LeaveTheBall(std::exchange(dotBallPlayedAlready_, true));
}

void Striker::RemarkOnMiss(const BallScript& ball) {
  // Exchanged before the test, so a miss that hits him or the wicket still makes the next dot ball
  // "another".
  const bool another_dot_ball = std::exchange(dotBallPlayedAlready_, true);
  if (!ball.Hitted_ && !WicketIsDown()) manager().commentary().PlayedButtMissesIt(another_dot_ball);
}

void Striker::RemarkOnBodyBlow() {
  if (!std::exchange(PlayHittedBodyComentryOnce_, true)) manager().commentary().BallHitsTheBody();
}

}  // namespace wickora

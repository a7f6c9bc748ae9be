/*
 * Watches the ball from outside: trigger zones record crossings on a shared parent, a follower
 * copies the struck ball's drawn position, and a ray draws a line to what it hits.
 */
#include "bowling/ball_aids.h"

#include "bowling/ball.h"
#include "platform/physics/collider.h"
#include "platform/render/ribbons.h"
#include "platform/scene/engine.h"

namespace wickora {

void CheckBallMovement::OnTrigger(const Contact& contact) {
  const BallScript* ball = contact.other.Get<BallScript>();
  SquareCollisionManager* squares = object().GetInParents<SquareCollisionManager>();
  if (!ball || !ball->HittedWithBat_ || !squares || !BallInPlay(scene())) return;
  // Or-ing keeps earlier crossings, so a zone with another tag cannot clear them.
  squares->pitchSquareCrossed |= object().tag() == "PitchSquare";
  squares->innerSquareCrossed |= object().tag() == "SmallSquare";
  squares->outerSquareCrossed |= object().tag() == "LargeSquare";
}

void CopyPositionOfBall::OnCreate() { startPosition_ = object().position(); }

void CopyPositionOfBall::OnFrame() {
  // The search runs only while no ball is held, and following starts a frame after one is found.
  if (!ball_Played_) {
    ball_Played_ = scene().Find("Ball Played(Clone)");
  } else if (wants_trail_(*ball_Played_)) {
    object().SetPosition(ball_Played_->drawn_position());
  }
}

void CopyPositionOfBall::Reset() { object().SetPosition(startPosition_); }

void BallRayCast::OnStart() {
  line_ = object().Add<LineRenderer>();
  line_->color = Rgb(0x00ff00);
}

void BallRayCast::OnFrame() {
  // Clearing first removes the line on a miss, though hitInfo keeps its last tag.
  line_->points.clear();
  const std::optional<RayHit> hit = CastRay(scene(), object().position(), object().right(), range, mask);
  if (!hit) return;
  hitInfo = hit->object.tag();
  line_->points = {object().position(), hit->object.position()};
  engine().log().Debug("Hit Info {}", hitInfo);
}

}  // namespace wickora

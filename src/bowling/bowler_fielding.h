#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class BallScript;
class MatchBowler;

// The match bowler as a fielder: he takes a ball that comes back near him, and otherwise goes to his stumps for the
// throw.
class BowlerFielding final : public Component {
 public:
  struct Links {
    Link<MatchBowler> bowler;
    // Where he waits for a throw, by the side of the bat on which the ball passed.
    Vec3 WicketPosLeft_;
    Vec3 WicketPosRight_;
  };
  Wiring<Links> links{this};

  float rotationSpeed_ = 8;  // Of the remaining turn, a second.

  bool running() const { return state_.Running_; }
  void Stop();
  void FielderReached() { state_.FielderReached_ = true; }
  void RotateTowardsTarget(Vec3 point);
  void Reset() { state_ = {}; }

  void OnFrame() override;

 private:
  struct ThisBall {
    bool Running_ = false;
    bool Picking_ = false;
    bool Stop_ = false;    // He has finished with this ball.
    bool chasing = false;  // He has called the field off, to fetch it himself.
    bool FielderReached_ = false;
    bool GoNearToWicket_ = false;
    bool OnlyOnceFielderRun_ = false;
    float CountTimeToPickBall_ = 0;  // Since it struck the batsman.
    Vec3 PickPoint_{0};              // Where his hands take the ball.
  };

  void FieldStruckBall(BallScript& ball);
  void PullUp();
  void FieldBallOffTheBody(BallScript& ball);
  // The ball is within his range: he stands while it is too quick for him, and goes after it once it has slowed.
  void BallFielderKiRangeMeHA(BallScript& ball);
  // A ball that has dropped off the batsman is his to fetch.
  void BallHittedWithBody(BallScript& ball);
  void Chase(const BallScript& ball, float speed);
  // He catches a ball on the full, and otherwise picks it up, drawing it into his hands.
  void TakeBall(BallScript& ball);
  void BallPakro(BallScript& ball);
  void PickUp();
  void RunTowardsWicket(const BallScript& ball);
  void RunTowards(Vec3 point, float speed);
  void Stand();
  bool InFrontOfBatsman() const;
  float RangeOf(const BallScript& ball) const;

  ThisBall state_;
};

}  // namespace wickora

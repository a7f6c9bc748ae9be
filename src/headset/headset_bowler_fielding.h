#pragma once

#include <array>
#include <optional>

#include "headset/gathering.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;
class BallScript_;
class BallThrowScript_;
class GameManagerHTC;

// The headset bowler after his release: he fields a ball that comes back to him, and then walks back to his mark.
class HeadsetBowlerFielding final : public Component {
 public:
  struct Links {
    Link<BallThrowScript_> bowler;
    std::array<Vec3, 2> first_points;  // His way back passes here, clear of stumps and umpire. Right arm, left arm.
  };
  Wiring<Links> links{this};

  bool running() const { return state_.Running_; }
  void FielderReached() { state_.FielderReached_ = true; }
  // Starts the walk back, once a ball.
  void GoBack();
  // A wicket has fallen: he neither fields nor walks any further.
  void Stop();
  void RunToCelebrate(Vec3 destination);
  void Reset();

  // Animation event: the ball is in his hand.
  void BallUthao();

  void OnFrame() override;

 private:
  struct ThisBall {
    bool Running_ = false;
    bool Stop_ = false;  // He has finished with this ball.
    bool CatchTaken_ = false;
    bool FielderReached_ = false;
    bool MoveBack_ = false;
    bool MoveTowardsSecond_ = false;
    bool turned_round = false;
    float CountWaitTime_ = 0;            // Since the ball met bat or body.
    std::optional<Vec3> DestTransform_;  // Where he is running to celebrate.
  };

  BallThrowScript_& bowler() const { return *links->bowler; }
  GameManagerHTC& manager() const;
  Animator& anim() const;

  void FieldBall(BallScript_& ball);
  // The ball is within his range: he watches it, goes after it once it has slowed, and takes it.
  void BallFielderKiRangeMeHA(BallScript_& ball);
  // He catches the ball or picks it up.
  void BallPakro(BallScript_& ball, const WayOfPicking& way);
  void StopRunning();

  void BowlerGoingBack();
  void WalkToFirstPoint(Vec3 point);
  void RotateCharacterWithAnimaton(std::string_view turn);
  void WalkToMark();
  void RotateTowardsTarget(Vec3 point);
  void MoveTowardsTarget(Vec3 point, float speed) { StepTowards(*this, point, speed); }

  ThisBall state_;
};

}  // namespace wickora

#pragma once

#include <string_view>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;
class BallScript;
class OlderInnings;

// The wicket-keeper of the game-pad match. He takes or dives for what passes the bat, which ends the ball, and
// otherwise comes up to the stumps. He dismisses nobody and never throws.
class WicketKeeperScriptOld final : public Component {
 public:
  struct Links {
    Link<Animator> anim_;
    Link<OlderInnings> innings;
    Link<Object> FakeBall_;  // The ball shown in his glove.
    Vec3 WicketTargetPos_;   // Beside the stumps.
  };
  Wiring<Links> links{this};

  float rotationSpeed_ = 6;  // Of the remaining turn, a second.
  bool MoveBack_ = false;    // He is walking back to his place.

  void BeReady();
  // Someone else has the ball.
  void Relax();
  // Back in his place, with nothing left pending.
  void NewReset();

  void OnCreate() override;
  void OnFrame() override;

 private:
  struct ThisBall {
    bool catchLow = false;     // He has taken it, or dived for it.
    bool ShotPlayed_ = false;  // He is on his way to the stumps.
    bool OnlyOnce_ = false;    // It came off the batsman's body, and he leaves it to the field.
  };

  void WatchBall(BallScript& ball);
  void Take(BallScript& ball, float height);
  void Dive(BallScript& ball, std::string_view trigger);
  void Gather(BallScript& ball);
  void DestroyOrigionalBall(BallScript& ball);
  // What follows a take, a dive, and the walk back to his place.
  void ResetForNewBall();
  void ResetForNewBall2();
  void ResetEntities();
  // True once he is within `near_enough` of them.
  bool RunToStumps(float near_enough);
  void WalkBack();
  void RotateTowardsTarget(Vec3 point);

  Pose apniJga_;  // His own place.
  ThisBall this_ball_;
};

}  // namespace wickora

#pragma once

#include "platform/scene/scene.h"

namespace wickora {

class Animator;
class BallScript;
class BowlingManagerVR;
class OlderInnings;
class Slider;
class VRGameManager;

// What the game-pad match's three bowlers share: the mark, the release and the ball in the hand.
class OlderBowler : public Component {
 public:
  struct Rig {
    Link<Animator> anim_;
    Link<OlderInnings> innings;
    Template Ball_;
    Link<Object> FakeBall_;  // The ball shown in his hand.
    Link<Object> BallPos_;   // The release point.
    Link<Object> Target_;    // The pitching marker.
    Vec3 StaringPoint_;
    Link<Animator> WicketAnim_;  // The striker's stumps.
  };
  Wiring<Rig> rig{this};

  Animator& anim() const { return *rig->anim_; }
  void StartRunUp();
  void ReceiveThrow();
  // Stands at his mark, with the stumps rebuilt.
  virtual void ResetPositions();

 protected:
  void BallThrowTowardsTarget();
  // Turns the release point and sets ForceAmount_ for a pitching spot.
  virtual void Aim(Vec3 spot) = 0;
  virtual void OnRelease(BallScript& /*ball*/) {}

  float ForceAmount_ = 0;  // The speed factor.
};

// A pace bowler, who also fields what comes back near him. His catches dismiss nobody.
class OlderPaceBowler : public OlderBowler {
 public:
  float MovingSpeed_ = 4;    // Units a second.
  float rotationSpeed_ = 6;  // Of the remaining turn, a second.

  // Clip events: the ball leaves his hand in the run-up, and his hand closes on it in the pick-up.
  void ThrowBall() { BallThrowTowardsTarget(); }
  void BallUthao() { PickupFunction(); }
  void ResetPositions() override;
  void OnFrame() override;

 protected:
  virtual void OnBallInHand() = 0;
  void MoveTowardsTarget(Vec3 point, float Speed_);
  void RotateTowardsTarget(Vec3 point);

 private:
  struct ThisBall {
    bool field_called_off = false;
    bool Picking_ = false;
  };

  void FieldBall(BallScript& ball);
  void PickupFunction();
  void CallOffField(bool called_off);

  ThisBall this_ball_;
};

// The computer's bowler: right-arm medium, and he walks back to his mark after every ball.
class BallThrowScriptOld final : public OlderPaceBowler {
 public:
  struct Links {
    Link<VRGameManager> VRManager_;
  };
  Wiring<Links> links{this};

  float WalkingSpeed_ = 4;  // Units a second.

  // The run-up's event, shortly before the release.
  void LockMovingSpot();
  void GoTowardsStartingPoint() { MoveBack_ = true; }
  void OnFrame() override;

 private:
  void Aim(Vec3 spot) override;
  void OnBallInHand() override;
  void WalkBack();
  void StartForNewBall();

  bool MoveBack_ = false;
};

// The player's two settings for a delivery, each from 0 to 1.
struct BowlingSliders {
  Link<Slider> sliderVal_;  // The speed.
  Link<Slider> SwingSlider_;
};

// The player's pace bowler, who swings the ball.
class AutomaticBowlingOld final : public OlderPaceBowler {
 public:
  struct Links {
    BowlingSliders sliders;
    Link<BowlingManagerVR> bowlingVRManager_;
  };
  Wiring<Links> links{this};

  void OnPhysicsStep() override;

 private:
  void Aim(Vec3 spot) override;
  void OnRelease(BallScript& ball) override;
  void OnBallInHand() override;
};

// The player's spinner, who turns the ball and leaves the fielding to others.
class AutomaticSpinBowling final : public OlderBowler {
 public:
  Wiring<BowlingSliders> links{this};

  // The run-up's event.
  void ThrowBallNow() { BallThrowTowardsTarget(); }
  void OnPhysicsStep() override;

 private:
  void Aim(Vec3 spot) override;
  void OnRelease(BallScript& ball) override;

  bool only_once = false;  // This ball has turned.
};

// Takes a ball off the field after so long, which ends the delivery unless someone has dealt with it by then.
void ExpireBall(BallScript& ball, float seconds, OlderInnings& innings);

}  // namespace wickora

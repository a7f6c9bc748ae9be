#pragma once

#include "platform/scene/scene.h"

namespace wickora {

class Animator;
class BallScript;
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
  // The run-up's event.
  void ThrowBall();
  void ReceiveThrow();
  // Stands at his mark, with the stumps rebuilt.
  virtual void ResetPositions();

 protected:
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

  // The pick-up's event: his hand closes on the ball.
  void BallUthao();
  void ResetPositions() override;
  void OnFrame() override;

 protected:
  virtual void OnBallInHand() = 0;
  void StepTowards(Vec3 point, float speed);

 private:
  struct ThisBall {
    bool field_called_off = false;
    bool Picking_ = false;
  };

  void FieldBall(BallScript& ball);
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

  void GoTowardsStartingPoint() { MoveBack_ = true; }
  void OnFrame() override;

 private:
  void Aim(Vec3 spot) override;
  void OnBallInHand() override;
  void WalkBack();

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
    Link<Object> BowlerBody_;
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

  void OnPhysicsStep() override;

 private:
  void Aim(Vec3 spot) override;
  void OnRelease(BallScript& ball) override;

  bool only_once = false;  // This ball has turned.
};

// Takes a ball off the field after so long, which ends the delivery unless someone has dealt with it by then.
void ExpireBall(BallScript& ball, float seconds, OlderInnings& innings);

}  // namespace wickora

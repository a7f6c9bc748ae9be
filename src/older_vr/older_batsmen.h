#pragma once

#include "batting/batsman.h"
#include "batting/computer_play.h"

namespace wickora {

class BowlingManagerVR;
class OlderInnings;
class Slider;
class TimingBar;

// What the game-pad match's two batsmen share. Both are right-handed and measure the ball from the bat.
class OlderBatsman : public Batsman {
 protected:
  // Measures the ball, if there is one, and lets button 1 give up one that has been out for 8 s.
  BallScript* FollowBall();
  // What giving up a ball does in this scene.
  virtual void GiveUpBall(BallScript& ball) = 0;
  // There is a ball to hit: it has not been struck already, nor bowled him.
  bool CanStrike() const;
  // The struck ball has its own 8 s.
  BallScript& Strike(int direction_index, bool lofted);

 private:
  float CountTimeOfBall_ = 0;
};

// The player's batsman: a push of the stick plays a stroke to that side.
class BatsmanVRManager final : public OlderBatsman {
 public:
  struct Links {
    Link<OlderInnings> manager_;
    Link<TimingBar> timing_bar;
  };
  Wiring<Links> links{this};

  void AdFakeForceOverBall(int direction_index) override;
  // Readies him for the next ball, where the player has put him.
  void ResetFunc();
  void CallResetFunction() override { ResetFunc(); }
  // Asks for the next ball.
  void CallResetFunction2();
  void OnFrame() override;

 private:
  void GiveUpBall(BallScript& ball) override;
  void TakeStrokeInput(const BallScript* ball);
  bool IsWide(const BallScript& ball) const;

  float CountTime_ = 0;  // Since the last stroke.
  TimingGrade ShotAccuracy_ = TimingGrade::Perfect;
};

// The computer's batsman, who faces the player's pace and spin.
class BatsmanAI_VR final : public OlderBatsman {
 public:
  struct Links {
    Link<BowlingManagerVR> manager_;
    Link<Object> ballPitchPos_;
    Link<Slider> SwingSlider_;
  };
  Wiring<Links> links{this};

  void AdFakeForceOverBall(int direction_index) override;
  void CallResetFunction() override;
  void OnStart() override { CallResetFunction(); }
  void OnFrame() override;

 private:
  void GiveUpBall(BallScript& ball) override;
  void PlayYourShot();
  void AcceptBowled();
  void ShowBowler();
  bool IsWide(const BallScript& ball) const;

  ComputerPlay play_;
  bool stroke_played_ = false;
  bool AnimationCompleted_ = false;  // He has been bowled, and has turned away.
};

}  // namespace wickora

#pragma once

#include "batting/computer_play.h"
#include "batting/striker.h"

namespace wickora {

class AutomaticBowling;
class NonStrikerBatsman;
class WicketKeeperScript;

// The computer's batsman in a match: he shuffles into line, reads the ball, plays his stroke and takes the single.
class BatsmanAI final : public Striker {
 public:
  struct Links {
    Link<Object> ballPitchPos_;
    Link<AutomaticBowling> AutoBowl_;
    Link<NonStrikerBatsman> runner;
    Link<NonStrikerBatsman> non_striker;
    Link<WicketKeeperScript> keeper;
  };
  Wiring<Links> links{this};

  void AdFakeForceOverBall(int direction_index) override;
  void CallResetFunction() override;

  // For clips to raise. Ours do not: the stroke hides the ball by itself, and the stumps report their own fall.
  // Stops the delivered ball and hides it, unless he is ducking it.
  void SomeDelay1();
  // He is bowled, and the camera turns to the bowler.
  void OutFunc();
  void OnEnable() override;
  void OnFrame() override;

 private:
  void ReadDeveloperKey();
  void FaceBall(BallScript& ball);
  void PlayShot();
  ShotName PlayYourShot();
  void ShowBowler();
  TimingGrade GetTheShotAccuracyRandomly();
  void ShouldTakeRun(const BallScript& ball);
  void RunNowFunc();

  ComputerPlay play_;
  bool duck_ = false;
  bool AnimationCompleted_ = false;  // OutFunc has run.
};

}  // namespace wickora

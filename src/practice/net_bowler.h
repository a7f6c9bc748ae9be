#pragma once

#include "practice/practice_bowler.h"

namespace wickora {

class BattingPracticeGameManager;
class Instructions;
class MovePlayerBeforeShot;
class SetBowlingSpot;
class TouchControls;

// The bowler of batting practice. With swipes he waits for the ready button; with the second scheme he comes by
// himself.
class BowlerPractice final : public PracticeBowler {
 public:
  struct Links {
    Link<BattingPracticeGameManager> manager_;
    Link<SetBowlingSpot> setSpot_;
    Link<Object> MainCamera_;
    Link<Animator> camera_animation;  // Follows him in.
    Link<MovePlayerBeforeShot> MovePlayer_;
    Link<TouchControls> second_scheme;
    Link<Instructions> instructions;
    Link<Object> Instruc_;  // How to play the ball with the scheme in use.
    Link<Object> ArrowForLoftButton_;
  };
  Wiring<Links> links{this};

  // Starts the run-up, unless a ball is under way.
  void ReadyBtnFunc();
  // The player has found the loft button, and needs no arrow to it.
  void ContinuePractice();

  // Clip events.
  void LockMovingSpot() override;
  void ActiveSwipeScript();
  void ThrowBall() override;
  // Offers the loft again once the ball is on its way, and points the button out.
  void GamePausedAfterSomeTime();
  // Until the next ball.
  bool offers_loft() const { return loft_offered_; }

  void OnStart() override;

 private:
  void StartForNewBall();
  void ReadyButtonCall();
  void PauseTheGame();
  void PlaceCamera();
  void AllowSideStep(bool allow);
  void ResetPositions();

  bool loft_offered_ = false;
};

}  // namespace wickora

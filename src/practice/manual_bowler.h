#pragma once

#include "bowling/swing_and_turn.h"
#include "practice/practice_bowler.h"

namespace wickora {

class PracticeMenu;
class SpeedoMeterScript;

// The bowler of bowling practice: he bowls at the player's marker with the player's swing, and nobody keeps score.
class BowlingManually final : public PracticeBowler {
 public:
  struct Links {
    Link<SpeedoMeterScript> SpeedoMeter_;
    Link<Object> SwingMeter_;  // A spinner has none.
    Link<Animator> camAnim_;   // Follows him in.
    Link<PracticeMenu> menu;
  };
  Wiring<Links> links{this};

  // This ball's swing value.
  float SwingSlider_ = kSwingNone;

  void ReadyButtonFunc(float swing);
  // Marks practice as done and goes back to the menu.
  void SkipBtnFunction();

  void ThrowBall() override;

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  void ReadStoredKind();
  void BowlerSelectionAI();
  void NextBallReady();
  void RecordPracticeDone();

  int Count_ = 0;
};

}  // namespace wickora

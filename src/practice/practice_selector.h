#pragma once

#include "bowling/swing_selector.h"

namespace wickora {

class BowlingManually;
class Instructions;

// Bowling practice's swing selector. With the instructions on it leads the player through every ball: choose the
// swing, aim the marker, bowl. If he hesitates over either of the first two, time waits for him.
class SpeedoMeterScript final : public SwingSelector {
 public:
  struct Links {
    Link<BowlingManually> BowlingMAnuallyPractice_;
    Link<Instructions> instructions;
    Link<Button> BowlBtn_;
    // For the layout in use.
    Link<Object> Guideline_;
    Link<Object> DraggingGuidelines_;
    Link<Object> ReadyInstruction_;
  };
  Wiring<Links> links{this};

  void ArrowButton(int index_) override;
  // The player has moved the marker.
  void Aimed();
  void ReadyForBowlBtn();

  // Stops time in a moment, unless a swing has been chosen by then.
  void ShowSwingingGuidelines();
  void Reset();

  void OnStart() override;
  void OnLateFrame() override;

 private:
  // Stops time in a moment, unless the marker has been aimed by then.
  void ShowDraggingGuidelines();
  // Freezes marker and swing, and sends the bowler in.
  void DragAbleTimeOut();
  bool AwaitsSwing() const;
  bool AwaitsAim() const;
  bool CanBowl() const;

  bool OnlyOnce1_ = false;  // The marker has been aimed.
};

}  // namespace wickora

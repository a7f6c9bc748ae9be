#pragma once

#include "bowling/match_bowler.h"
#include "bowling/swing_and_turn.h"

namespace wickora {

class SpeedoMeterScriptForGamePlay;

// The player's bowler: he bowls at the marker that the player has placed, with the swing that the player has chosen.
class AutomaticBowling final : public MatchBowler {
 public:
  struct Stage {
    Link<SpeedoMeterScriptForGamePlay> speedoMeter_;
    Link<Animator> camAnim_;  // Moves the play camera for a spinner's run-up.
  };
  Wiring<Stage> stage{this};

  // This ball's swing value.
  float SwingSlider_ = kSwingNone;

 private:
  void OnMarkTaken() override;
  void OnRunUp() override;
  void OnRelease() override;
  float Swing() const override { return SwingForce(SwingSlider_); }
  float Turn() override { return ChosenTurn(SwingSlider_); }
};

}  // namespace wickora

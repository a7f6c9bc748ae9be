#pragma once

#include "platform/ui/widget.h"

namespace wickora {

class GameManagerHTC;

// The cards that flash before the player's eyes, on the object "Effect Screen".
class ScreenEffects final : public Component {
 public:
  struct Links {
    Link<GameManagerHTC> GameManager;
    Link<Widget> screenEffect;  // What lies behind either card.
    Link<Widget> dot_ball_card;
    Link<Widget> over_change_card;
    Link<Text> txtTotalScore;
    Link<Text> txtTotalOvers;
  };
  Wiring<Links> links{this};

  float effectTime = 1.5f;  // Seconds for which the dot ball's card stays.

  // Flashes the dot ball's card, and after the last ball of an over the over-change card too.
  void CreateEffect() { Run(FlashDotBall()); }

  void OnStart() override;

 private:
  Routine FlashDotBall();
  Routine FlashOverChange();
  void UpdateScoreAgain();
};

}  // namespace wickora

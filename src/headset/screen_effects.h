#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace wickora {

class GameManagerHTC;

// The cards that flash before the player's eyes, on the object "Effect Screen".
class ScreenEffects final : public Component {
 public:
  enum Event { kDotBall, kOverChange };

  struct Links {
    Link<GameManagerHTC> GameManager;
    Link<Widget> screenEffect;               // What lies behind either card.
    std::array<Link<Widget>, 2> EventList_;  // The cards, by Event.
    Link<Text> txtTotalScore;
    Link<Text> txtTotalOvers;
    std::vector<Ref<Text>> ExtraBalls;  // From the left.
  };
  Wiring<Links> links{this};

  float effectTime = 1.5f;  // Seconds for which an event's card stays.

  // Flashes a card, and after the last ball of an over the over-change card too, unless `word` is "Wide" or "Over".
  void CreateEffect(Event event, std::string word) { Run(Flash(event, std::move(word))); }
  // Takes away whatever shows or is about to, so that the next ball is seen clearly.
  void Dismiss();
  void UpdateScoreAgain();

  // The overlay's own marks of this over's extras. An extra for which none is left goes without.
  void ManageExtraBall(std::string message);
  void SetExtrasFalse();

  void OnStart() override;

 private:
  Routine Flash(Event event, std::string word);
  Routine FlashOverChange();

  int extraBallIndex = 0;
};

}  // namespace wickora

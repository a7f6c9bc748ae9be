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
  static constexpr Color kExtraMarkInk{1, 0.92f, 0.016f, 1};  // Yellow.

  struct Links {
    Link<GameManagerHTC> GameManager;
    Link<Widget> screenEffect;               // What lies behind either card.
    std::array<Link<Widget>, 2> EventList_;  // The cards, by Event.
    Link<Text> txtTotalScore;
    Link<Text> txtTotalOvers;
    Link<Text> txtThisOver;  // Heads this over's balls.
    // This over's extras, in two rows of marks: the overlay's discs, each with its text, and the score card's texts.
    std::vector<Ref<Picture>> ExtraBalls;
    std::vector<Ref<Text>> ExtraBallsScoreCard;
  };
  Wiring<Links> links{this};

  float effectTime = 1.5f;  // Seconds for which an event's card stays.

  // Flashes a card, and after the last ball of an over the over-change card too, unless `word` is "Wide" or "Over".
  void CreateEffect(Event event, std::string word) { Run(Flash(event, std::move(word))); }
  void UpdateScoreAgain();
  // Ends a card: once the commentator has had his say, the overlay is ready for the next ball.
  void InstantReset();
  // The last step of every card; the client readies the next ball itself, so nothing is left to do.
  void ResetBowler() {}

  // Marks an extra after `ballIndex` balls of the over, behind the extras marked before it. An extra for which no
  // mark is left goes without.
  void ManageExtraBall(int ballIndex, const std::string& exMessage);
  // Clears the overlay's marks; the score card keeps its own until it is next marked.
  void SetExtrasFalse();

  void OnStart() override;

 private:
  Routine Flash(Event event, std::string word);
  Routine FlashOverChange();
  Routine WaitForCommentary();

  int extraBallIndex = 0;
};

}  // namespace wickora

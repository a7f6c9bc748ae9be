#pragma once

#include <functional>

#include "match/innings_manager.h"

namespace wickora {

// The innings in which the player bats: the computer bowls one ball after another and changes its bowler each over.
class GameManager : public InningsManager {
 public:
  GameManager();

  // How the player's control scheme follows the ball.
  struct Controls {
    // Between balls: he may shuffle in his crease, and play no stroke.
    std::function<void()> take_guard;
    // The bowler is about to release: now he may only play.
    std::function<void()> open_shot_input;
    // Time stands still, for a pause, a tutorial or the bowler card: the timing bar goes with the score bar.
    std::function<void()> hide_timing_bar;
  };
  Wiring<Controls> controls{this};
  Ref<Object> BowlerChangedMsg_;

  // Starts the run-up, if a delivery is awaited.
  void ReadyButton();
  // Opens the batsman's input.
  void ActiveSwipeScript();
  void OnFrame() override;

 protected:
  explicit GameManager(const InningsRules& rules) : InningsManager(rules) {}

 private:
  void ReadyForNextBall() override;
  void CheckBowlingChange() override;
  void BowlerChangedTextDisabled();
};

// The innings in which the player bowls: each ball waits for his bowl button, and one bowler bowls them all.
class BowlingGameManager final : public InningsManager {
 public:
  BowlingGameManager();

  // Starts the run-up. False, and nothing happens, unless a delivery is awaited.
  bool ReadyButtonFunc();
  // The lines waiting to be spoken are dropped; the one being spoken finishes.
  void skipCommentart();
  // Every recorder of the replay starts empty.
  void ResetReplay();
  void ActivePlayingScene();
  // A tap on the umpire: his wide signal is cut short. The signal for a boundary or a wicket leads on to its replay,
  // and stands.
  void SkipUmpireSignal();

 private:
  void ReadyForNextBall() override {}
  // One bowler bowls them all.
  void CheckBowlingChange() override {}
  void PauseBetweenOvers() override;
  Routine StandStill();
};

}  // namespace wickora

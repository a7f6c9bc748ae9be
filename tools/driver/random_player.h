#pragma once

#include "driver/driver.h"

namespace wickora {

// Someone who presses, swipes and drags at random, at any frame. He leans toward playing on, so that matches finish,
// but also pauses, restarts, leaves and sends the game to the background.
class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

  // One action, and a few frames of watching.
  void Act(Driver& game);

 private:
  void PressAnyButton(Driver& game);
  void PressAnyKey(Driver& game);
  void SwipeAnywhere(Driver& game);

  Random random_;
};

}  // namespace wickora

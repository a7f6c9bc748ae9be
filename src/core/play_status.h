#pragma once

namespace wickora {

// What the game counts about its own health, across scenes: `engine.Shared<PlayStatus>()`.
struct PlayStatus {
  int watchdogs = 0;  // Balls that hung until a watchdog ended them.
};

}  // namespace wickora

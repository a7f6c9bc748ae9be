#pragma once

#include <string>

namespace wickora {

// The first game-pad that is plugged in: `engine.Shared<GamePad>()`.
struct GamePad {
  std::string name;  // Empty when there is none.
};

}  // namespace wickora

#pragma once

#include <optional>

#include "platform/math.h"

namespace wickora {

// The right mouse button's last press, which only developers' rigs read: `engine().Shared<RightClick>()`.
struct RightClick {
  // Measured as a touch's position is. Whoever acts on it empties it.
  std::optional<Vec2> position;
};

}  // namespace wickora

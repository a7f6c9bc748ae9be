#pragma once

#include <optional>
#include <string_view>

#include "platform/math.h"

namespace wickora {

// One of the keeper's ten takes. "Left" and "Right" are his own sides.
struct KeeperTake {
  std::string_view trigger;
  Vec3 catching_point;  // Where his gloves meet the ball, as an offset from him in the world's axes.
};

// The take for a ball `x` to the keeper's left and `y` above his feet; none for one out of his reach.
std::optional<KeeperTake> SelectTakeAnimation(float x, float y);

}  // namespace wickora

#include "art/noise.h"

#include <cmath>

namespace wickora {

float Speckle(int x, int y) {
  std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1 + static_cast<std::uint32_t>(y) * 0x85ebca77 + 1;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6d;
  bits = (bits ^ bits >> 12) * 0x297a2d39;
  return static_cast<float>(bits >> 16) / 32767.5f - 1;
}

float Mottle(Vec2 point, int period) {
  const Vec2 cell = glm::floor(point);
  const Vec2 share = (point - cell) * (point - cell) * (3.0f - 2.0f * (point - cell));
  const auto at = [&](int right, int down) {
    return Speckle((static_cast<int>(cell.x) + right) & (period - 1), (static_cast<int>(cell.y) + down) & (period - 1));
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), share.x), glm::mix(at(0, 1), at(1, 1), share.x), share.y);
}

}  // namespace wickora

/*
 * Makes repeatable noise without stored state: Speckle hashes a cell to a number, and Mottle
 * blends the four cells around a point.
 */
#include "art/noise.h"

#include <cstdint>

namespace wickora {
namespace {

// Several times quicker than std::floor.
int WholeBelow(float value) {
  const int whole = static_cast<int>(value);
  // The cast drops the fraction toward zero, so -1.5 gives -1 and needs one less; -2 stays -2.
  return whole - (value < static_cast<float>(whole));
}

}  // namespace

float Speckle(int x, int y) {
  // Unsigned arithmetic lets negative cells and overflow wrap.
  std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1 + static_cast<std::uint32_t>(y) * 0x85ebca77 + 1;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6d;
  bits = (bits ^ bits >> 12) * 0x297a2d39;
  return static_cast<float>(bits >> 16) / 32767.5f - 1;
}

float Mottle(Vec2 point, int period) {
  const glm::ivec2 cell(WholeBelow(point.x), WholeBelow(point.y));
  const Vec2 within = point - Vec2(cell), share = within * within * (3.0f - 2.0f * within);
  const auto at = [&](int right, int down) {
    // The mask wraps negative cells too: with period 1024, -1 becomes 1023.
    return Speckle((cell.x + right) & (period - 1), (cell.y + down) & (period - 1));
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), share.x), glm::mix(at(0, 1), at(1, 1), share.x), share.y);
}

}  // namespace wickora

/*
 * Chooses the keeper's catching clip, and the point where his gloves meet the ball, from the
 * ball's offset to him. SelectTakeAnimation splits the balls into centre and side, and a helper
 * for each then goes by height.
 */
#include "fielding/keeper_take_table.h"

#include <cmath>

namespace wickora {

namespace {

constexpr float kGloveReach = -0.6f;  // In front of him: he faces -z.

constexpr KeeperTake kCatchMid{"CatchMid", {0, 1.55f, kGloveReach}};
constexpr KeeperTake kMidCatch{"MidCatch", {0, 1.3f, kGloveReach}};
// Negative x is his right, in line with the sign of x in SelectTakeAnimation.
constexpr KeeperTake kMidRightCatch{"MidRightCatch", {-0.75f, 1.45f, kGloveReach}};
constexpr KeeperTake kMidLeftCatch{"MidLeftCatch", {0.75f, 1.45f, kGloveReach}};
constexpr KeeperTake kCatchLow{"CatchLow", {0, 0.55f, kGloveReach}};
constexpr KeeperTake kLowCatchRight{"LowCatchRight", {-0.75f, 0.6f, kGloveReach}};
constexpr KeeperTake kLowCatchLeft{"LowCatchLeft", {0.75f, 0.6f, kGloveReach}};
constexpr KeeperTake kCatchHigh{"CatchHigh", {0, 2.3f, kGloveReach}};
constexpr KeeperTake kHighCatchRight{"HighCatchRight", {-0.5f, 2.2f, kGloveReach}};
constexpr KeeperTake kHighCatchLeft{"HighCatchLeft", {0.5f, 2.2f, kGloveReach}};

constexpr float kTopOfReach = 3.8f;

std::optional<KeeperTake> CentreTake(float x, float y) {
  // High balls need a side even near the middle: at 1.8 up, x = 0.02 gives CatchHigh and x = 0.2
  // gives HighCatchLeft.
  if (y >= 1.7f) return std::abs(x) < 0.05f ? kCatchHigh : x > 0 ? kHighCatchLeft : kHighCatchRight;
  if (y > 1.45f) return kCatchMid;
  if (y == 1.45f) return std::nullopt;
  return y > 1.2f ? kMidCatch : kCatchLow;
}

KeeperTake SideTake(bool left, float y) {
  if (y >= 1.6f) return left ? kHighCatchLeft : kHighCatchRight;
  // A ball at exactly 1.3 is still a low take.
  if (y > 1.3f) return left ? kMidLeftCatch : kMidRightCatch;
  return left ? kLowCatchLeft : kLowCatchRight;
}

}  // namespace

std::optional<KeeperTake> SelectTakeAnimation(float x, float y) {
  if (y >= kTopOfReach) return std::nullopt;
  // Sideways distance picks the group but sets no limit: x = -2 at height 1.4 gives MidRightCatch.
  return std::abs(x) < 0.5f ? CentreTake(x, y) : SideTake(x > 0, y);
}

}  // namespace wickora

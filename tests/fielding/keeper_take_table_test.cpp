/*
 * Tries SelectTakeAnimation at points on and beside the borders between bands, so a border that
 * shifts, or that counts its own edge on the other side, shows up as a wrong trigger.
 */
#include "fielding/keeper_take_table.h"

#include <gtest/gtest.h>

namespace wickora {
namespace {

TEST(KeeperTakeTable, BandEdgesFallOnTheRightSide) {
  const struct {
    float x, y;
    std::string_view take;
  } cases[] = {
      {0, -1, "CatchLow"},          {0, 1.2f, "CatchLow"},
      {0, 1.3f, "MidCatch"},        {0, 1.45f, "none"},
      {0, 1.6f, "CatchMid"},        {0.04f, 1.7f, "CatchHigh"},
      {0.05f, 2, "HighCatchLeft"},  {-0.05f, 2, "HighCatchRight"},
      {0.5f, 1.3f, "LowCatchLeft"}, {-0.5f, 1, "LowCatchRight"},
      {-1, 1.45f, "MidRightCatch"}, {1, 1.59f, "MidLeftCatch"},
      {1, 1.6f, "HighCatchLeft"},   {0, 3.8f, "none"},
      {-1, 3.8f, "none"},
  };
  for (const auto& [x, y, expected] : cases) {
    const auto take = SelectTakeAnimation(x, y);
    // An empty selection is compared as "none", which lets gaps such as (0, 1.45) stand in the
    // same table as real triggers.
    EXPECT_EQ(take ? take->trigger : "none", expected) << x << ", " << y;
  }
}

}  // namespace
}  // namespace wickora

/*
 * Checks which runners are called off.
 */
#include "fielding/field_manager.h"

#include <gmock/gmock.h>

namespace wickora {
namespace {

// The second man must be strictly nearer than the first: {40, 40, 15, 35, 35} gives 0 and 3, five
// equal distances only 0.
TEST(FieldManager, CallsOffTheFarthestOfFourOrFiveRunnersOnly) {
  const struct {
    std::vector<float> distances;
    std::vector<std::size_t> called_off;
  } cases[] = {
      {{10, 20, 30}, {}},     {{10, 30, 30, 20}, {1}},  {{10, 40, 15, 35, 20}, {1, 3}}, {{40, 40, 15, 35, 35}, {0, 3}},
      {{9, 9, 9, 9, 9}, {0}}, {{1, 2, 3, 4, 5, 6}, {}},
  };
  for (const auto& [distances, called_off] : cases) EXPECT_EQ(RunnersToCallOff(distances), called_off);
}

}  // namespace
}  // namespace wickora

#include "driver/soak.h"

#include <gmock/gmock.h>

#include "support/loopback.h"

namespace wickora {
namespace {

class RandomMatch : public testing::TestWithParam<SoakPlan> {};

TEST_P(RandomMatch, ReachesItsResultWithoutAFault) {
  SoakPlan plan = GetParam();
  plan.address = LoopbackAddress(1);
  EXPECT_THAT(Soak(plan).faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EditionsAndPictureRates, RandomMatch,
                         testing::Values(SoakPlan{.edition = Edition::Phone, .seed = 1, .pictures_per_second = 15},
                                         SoakPlan{.edition = Edition::Tv, .seed = 2, .pictures_per_second = 30},
                                         SoakPlan{.edition = Edition::Phone, .seed = 3, .pictures_per_second = 144}));

}  // namespace
}  // namespace wickora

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

// Sittings that once found a fault: a remote's stroke at a fielder's throw as it passed the batsman, and a tutorial
// that held a ball already struck while the batsmen ran.
INSTANTIATE_TEST_SUITE_P(
    FaultsFound, RandomMatch,
    testing::Values(SoakPlan{.edition = Edition::Tv, .seed = 74139, .matches = 5, .pictures_per_second = 15},
                    SoakPlan{.edition = Edition::Mirror, .seed = 79107, .matches = 5, .pictures_per_second = 144}));

}  // namespace
}  // namespace wickora

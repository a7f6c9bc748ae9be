#include "app/editions.h"
#include "driver/random_player.h"
#include "support/loopback.h"
#include "support/test_game.h"

namespace wickora {
namespace {

class EveryScene : public testing::TestWithParam<Edition> {};

TEST_P(EveryScene, StartsAndBearsRandomInput) {
  for (const SceneEntry& entry : ScenesOf(GetParam())) {
    SCOPED_TRACE(entry.name);
    TestGame game({.edition = GetParam(),
                   .scene = entry.name,
                   .config = {.address = LoopbackAddress(1), .broadcast = LoopbackAddress(2)}});
    EXPECT_FALSE(game.engine().scene().roots().empty());
    RandomPlayer player(1);
    for (int i = 0; i < 100 && !game.ended(); ++i) player.Act(game);
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, EveryScene,
                         testing::Values(Edition::Phone, Edition::Tv, Edition::Mirror, Edition::Headset,
                                         Edition::Classic));

}  // namespace
}  // namespace wickora

#include "app/editions.h"
#include "driver/random_player.h"
#include "platform/parallel.h"
#include "platform/render/art_in_use.h"
#include "platform/ui/ui.h"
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

// A scene's first picture paints its art on all the cores, so no two of its painters may share anything that changes.
// The thread sanitizer watches this one.
TEST_P(EveryScene, PaintsItsArtOnAllCoresAtOnce) {
  for (const SceneEntry& entry : ScenesOf(GetParam())) {
    SCOPED_TRACE(entry.name);
    TestGame game({.edition = GetParam(),
                   .scene = entry.name,
                   .config = {.address = LoopbackAddress(1), .broadcast = LoopbackAddress(2)}});
    game.Step(2);
    std::vector<MeshRef> meshes;
    std::vector<TextureRef> textures;
    ForEachArt(game.engine().scene(), game.engine().Shared<Ui>().Draw(), [&](const auto& piece) {
      if (!piece) return;
      if constexpr (std::is_same_v<std::decay_t<decltype(piece)>, MeshRef>) {
        meshes.push_back(piece);
      } else {
        textures.push_back(piece);
      }
    });
    // Pieces that several objects share are painted once, as the renderer does.
    const auto once = [](auto& pieces) {
      std::ranges::sort(pieces);
      pieces.erase(std::ranges::unique(pieces).begin(), pieces.end());
    };
    once(meshes);
    once(textures);
    ASSERT_FALSE(meshes.empty() && textures.empty());
    InParallel(meshes.size() + textures.size(), [&](std::size_t job) {
      if (job < meshes.size()) {
        EXPECT_EQ(meshes[job]->Get().indices.size() % 3, 0u);
      } else {
        const Image& image = textures[job - meshes.size()]->image.Get();
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width * image.height));
      }
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, EveryScene,
                         testing::Values(Edition::Phone, Edition::Tv, Edition::Mirror, Edition::Headset,
                                         Edition::Classic));

}  // namespace
}  // namespace wickora

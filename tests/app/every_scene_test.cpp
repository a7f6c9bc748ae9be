#include "app/editions.h"
#include "driver/random_player.h"
#include "platform/parallel.h"
#include "platform/render/art_in_use.h"
#include "platform/ui/ui.h"
#include "support/loopback.h"
#include "support/test_game.h"

namespace wickora {
namespace {

class EveryScene : public testing::TestWithParam<Edition> {
 protected:
  // Starts each of the edition's scenes in turn, on loopback addresses of this test's own.
  static void InEachScene(Edition edition, const std::function<void(TestGame&)>& visit) {
    for (const SceneEntry& entry : ScenesOf(edition)) {
      SCOPED_TRACE(entry.name);
      TestGame game({.edition = edition,
                     .scene = entry.name,
                     .config = {.address = LoopbackAddress(1), .broadcast = LoopbackAddress(2)}});
      visit(game);
    }
  }
};

// What a picture of the scene would paint, each piece once, as the renderer does.
struct Art {
  std::vector<MeshRef> meshes;
  std::vector<TextureRef> textures;
};

Art ArtOf(Driver& game) {
  Art art;
  ForEachArt(game.engine().scene(), game.engine().Shared<Ui>().Draw(), [&](const auto& piece) {
    if (!piece) return;
    if constexpr (std::is_same_v<std::decay_t<decltype(piece)>, MeshRef>) {
      art.meshes.push_back(piece);
    } else {
      art.textures.push_back(piece);
    }
  });
  const auto once = [](auto& pieces) {
    std::ranges::sort(pieces);
    pieces.erase(std::ranges::unique(pieces).begin(), pieces.end());
  };
  once(art.meshes);
  once(art.textures);
  return art;
}

TEST_P(EveryScene, StartsAndBearsRandomInput) {
  InEachScene(GetParam(), [](TestGame& game) {
    EXPECT_FALSE(game.engine().scene().roots().empty());
    RandomPlayer player(1);
    for (int i = 0; i < 100 && !game.ended(); ++i) player.Act(game);
  });
}

// A scene's first picture paints its art on all the cores, so no two of its painters may share anything that changes.
// The thread sanitizer watches this one.
TEST_P(EveryScene, PaintsItsArtOnAllCoresAtOnce) {
  InEachScene(GetParam(), [](TestGame& game) {
    game.Step(2);
    const Art art = ArtOf(game);
    ASSERT_FALSE(art.meshes.empty() && art.textures.empty());
    InParallel(art.meshes.size() + art.textures.size(), [&](std::size_t job) {
      if (job < art.meshes.size()) {
        EXPECT_EQ(art.meshes[job]->Get().indices.size() % 3, 0u);
      } else {
        const Image& image = art.textures[job - art.meshes.size()]->image.Get();
        EXPECT_EQ(image.pixels.size(), image.area());
      }
    });
  });
}

INSTANTIATE_TEST_SUITE_P(Editions, EveryScene,
                         testing::Values(Edition::Phone, Edition::Tv, Edition::Mirror, Edition::Headset,
                                         Edition::Classic));

}  // namespace
}  // namespace wickora

#include "scenes/interface_effects.h"

#include "frontend/interface_effects.h"
#include "support/test_game.h"

namespace wickora {
namespace {

TEST(CarouselTest, ShowsItsFivePostersOneAtATimeAndWrapsRound) {
  TestGame game([](Scene& scene) { AddPosterCarousel(theme::Screen(scene, "Screen"), Inset()); });
  const std::vector<Object*>& posters = game.engine().scene().Find("Carousel")->children();
  game.Wait(1);
  for (const std::size_t current : {0, 1, 2, 3, 4, 0}) {
    for (std::size_t i = 0; i < posters.size(); ++i) EXPECT_EQ(posters[i]->Get<Picture>()->shown(), i == current);
    EXPECT_EQ(posters[current]->Get<Picture>()->texture->image.Get().height, 270);
    game.Wait(3);
  }
}

TEST(InterfaceEffectsTest, TextBlinksAndAFillStartsEmptyEachTime) {
  TestGame game([](Scene& scene) {
    Canvas& screen = theme::Screen(scene, "Screen");
    MakeBlink(theme::Label(screen, "Prompt", "Tap", Inset()));
    Picture& bar = theme::Box(screen, "Bar", Inset(), kWhite);
    bar.fill = 0;
    bar.object().Add<TextFilling>(0.5f);
  });
  Picture& bar = *game.engine().scene().Find("Bar")->Get<Picture>();
  game.Wait(0.1f);
  for (const bool shown : {true, false, true}) {
    EXPECT_EQ(game.Shows("Tap"), shown);
    game.Wait(0.3f);
  }
  EXPECT_NEAR(bar.fill, 0.5f, 0.02f);
  bar.Hide();
  bar.Show();
  game.Wait(0.2f);
  EXPECT_NEAR(bar.fill, 0.1f, 0.02f);
}

}  // namespace
}  // namespace wickora

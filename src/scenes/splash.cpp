/*
 * Builds the full-screen pictures that cover a scene while something loads or the player waits,
 * and the splash scene that uses one of them. The screens share one backdrop and are left hidden,
 * to be shown by whatever holds them. BuildSplash makes the logo and a loading screen and gives
 * both to the script that moves on to the first scene.
 */
#include "scenes/splash.h"

#include "art/theme.h"
#include "frontend/interface_effects.h"
#include "platform/scene/scene.h"

namespace wickora {
namespace {

using namespace theme;

// The layer for the loading and waiting screens. The logo's screen does not use it, so the loading
// screen covers the logo.
constexpr int kOverEverything = 1000;

// Night sky with floodlight beams across it.
Picture& Backdrop(Parent screen) {
  Picture& sky = Box(screen, "Backdrop", Inset(), Rgb(0x17348a));
  sky.bottom_color = Rgb(0x040a1e);
  sky.takes_touches = true;
  // Two narrow beams of 90 stand on the left and one wide beam of 220 on the right. Each fades to
  // nothing at its lower end.
  for (const float x : {-560.0f, -420.0f, 470.0f}) {
    Picture& beam = Box(sky, "Beam", At(anchor::kCentre, x, 0, x > 0 ? 220 : 90, 1400), Rgb(0x7fb4ff, 0.13f));
    beam.bottom_color = Rgb(0x7fb4ff, 0);
    beam.rotation = 24;
  }
  return sky;
}

}  // namespace

LoadingBarScript& BuildLoadingScreen(Scene& scene) {
  Canvas& screen = Screen(scene, "canvasLoading_", kOverEverything);
  Picture& backdrop = Backdrop(screen);
  Logo(backdrop, "LoadingLogo", At(anchor::kCentre, 0, -50, 560, 140));
  Widget& progress = Group(backdrop, "Progress", At(anchor::kCentre, 0, 130, 560, 60));
  Label(progress, "LoadingCaption", "LOADING", At(40, 0, 200, 32),
        {.size = 20, .color = kMuted, .align = TextAlign::Left});

  // The bar sits on the screen's own object, and its links name the three widgets that show
  // progress.
  auto& bar = screen.object().Add<LoadingBarScript>();
  bar.links = {
      .ProgreesBar_ = Meter(progress, "ProgreesBar_", Strip(44, 12)),
      .progressText_ =
          Label(progress, "progressText_", "", At(anchor::kTopRight, 0, 0, 120, 32), {.align = TextAlign::Right}),
      .loadingCircle_ = Symbol(progress, "loadingCircle_", Icon::Spinner, At(0, 2, 28, 28), kGold),
  };
  screen.Hide();
  return bar;
}

Widget& BuildWaitingScreen(Object& parent, std::string name, std::string caption, float seconds) {
  Canvas& screen = Screen(parent, std::move(name), kOverEverything);
  Picture& backdrop = Backdrop(screen);
  Logo(backdrop, "WaitingLogo", At(anchor::kCentre, 0, -50, 560, 140));
  Label(backdrop, "WaitingCaption", std::move(caption), At(anchor::kCentre, 0, 116, 560, 32),
        {.size = 20, .color = kMuted});
  Picture& bar = Meter(backdrop, "WaitingBar", At(anchor::kCentre, 0, 150, 560, 12));
  bar.fill = 0;
  // The meter fills at a steady rate from empty: a wait of 4 seconds gives 0.25 a second. The
  // seconds must be above zero, as they are the divisor.
  bar.object().Add<TextFilling>(1 / seconds);
  screen.Hide();
  return screen;
}

void BuildSplash(Scene& scene, std::string first_scene) {
  Canvas& logo = Screen(scene, "logoObj");
  Picture& backdrop = Backdrop(logo);
  Logo(backdrop, "Logo", At(anchor::kCentre, 0, 0, 720, 180));
  Picture& underline = Box(backdrop, "Underline", At(anchor::kCentre, 0, 120, 680, 5), kGold, kRound);
  underline.fill = 0;
  // At 0.45 a second the line is full after about 2.2 seconds, within the three for which the logo
  // shows.
  underline.object().Add<TextFilling>(0.45f);
  logo.Hide();
  auto& splash = scene.Create("Splash").Add<LoadingScript>(std::move(first_scene));
  splash.links = {.loading_ = BuildLoadingScreen(scene), .logoObj = logo.object()};
}

}  // namespace wickora

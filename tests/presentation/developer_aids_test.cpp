/*
 * Checks that the developer's frame-rate displays answer to a held key, a tapped key and touches,
 * and that long holds of Escape work only when the configuration marks a developer.
 */
#include "presentation/developer_aids.h"

#include "core/settings_keys.h"
#include "support/test_game.h"

namespace wickora {
namespace {

void HoldEscape(TestGame& game, float seconds) {
  game.input().ReportKey(Key::Escape, true);
  game.Wait(seconds);
  game.input().ReportKey(Key::Escape, false);
  // The second after the release lets the displays update.
  game.Wait(1);
}

TEST(DeveloperAidsTest, HoldsOfEscapeAddUpAcrossScenesButOnlyForDevelopers) {
  for (const bool developer : {false, true}) {
    TestGame game([](Scene&) {}, {.config = {.developer = developer}});
    HoldEscape(game, 3);
    EXPECT_FALSE(game.TextOf("fps_label"));
    // Neither hold of three seconds is enough alone, so the time must add up across the scene
    // change.
    game.engine().LoadScene("Test");
    HoldEscape(game, 3);
    EXPECT_EQ(game.TextOf("fps_label").value_or(""), developer ? "16.7 msf\n(60 FPS)" : "");
    EXPECT_EQ(game.settings().GetInt(keys::kCash), developer ? 100000 : 0);
    // Counting the components catches a duplicate overlay, which the text alone would hide.
    int overlays = 0;
    game.engine().scene().ForEach<FPSDebug>([&](FPSDebug&) { ++overlays; });
    EXPECT_EQ(overlays, developer ? 1 : 0);
  }
}

TEST(DeveloperAidsTest, TheKeyShowsTheRateAndTwoFingersHideItAgain) {
  TestGame game([](Scene&) {}, {.config = {.developer = true}});
  game.TapKey(Key::A);
  // Both fingers stay down, so they are held together.
  for (const int finger : {0, 1}) game.input().ReportTouch(finger, TouchPhase::Began, {100, 100});
  game.Wait(2.5f);
  EXPECT_EQ(game.TextOf("FPSText_"), "60.00");
  game.Wait(1);
  EXPECT_FALSE(game.TextOf("FPSText_"));
}

}  // namespace
}  // namespace wickora

/*
 * Drives widgets and Input through a whole TestGame and checks which callbacks run and what the
 * axes read. The fixture opens an empty scene with one canvas; a test adds widgets to it, reports
 * touches or keys, and steps frames so that they take effect. Widgets are laid out in reference
 * units but touches are reported in window pixels, so the two differ by a factor of 1.5.
 */
#include <gmock/gmock.h>

#include "art/theme.h"
#include "platform/ui/ui.h"
#include "support/test_game.h"

namespace wickora {
namespace {

using namespace theme;

class UiTest : public testing::Test {
 protected:
  // On a window half as large again as the reference.
  TestGame game{[](Scene&) {}, {.width = 1920, .height = 1080}};
  Canvas& screen = Screen(game.engine().scene(), "Screen");
  Input& input = game.input();

  // Takes reference units and gives each phase a frame of its own: (1210, 670) is reported as
  // (1815, 1005).
  void Finger(TouchPhase phase, float x, float y, int id = 0) {
    input.ReportTouch(id, phase, Vec2(x, y) * 1.5f);
    game.Step();
  }
};

TEST_F(UiTest, TheQuickestTapIsSeenAndAPressActsOnce) {
  int clicks = 0;
  PushButton(screen, "Go", "GO", At(0, 0, 100, 100), [&] { ++clicks; });
  // Both phases arrive before any step, so the whole tap falls between two frames and must still
  // click.
  input.ReportTouch(0, TouchPhase::Began, {10, 10});
  input.ReportTouch(0, TouchPhase::Ended, {10, 10});
  game.TapKey(Key::Pad0);
  game.Step();
  // Taking the press uses it up, which is why the next query in the same frame is false.
  EXPECT_TRUE(input.TakeOk());
  EXPECT_FALSE(input.OkPressed());
  game.Step(3);
  EXPECT_FALSE(input.Held(Key::Pad0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AButtonClicksOnlyWhenItCanBeReachedAndTheFingerLiftsOnIt) {
  int clicks = 0;
  Button& button = PushButton(screen, "Go", "GO", At(anchor::kBottomRight, -20, -20, 100, 60), [&] { ++clicks; });
  // The reference is 1280 by 720, so the centre is 1280 - 20 - 50 = 1210 across and 720 - 20 - 30
  // = 670 down.
  EXPECT_EQ(game.Look().buttons.at(0).centre, Vec2(1210, 670) * 1.5f);
  game.Swipe({1815, 1005}, {100, 100});

  Finger(TouchPhase::Began, 1210, 670);
  // Hiding the button drops the press under way; showing it again before the finger lifts does not
  // bring the press back.
  button.Hide();
  game.Step();
  button.Show();
  Finger(TouchPhase::Ended, 1210, 670);

  Picture& veil = Veil(screen, "Veil");
  EXPECT_FALSE(game.CanPress("Go"));
  game.Swipe({1815, 1005}, {1815, 1005});
  EXPECT_EQ(clicks, 0);

  veil.Hide();
  // Buttons must work while game time stands still, as they do on a pause panel.
  game.engine().SetTimeScale(0);
  game.Press("Go");
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, RawAxesAreReferencePixelsAFrameAndOnlyOffWidgets) {
  PushButton(screen, "Go", "GO", At(0, 0, 100, 100));
  // The zone covers the right quarter, from x = 960, so the drag from 1100 lands in it and feeds
  // Mouse3Y instead of the raw axes.
  Add<TouchZone>(screen, "Zone", Share(0.75f, 0, 1, 1), std::nullopt, Axis::Mouse3Y);
  const auto axes_after_moving_from = [&](float x, float y) {
    Finger(TouchPhase::Began, x, y);
    // Touch y grows downwards and the axis upwards, so a move of -30 is expected as +30.
    Finger(TouchPhase::Moved, x + 20, y - 30);
    const Vec3 axes{input.axis(Axis::MouseX), input.axis(Axis::MouseY), input.axis(Axis::Mouse3Y)};
    Finger(TouchPhase::Ended, x + 20, y - 30);
    EXPECT_EQ(input.axis(Axis::MouseX), 0);
    return glm::round(axes);
  };
  EXPECT_EQ(axes_after_moving_from(400, 400), Vec3(20, 30, 0));
  EXPECT_EQ(axes_after_moving_from(50, 50), Vec3(0));
  EXPECT_EQ(axes_after_moving_from(1100, 400), Vec3(0, 0, 30));
}

TEST_F(UiTest, SticksAndArrowsFeedAxesAndADragFollowsItsFirstFinger) {
  std::vector<Vec2> points;
  DragArea& area = Add<DragArea>(screen, "Area", Inset());
  area.on_begin = area.on_drag = [&](Vec2 point) { points.push_back(point); };
  ThumbStick(screen, "Stick", At(0, 0, 200, 200), Axis::Horizontal2, Axis::Vertical2);
  input.ReportKey(Key::Left, true);
  // Finger 1 holds the top centre of the stick, which is full deflection upwards. Finger 2 owns
  // the drag, so finger 3 adds no points.
  Finger(TouchPhase::Began, 100, 0, 1);
  Finger(TouchPhase::Began, 600, 420, 2);
  Finger(TouchPhase::Began, 900, 420, 3);
  Finger(TouchPhase::Moved, 900, 100, 3);
  Finger(TouchPhase::Moved, 620, 380, 2);
  EXPECT_EQ(input.axis(Axis::Vertical2), 1);
  EXPECT_EQ(input.axis(Axis::Horizontal), -1);
  // Drag points count y from the bottom: 720 - 420 = 300 and 720 - 380 = 340.
  EXPECT_THAT(points, testing::ElementsAre(Vec2(600, 300), Vec2(620, 340)));
}

TEST_F(UiTest, AFieldTakesTheKeyboardAndMasksWholeCharacters) {
  InputField& field = Field(screen, "Password", "", At(0, 0, 300, 50));
  field.masked = true;
  // No field has the keyboard yet, so this text must not turn up in the password.
  game.Type("lost");
  game.Press("Password");
  game.Type("réé");
  game.TapKey(Key::R);
  game.TapKey(Key::Backspace);
  game.Step();
  EXPECT_FALSE(input.Pressed(Key::R));
  // In UTF-8 "é" takes two bytes. Backspace must remove both, and the mask must show two stars for
  // the three bytes left.
  EXPECT_EQ(field.text, "ré");
  EXPECT_EQ(game.TextOf("Password"), "**");
}

TEST_F(UiTest, DraggingAListScrollsItAndClicksNoRow) {
  int clicks = 0;
  ScrollBar& list = ScrollList(screen, "List", At(0, 0, 300, 200), 400);
  PushButton(*list.content, "Top", "", Strip(0, 190), [&] { ++clicks; });
  PushButton(*list.content, "Bottom", "", Strip(300, 100));
  game.Step();
  EXPECT_FALSE(game.CanPress("Bottom"));
  // The swipe is in window pixels: 300 of them are 200 units, the full scroll range of 400 - 200.
  // It starts at 280 / 1.5 = 187, still on the Top row, which must not click.
  game.Swipe({100, 280}, {100, -20});
  EXPECT_TRUE(game.CanPress("Bottom"));
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace wickora

/*
 * Builds a hidden card that explains one gesture with a drawing, a title and a text. AddHintCard
 * makes the frame and gives a group inside it to DrawGesture, which draws either the arrow keys or
 * a finger with the arrows that suit the gesture.
 */
#include "scenes/hint_card.h"

#include "presentation/sweeping_hint.h"

namespace wickora {
namespace {

void AddArrow(Widget& drawing, Icon icon, Vec2 place) {
  theme::Symbol(drawing, "Arrow", icon, At(anchor::kCentre, place.x, place.y, 32, 32), theme::kGold);
}

void AddKey(Widget& drawing, Icon icon, Vec2 place, Color color) {
  Picture& key = theme::Box(drawing, "Key", At(anchor::kCentre, place.x, place.y, 42, 42), color, 9);
  theme::Symbol(key, "Arrow", icon, Inset(9), theme::kNight);
}

// Keys 42 wide stand 46 apart, which leaves gaps of 4. Gold marks the two keys that the hint is
// about.
void DrawArrowKeys(Widget& drawing) {
  AddKey(drawing, Icon::Up, {0, -23}, theme::kMuted);
  AddKey(drawing, Icon::Down, {0, 23}, theme::kMuted);
  AddKey(drawing, Icon::Left, {-46, 23}, theme::kGold);
  AddKey(drawing, Icon::Right, {46, 23}, theme::kGold);
}

// SwipeAnyWay passes both tests and gets four arrows. Tap passes neither and gets the finger
// alone.
void DrawGesture(Widget& drawing, Gesture gesture) {
  if (gesture == Gesture::ArrowKeys) return DrawArrowKeys(drawing);
  const bool sideways = gesture == Gesture::SwipeSideways || gesture == Gesture::SwipeAnyWay;
  if (sideways) {
    AddArrow(drawing, Icon::ArrowLeft, {-60, 0});
    AddArrow(drawing, Icon::ArrowRight, {60, 0});
  }
  if (gesture == Gesture::SwipeUpOrDown || gesture == Gesture::SwipeAnyWay) {
    AddArrow(drawing, Icon::ArrowUp, {0, -42});
    AddArrow(drawing, Icon::ArrowDown, {0, 42});
  }
  Picture& finger = theme::Symbol(drawing, "Finger", Icon::Finger, At(anchor::kCentre, 0, 0, 50, 50));
  // Any gesture that is not sideways, a tap included, gets the short upright sweep of 7.
  finger.object().Add<SweepingHint>(sideways ? Vec2(22, 0) : Vec2(0, 7));
}

}  // namespace

Picture& AddHintCard(theme::Parent parent, const std::string& name, const Hint& hint) {
  Picture& card =
      theme::Box(parent, name, At(anchor::kTopRight, -20, 96, 400, 232), Color(Vec3(theme::kNight), 0.9f), 18);
  card.border_width = 2;
  card.border_color = theme::kGold;
  card.shadow = 6;
  // The rows meet without overlapping: the title fills 10 to 46, the drawing 46 to 162, and the
  // words start at 162.
  DrawGesture(theme::Group(card, "Drawing", Strip(46, 116)), hint.gesture);
  theme::Label(card, name + "Title", hint.title, Strip(10, 36, 16), {.size = 26, .color = theme::kGold});
  theme::Label(card, name + "Text", hint.words, Inset(16, 162, 16, 8), {.size = 18, .wraps = true});
  card.Hide();
  return card;
}

}  // namespace wickora

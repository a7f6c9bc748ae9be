/*
 * Sets up what a bowler needs in a scene: release points and run-up marks, the pitching marker,
 * and the player's aiming controls with a hint to match. The edition and a stored setting choose
 * one of three schemes, which decides the controls that are live and the hint that is shown. The
 * drag area, the marker's axes and both arrow layouts are built whatever the scheme, because the
 * selector is wired to all of them.
 */
#include "scenes/bowling_props.h"

#include "art/figure.h"
#include "art/props.h"
#include "art/theme.h"
#include "bowling/marker_controls.h"
#include "bowling/swing_selector.h"
#include "core/edition.h"
#include "core/settings_keys.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "scenes/hint_card.h"

namespace wickora {
namespace {

enum class Scheme { Touch, Sticks, Remote };

// The TV edition overrides the stored setting. Elsewhere 0 means touch and any other value means
// sticks.
Scheme SchemeInUse(Engine& engine) {
  if (IsTvEdition(engine)) return Scheme::Remote;
  return engine.Shared<StoredSettings>().GetInt(keys::kControls) != 0 ? Scheme::Sticks : Scheme::Touch;
}

// The controls stand clear of the score bar.
constexpr float kMargin = 28;
constexpr float kAboveScoreBar = -104;
constexpr float kStickSize = 170;

SwingSelector::Layout AddArrows(Object& screen, const std::string& name, float y, float size, SwingSelector& selector) {
  struct Arrow {
    Icon icon;
    Vec2 anchor;
  };
  // The order matters, because the index is what ArrowButton receives: 0 is up, 1 is right and 2
  // is left.
  static constexpr Arrow kArrows[] = {{Icon::ArrowUp, anchor::kBottom},
                                      {Icon::ArrowRight, anchor::kBottomRight},
                                      {Icon::ArrowLeft, anchor::kBottomLeft}};
  constexpr float kPadding = 12;

  // Wide enough for three arrows and four gaps: at size 84 that is 3 * 84 + 4 * 12 = 300, with a
  // height of 134.
  Picture& panel =
      theme::Box(screen, name + "Parent", At(anchor::kBottomLeft, kMargin, y, 3 * size + 4 * kPadding, size + 50),
                 Rgb(0x071230, 0.6f), 20);
  theme::Caption(panel, "SWING / TURN", Strip(8, 24), TextAlign::Centre);
  Widget& row = theme::Group(panel, "Row", Inset(kPadding));
  SwingSelector::Layout layout{.parent = panel.object(), .arrows = {}};
  for (int i = 0; i < 3; ++i) {
    // The button keeps a reference to the selector, so the selector must live as long as the
    // button can be pressed.
    layout.arrows[i] =
        theme::IconButton(row, name + std::to_string(i), kArrows[i].icon, At(kArrows[i].anchor, 0, 0, size, size),
                          [&selector, i] { selector.ArrowButton(i); });
  }
  return layout;
}

void AddSticks(Object& screen) {
  theme::ThumbStick(screen, "SwingStick", At(anchor::kBottomLeft, kMargin + 26, kAboveScoreBar, kStickSize, kStickSize),
                    Axis::TouchHorizontal, Axis::TouchVertical);
  theme::ThumbStick(screen, "MarkerStick",
                    At(anchor::kBottomRight, -kMargin - 26, kAboveScoreBar, kStickSize, kStickSize), Axis::Horizontal,
                    Axis::Vertical);
}

Hint HintFor(Scheme scheme) {
  switch (scheme) {
    case Scheme::Touch:
      return {Gesture::SwipeAnyWay, "DRAG TO AIM",
              "Move the ring to where the ball should pitch. Choose the swing, then tap BOWL."};
    case Scheme::Sticks:
      return {Gesture::SwipeAnyWay, "AIM WITH THE STICKS",
              "The right stick moves the ring and the left sets the swing. Then tap BOWL."};
    // The remote's case, written as the default so that every path returns a hint.
    default:
      return {Gesture::ArrowKeys, "AIM WITH THE ARROWS",
              "They move the ring, and the last one sets the swing. Press OK to bowl."};
  }
}

}  // namespace

BowlingEnd AddBowlingEnd(Scene& scene) {
  return {.BallThrowSpots_ = {scene.Create("RightArmRelease", ground::kRightArmRelease),
                              scene.Create("LeftArmRelease", ground::kLeftArmRelease)},
          .StaringPoint_ = {kPaceStartRightArm, kSpinStartRightArm},
          .StaringPointLeft_ = {kPaceStartLeftArm, kSpinStartLeftArm}};
}

Object& AddMarker(Scene& scene) {
  Object& marker = scene.Create("BowlingSpot(Clone)", ground::kMarkerStart);
  AddMarkerLook(marker.CreateChild("Ring"));
  return marker;
}

void AddAimingControls(Object& screen, Object& marker, SwingSelector& selector) {
  const Scheme scheme = SchemeInUse(marker.scene().engine());

  DragArea& area = theme::Add<DragArea>(screen, "Dragger_", Inset());
  MarkerDraggerScript& dragger = area.object().Add<MarkerDraggerScript>();
  dragger.links = {.marker = marker};
  // Hidden rather than left out, since the selector is linked to the dragger in every scheme.
  area.Show(scheme == Scheme::Touch);

  PitchingSpotControls& axes = marker.Add<PitchingSpotControls>();
  // The sticks and the remote move the marker through these axes; under touch they would compete
  // with the drag.
  axes.SetEnabled(scheme != Scheme::Touch);
  if (scheme == Scheme::Sticks) AddSticks(screen);

  // With sticks, the smaller arrows move up above the left stick: -104 - 170 - 14 = -288, which
  // leaves a gap of 14.
  const float stick_arrows_y = scheme == Scheme::Sticks ? kAboveScoreBar - kStickSize - 14 : kAboveScoreBar;
  selector.controls = {.touch_layout = AddArrows(screen, "ArrowButton1_", kAboveScoreBar, 84, selector),
                       .stick_layout = AddArrows(screen, "ArrowButton2_", stick_arrows_y, 58, selector),
                       .Drag_ = dragger,
                       .controls_ = axes};
}

Object& AddAimingTutorial(Object& screen, const std::string& name) {
  // Works the scheme out afresh, so the card matches the controls as long as the setting has not
  // changed between the two calls.
  return AddHintCard(screen, name, HintFor(SchemeInUse(screen.scene().engine()))).object();
}

}  // namespace wickora

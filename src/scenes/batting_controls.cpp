/*
 * Builds the parts of the screen that batting needs: the bar that shows a shot's timing, the
 * second touch scheme and the words of two hints. The second scheme splits the screen into three
 * drag zones and lays an aiming arrow in the world at the crease. The zones are tied to input
 * axes, while the controls on the arrow are linked to the batsman.
 */
#include "scenes/batting_controls.h"

#include "core/ground.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/touch_areas.h"

namespace wickora {
namespace {

constexpr Color kGlass{Vec3(theme::kNight), 0.72f};

// One for each height that the marker can take, from the top.
constexpr Color kTimingColors[] = {theme::kRed,   Rgb(0xf58a2b), Rgb(0xb5d334), theme::kGreen,
                                   Rgb(0xb5d334), Rgb(0xf58a2b), theme::kRed};
// Seven bands of 40 make a column 280 long about the bar's middle, so their centres run from -120
// at the late end to 120 at the early end. Each is drawn 3 shorter, which leaves a gap.
constexpr float kTimingSegment = 40;

// Lies on the grass and points along its own -x, which is where a yaw of 0 aims.
MeshData AimingArrowMesh() {
  // The shaft is 2 long with its centre at -1.9, and the head runs on from -2.9 to the tip at
  // -4.2.
  constexpr float kTail = -0.9f, kNeck = -2.9f, kTip = -4.2f, kShaft = 0.3f, kHead = 0.85f;
  return MeshBuilder()
      .Tile({(kTail + kNeck) / 2, 0, 0}, {kTail - kNeck, 2 * kShaft})
      .Triangle({kTip, 0, 0}, {kNeck, 0, kHead}, {kNeck, 0, -kHead})
      .Finish();
}

struct Zone {
  const char* name;
  std::optional<Axis> x_axis, y_axis;
  Icon icon;
  const char* caption;
};
// Listed from left to right, since the index sets the place: zone 1 spans one third to two thirds
// of the screen's width.
constexpr Zone kZones[] = {
    {"AimZone", Axis::MouseX, Axis::MouseY, Icon::Target, "DRAG TO AIM"},
    {"StepZone", Axis::Mouse2X, std::nullopt, Icon::Swap, "DRAG TO STEP"},
    {"ShotZone", std::nullopt, Axis::Mouse3Y, Icon::Bat, "SWIPE TO HIT"},
};

void AddZone(Widget& zones, int index, float caption_height) {
  const Zone& zone = kZones[index];
  const float left = static_cast<float>(index) / 3;
  auto& area = theme::Add<TouchZone>(zones, zone.name, Share(left, 0, left + 1 / 3.0f, 1), zone.x_axis, zone.y_axis);
  // The line marks a zone's left edge, so the first zone, which starts at the screen's edge, has
  // none.
  if (index > 0) theme::Box(area, "Divider", At(anchor::kBottomLeft, -1, -caption_height, 2, 90), Rgb(0xffffff, 0.35f));
  Picture& pill = theme::Box(area, "Pill", At(anchor::kBottom, 0, -caption_height, 190, 36), kGlass, theme::kRound);
  theme::Symbol(pill, "Icon", zone.icon, At(anchor::kLeft, 14, 0, 22, 22), theme::kGold);
  theme::Label(pill, std::string(zone.name) + "Text", zone.caption, Inset(40, 0, 10, 0), {.size = 16});
}

}  // namespace

TimingBar& AddTimingBar(theme::Parent screen) {
  Picture& bar = theme::Box(screen, "AccuracyInShot_", At(anchor::kLeft, 20, -20, 70, 364), kGlass, 16);
  theme::Label(bar, "LateText", "LATE", At(anchor::kTop, 0, 8, 64, 22), {.size = 15, .color = theme::kMuted});
  theme::Label(bar, "EarlyText", "EARLY", At(anchor::kBottom, 0, -8, 64, 22), {.size = 15, .color = theme::kMuted});
  float y = -3 * kTimingSegment;
  for (const Color& color : kTimingColors) {
    theme::Box(bar, "Band", At(anchor::kCentre, 0, y, 22, kTimingSegment - 3), color, 5);
    y += kTimingSegment;
  }
  Picture& marker = theme::Box(bar, "AccuracyImage_", At(anchor::kCentre, 0, 0, 52, 12), kWhite, theme::kRound);
  marker.shadow = 3;
  auto& timing_bar = bar.object().Add<TimingBar>();
  timing_bar.links = {.AccuracyImage_ = marker};
  timing_bar.Hide();
  return timing_bar;
}

void SecondScheme::Show(bool show) const {
  zones.Show(show);
  // Switches the arrow's whole object, so that the arrow comes and goes with the zones.
  controls.object().SetActive(show);
}

SecondScheme AddSecondScheme(theme::Parent screen, Object& batsman, float caption_height) {
  Widget& zones = theme::Group(screen, "SecondControlThings_");
  zones.object().SetSiblingIndex(0);
  for (int i = 0; i < std::ssize(kZones); ++i) AddZone(zones, i, caption_height);

  // Lifted 0.05 off the grass, as a flat mesh in the same plane would flicker.
  Object& arrow = batsman.scene().Create("ArrowForControls2_", {0, 0.05f, ground::kCreaseZ});
  arrow.Add<MeshRenderer>(MakeMesh(AimingArrowMesh),
                          MakeMaterial({.color = Rgb(0x1fb6ff), .lit = false, .two_sided = true}));
  auto& controls = arrow.Add<TouchControls>();
  controls.links = {.Batsman_ = batsman};
  return {zones, controls};
}

Hint SwipeHint() {
  return {Gesture::SwipeSideways, "SWIPE TO PLAY", "Swipe left or right as the ball comes on, and it flies that way."};
}

Hint SecondSchemeHint() {
  return {Gesture::SwipeUpOrDown, "AIM, THEN HIT",
          "Drag on the left to turn the arrow. Swipe up or down on the right as the ball comes on."};
}

}  // namespace wickora

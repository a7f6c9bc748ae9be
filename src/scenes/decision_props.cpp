/*
 * Turns a decision into a template for its pop-up sign. The lettering is painted into a texture
 * and put on an unlit, blended card that faces the camera, under a child object that PopIn scales.
 * Sixes and fours also get rays and a burst.
 */
#include "scenes/decision_props.h"

#include <array>
#include <cmath>

#include "art/effects.h"
#include "art/scenery.h"
#include "art/shading.h"
#include "art/theme.h"
#include "platform/render/painter.h"
#include "presentation/small_effects.h"

namespace wickora {
namespace {

// Swells past its size and settles.
class PopIn final : public Component {
 public:
  // Sets the scale at once, so the sign is not seen at full size before its first frame.
  void OnStart() override { OnFrame(); }
  void OnFrame() override {
    age_ += frame_time();
    // A damped cosine: the scale is 0.001 at age 0, peaks near 1.21 at about 0.2 and settles at
    // 1.001. The extra 0.001 keeps it off zero at the start.
    object().SetLocalScale(Vec3(1.001f - std::exp(-7 * age_) * std::cos(13 * age_)));
  }

 private:
  float age_ = 0;
};

struct DecisionSign {
  const char* name;
  const char* word;
  Color color;
};
// Indexed by DecisionProp, so the order must stay Six, Four, Out, Wide.
constexpr std::array<DecisionSign, 4> kDecisionSigns{{{"SixSign", "SIX!", Rgb(0x8a35e0)},
                                                      {"FourSign", "FOUR!", Rgb(0x1673e6)},
                                                      {"OutSign", "OUT!", Rgb(0xe0262e)},
                                                      {"WideSign", "WIDE", Rgb(0xee8a12)}}};

Image PaintDecisionSign(const DecisionSign& sign) {
  Painter painter(640, 256);
  const auto slab = [](float left, float right, float top, float bottom) {
    // Leans the slab about the middle height, 128: a corner at y 26 moves about 20 to the right
    // and one at 222 about 19 to the left. The lettering uses the same slant of 0.2.
    const auto at = [](float x, float y) { return Vec2(x + (128 - y) * 0.2f, y); };
    return std::vector{at(left, top), at(right, top), at(right, bottom), at(left, bottom)};
  };
  painter.Polygon(slab(78, 580, 44, 240), Rgb(0x0a1430, 0.85f));
  painter.Polygon(slab(66, 570, 26, 222),
                  Paint::Linear({0, 26}, Shaded(sign.color, 1.25f), {0, 222}, Shaded(sign.color, 0.7f)));
  painter.Polygon(slab(30, 54, 26, 222), theme::kGold);
  painter.Polygon(slab(590, 614, 26, 222), theme::kGold);
  const TextStyle lettering{.size = 160, .weight = FontWeight::Black, .max_width = 450, .slant = 0.2f};
  // The dark copy goes first, 4 right and 8 down, and shows as a shadow behind the white word.
  painter.Text(sign.word, {322, 132}, lettering, Shaded(sign.color, 0.35f));
  painter.Text(sign.word, {318, 124}, lettering, kWhite);
  return painter.Finish();
}

void BuildRays(MeshBuilder& mesh) {
  for (float angle = 0; angle < 360; angle += 30) {
    // Twelve wedges, 30 degrees apart. The factor 1 - at.y shrinks each sheet from 0.5 wide at a
    // distance of 1.9 down to a point at the centre.
    mesh.Place({}, FromEuler({0, 0, angle})).Sheet(1, 1, [](Vec2 at) {
      return Vertex{.position = Vec3((at.x - 0.5f) * 0.5f, 1.9f, 0) * (1 - at.y), .color = Faded(Rgb(0xffe27a), at.y)};
    });
  }
}

// Turning rays behind a sign, and a burst around it.
void AddCelebration(Object& sign) {
  MeshRenderer& rays = AddShape(sign, "Rays", BuildRays, {.opacity = Opacity::Blended, .lit = false});
  rays.faces_camera = true;
  rays.object().Add<SpriteManager>(kForward, 0.5f);
  // The burst goes on the parent, outside the object that PopIn scales, so the sign must already
  // have a parent.
  sign.parent()->Add<SpawnDifferentEffect>(BurstTemplates());
}

}  // namespace

Template DecisionPropTemplate(DecisionProp prop) {
  // Refers into a table that lasts for the whole program, so the texture painter can hold it by
  // reference.
  const DecisionSign& sign = kDecisionSigns[static_cast<std::size_t>(prop)];
  const Material material{
      .texture = MakeTexture([&sign] { return PaintDecisionSign(sign); }), .opacity = Opacity::Blended, .lit = false};
  const bool boundary = prop == DecisionProp::Six || prop == DecisionProp::Four;
  return {sign.name, [material, boundary](Object& object) {
            Object& popup = object.CreateChild("Popup");
            popup.Add<PopIn>();
            if (boundary) AddCelebration(popup);
            AddShape(
                popup, "Card",
                [](MeshBuilder& mesh) {
                  mesh.Card({}, {3, 1.2f});
                },
                material)
                .faces_camera = true;
          }};
}

}  // namespace wickora

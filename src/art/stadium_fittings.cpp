/*
 * Builds a television camera and a flagpole from simple solids, and paints the flag's cloth. The
 * camera's head and the flag are objects apart from the tripod and the pole, so the head can turn
 * and the flag change its picture alone. WavingFlagFrames supplies the eight pictures, which form
 * a loop.
 */
#include "art/stadium_fittings.h"

#include <cmath>

#include "art/scenery.h"
#include "art/shading.h"
#include "platform/render/painter.h"
#include "platform/scene/object.h"

namespace wickora {
namespace {

constexpr float kTripodHeight = 1.7f;
constexpr float kPoleHeight = 8;
constexpr Vec2 kFlagSize{4.5f, 3.4f};
constexpr int kFlagFrames = 8;

Image PaintFlag(Color field, float phase) {
  Painter painter(64, 48);
  // A phase of 1 is a whole turn, so the step from the last frame, at 7/8, back to the first is as
  // even as the rest.
  const auto wave = [phase](Vec2 at) { return at.x / 9 - phase * glm::two_pi<float>(); };
  // The wave is nil at the pole and grows to 64 / 14 = 4.6 pixels at the free end, where the
  // 36-pixel cloth still fits the 48-pixel picture.
  const auto on_cloth = [&](Vec2 at) { return at - Vec2(32, 24 + std::sin(wave(at)) * at.x / 14); };
  painter.Shape(
      {{0, 0}, painter.size()}, [&](Vec2 at) { return std::abs(on_cloth(at).y) - 18; }, Paint([&](Vec2 at) {
        const Color cloth = glm::length(on_cloth(at)) < 10 ? Rgb(0xffc531) : field;
        return Shaded(cloth, 1.05f + 0.22f * std::cos(wave(at)));
      }));
  return painter.Finish();
}

}  // namespace

Object& AddTelevisionCameraLook(Object& stand) {
  AddShape(stand, "Tripod", [](MeshBuilder& mesh) {
    mesh.SetColor(Rgb(0x3a404a));
    for (const float leg : {0.0f, 120.0f, 240.0f})
      mesh.Rod(AroundGround(leg, {0.7f, 0}), kUp * kTripodHeight, 0.05f, 3);
  });
  const MeshRenderer& head = AddShape(stand, "Head", [](MeshBuilder& mesh) {
    mesh.SetColor(Rgb(0x2a2e36)).Box({0, 0.25f, -0.2f}, {0.4f, 0.5f, 0.7f});
    mesh.SetColor(Rgb(0xe4e6ea)).Box({0, 0.22f, 0.5f}, {0.36f, 0.36f, 0.7f});
    mesh.SetColor(Rgb(0x10141c)).Rod({0, 0.22f, 0.85f}, {0, 0.22f, 0.95f}, 0.15f);
  });
  return head.object().SetLocalPosition(kUp * kTripodHeight);
}

MeshRenderer& AddFlagpoleLook(Object& foot) {
  AddShape(foot, "Pole", [](MeshBuilder& mesh) { mesh.Rod({}, kUp * kPoleHeight, 0.12f, 4); });
  return AddShape(foot, "Flag",
                  [](MeshBuilder& mesh) {
                    // Half the flag's width to the side, so that its edge lies on the pole.
                    mesh.Card({kFlagSize.x / 2, kPoleHeight - kFlagSize.y * 0.4f, 0}, kFlagSize);
                  },
                  {.opacity = Opacity::Blended, .lit = false, .two_sided = true});
}

std::vector<TextureRef> WavingFlagFrames(const StadiumStyle& style) {
  std::vector<TextureRef> frames;
  // A float counter, because whole numbers would cut frame / kFlagFrames to 0.
  for (float frame = 0; frame < kFlagFrames; ++frame) {
    frames.push_back(MakeTexture([field = style.accent, frame] { return PaintFlag(field, frame / kFlagFrames); }));
  }
  return frames;
}

}  // namespace wickora

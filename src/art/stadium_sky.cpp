/*
 * Surrounds the ground with a coloured dome, a ring of path, park, trees and town blocks, and a
 * circle of cloud cards. AddSkyLook adds the three as separate children; the cards take their
 * pictures from CloudTexture, where the kinds of cloud are stacked one above the other. Clouds and
 * surroundings draw from generators with fixed seeds, so they come out alike each time, and an
 * added draw shifts whatever follows it.
 */
#include "art/stadium_sky.h"

#include <algorithm>

#include "art/noise.h"
#include "art/scenery.h"
#include "art/shading.h"
#include "platform/random.h"
#include "platform/render/backdrop.h"
#include "platform/render/painter.h"
#include "platform/scene/object.h"

namespace wickora {
namespace {

constexpr float kSkyRadius = 420;
constexpr Vec2 kCloudPicture{384, 144};
constexpr int kCloudKinds = 3;

void BuildDome(MeshBuilder& mesh, const StadiumStyle& style) {
  mesh.Sheet(24, 10, [&](Vec2 at) {
    // The rings crowd toward the horizon, where the colour changes fastest.
    const float elevation = 93 * (1 - at.y) * (1 - at.y) - 3;
    // Both blends give the plain sky colour at 17 degrees, (17 - 2) / 15 = 1 and (17 - 17) / 35 =
    // 0, so no seam shows.
    const Color color = elevation < 17 ? Lerp(style.horizon, style.sky, (elevation - 2) / 15)
                                       : Lerp(style.sky, style.zenith, (elevation - 17) / 35);
    return Vertex{FromEuler({-elevation, at.x * 360, 0}) * kForward * kSkyRadius, kUp, {}, color};
  });
}

// A heap of puffs on a flat base, lit from above.
void PaintCloud(Painter& painter, Vec2 corner, Random& random) {
  constexpr int kPuffs = 26;
  const float base = corner.y + kCloudPicture.y * 0.86f;
  for (int puff = 0; puff < kPuffs; ++puff) {
    const float across = random.Float(-1, 1), tall = 1 - across * across;
    // Puffs near the middle are larger and stand higher, up to 76 pixels above the base, while
    // later ones sink and cover the feet of the earlier.
    const float radius = 13 + random.Float(8, 24) * tall, rise = 1 - static_cast<float>(puff) / kPuffs;
    const Vec2 centre(corner.x + kCloudPicture.x * (0.5f + 0.41f * across), base - 10 - 66 * tall * rise);
    const auto edge = [&](Vec2 at) {
      const float ragged = 3 * Mottle(at / 9.0f) + 1.2f * Mottle(at / 3.5f);
      // Taking the greater keeps only what lies both inside the disc and above the base; the
      // larger divisor makes the base the softer edge.
      return std::max((glm::distance(at, centre) - radius + ragged) / 5, (at.y - base + ragged) / 12);
    };
    painter.Shape({centre - radius - 6.0f, centre + radius + 6.0f}, edge, Paint([&](Vec2 at) {
                    const float low = 1 - (base - at.y) / 70 + 0.22f * (at.y - centre.y) / radius;
                    return Lerp(kWhite, Rgb(0xc6d6ea), low);
                  }));
  }
}

Image PaintClouds() {
  Painter painter(kCloudPicture.x, kCloudPicture.y * kCloudKinds);
  Random random(5);
  for (int kind = 0; kind < kCloudKinds; ++kind)
    PaintCloud(painter, {0, kCloudPicture.y * static_cast<float>(kind)}, random);
  return painter.Finish();
}

void BuildClouds(MeshBuilder& mesh) {
  constexpr int kClouds = 20;
  Random random(3);
  for (int cloud = 0; cloud < kClouds; ++cloud) {
    const bool high = cloud % 2 == 0;
    const float elevation = high ? random.Float(22, 36) : random.Float(10, 18);
    const float width = high ? random.Float(100, 150) : random.Float(65, 105);
    const auto kind = static_cast<float>(cloud % kCloudKinds);
    // Steps of 18 degrees, each shifted by 6 at most, so neighbours stay at least 6 apart.
    mesh.Place({}, FromEuler({-elevation, 360.0f * static_cast<float>(cloud) / kClouds + random.Float(-6, 6), 0}));
    mesh.SetColor(Faded(kWhite, high ? 0.95f : 0.8f));
    // Nearer than the dome, which would otherwise hide the cards.
    mesh.Card(kForward * kSkyRadius * 0.93f, {width, width * 0.33f},
              {{0, kind / kCloudKinds}, {1, (kind + 1) / kCloudKinds}});
  }
}

void BuildSurroundings(MeshBuilder& mesh, const StadiumStyle& style) {
  Random random(11);
  const Color park = Shaded(style.grass, 0.72f);
  Sweep(mesh, {.pieces = 32}, {{99, 0}, {113, 0}, Rgb(0xb4b2ac)});
  // Runs inward from the dome's radius to the path's outer edge at 113. The park's colour is
  // reached two thirds of the way, near radius 215.
  mesh.Sheet(32, 2, [&](Vec2 at) {
    return Vertex{
        AroundGround(at.x * 360, {Lerp(kSkyRadius, 113.0f, at.y), 0}), kUp, {}, Lerp(style.horizon, park, at.y * 1.5f)};
  });
  for (float bearing = 0; bearing < 360; bearing += random.Float(3, 7)) {
    const float size = random.Float(5, 8.5f);
    mesh.SetColor(Lerp(Rgb(0x2c6a34), Rgb(0x63973c), random.Float(0, 1)));
    mesh.Place(AroundGround(bearing, {random.Float(119, 140), 0}), FromYaw(bearing), Vec3(size));
    mesh.Lathe({{0.55f, 0}, {1, 0.8f}, {0.8f, 1.7f}, {0, 2.2f}}, 6);
  }
  for (float bearing = 0; bearing < 360; bearing += random.Float(3, 9)) {
    const Vec3 size(random.Float(12, 22), random.Float(22, 66), 16);
    // Mixing in 40 to 80 percent of a sky colour makes the blocks look distant.
    mesh.SetColor(Lerp(Rgb(0x8496ae), Lerp(style.horizon, style.sky, 0.6f), random.Float(0.4f, 0.8f)));
    // The box is centred on its point, so half its height sets its foot on the ground.
    mesh.Place(AroundGround(bearing, {random.Float(270, 330), 0}), FromYaw(bearing + 25))
        .Box(kUp * size.y / 2.0f, size);
  }
}

}  // namespace

TextureRef CloudTexture() { return MakeTexture(PaintClouds); }

Object& AddSkyLook(Object& parent, const StadiumStyle& style, const TextureRef& clouds) {
  AddShape(parent, "Dome", [style](MeshBuilder& mesh) { BuildDome(mesh, style); }, {.lit = false})
      .object()
      .Add<Backdrop>();
  AddShape(parent, "Surroundings", [style](MeshBuilder& mesh) { BuildSurroundings(mesh, style); });
  const Material cloud{.texture = clouds, .color = style.cloud, .opacity = Opacity::Blended, .lit = false};
  // The cards are placed round this object's origin, so turning it carries them round the sky.
  return AddShape(parent, "Clouds", BuildClouds, cloud).object();
}

}  // namespace wickora

/*
 * Builds the playing surface: textures for grass and pitch, and meshes for the turf, creases,
 * fielding ring and rope. AddFieldLook hangs these on the ground as five children, with textures
 * the caller passes in. Positions are measured from the middle of the pitch, which runs along z.
 * Fine grain comes from the textures and the turf's broad shading from vertex colours, while
 * SquareGrass matches the turf beside the pitch to the grass painted at the pitch's own edge.
 */
#include "art/stadium_field.h"

#include <algorithm>
#include <cmath>

#include "art/noise.h"
#include "art/scenery.h"
#include "art/shading.h"
#include "core/ground.h"
#include "platform/render/backdrop.h"
#include "platform/render/painter.h"
#include "platform/scene/object.h"

namespace wickora {
namespace {

// The turf is a grid of mown patches, with the pitch in place of those in the middle: nothing is drawn twice.
constexpr Vec2 kPitchSize{4, 24};
// The pitch must cover whole patches, here 1 column by 4 rows, because BuildTurf makes room for it
// by skipping patches.
constexpr Vec2 kPatchSize{4, 6};
constexpr float kSquareHalfWidth = 10;
constexpr float kTurfRadius = 78;
constexpr float kGrassTileSize = 6;
// The grass texture's mean brightness, which leaves room for lighter blades.
constexpr float kGrassMean = 0.84f;

// Lifts the paint off the turf and pitch, which lie at height 0.
constexpr float kLineHeight = 0.008f;
constexpr float kLineWidth = 0.09f;
constexpr float kReturnCreaseX = 1.55f;
constexpr float kRingRadius = 27;
constexpr Color kWhitewash = Rgb(0xffffff, 0.92f);

Color SquareGrass(const StadiumStyle& style) { return Lerp(style.grass, Rgb(0xa9bd62), 0.34f); }

Image PaintGrass() {
  Painter painter(512, 512);
  painter.Fill(Paint([](Vec2 pixel) {
    const float blades = Speckle(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    // The second argument is the picture's span in noise cells: 512 / 4 = 128, 512 / 16 = 32. It
    // must follow any change of size or divisor, for the tile repeats every 6 units.
    const float tufts = Mottle(pixel / 4.0f, 128), clumps = Mottle(pixel / 16.0f, 32);
    const float dryness = Mottle(pixel / 64.0f, 8) * 0.012f + clumps * 0.012f;
    const float light = kGrassMean + blades * 0.06f + tufts * 0.055f + clumps * 0.02f;
    return Color(light + dryness * 1.6f, light + dryness * 0.4f, light, 1);
  }));
  return painter.Finish();
}

Color PatchColor(Vec2 centre, const StadiumStyle& style) {
  // Floor keeps the stripes alternating across zero, and the test is against 0 because -1 % 2 is
  // -1. A row centred at -3 gives floor(-0.5) = -1, which is odd.
  const auto odd = [](float index) { return static_cast<int>(std::floor(index)) % 2 != 0; };
  if (std::abs(centre.x) < kSquareHalfWidth && std::abs(centre.y) < kPitchSize.y / 2) {
    return Shaded(SquareGrass(style), odd(centre.x / kPatchSize.x + 0.5f) ? 1 : 0.94f);
  }
  const float across = odd(centre.y / kPatchSize.y) ? 1.055f : 0.945f;
  const float along = odd(centre.x / kPatchSize.x + 0.5f) ? 0.982f : 1.018f;
  return Shaded(style.grass, across * along);
}

void BuildTurf(MeshBuilder& mesh, const StadiumStyle& style) {
  // Cut to 20 columns and 14 rows each way, which reaches past the radius; the distance test below
  // trims the corners.
  const glm::ivec2 reach(kTurfRadius / kPatchSize + 1.0f);
  for (int row = -reach.y; row < reach.y; ++row) {
    for (int column = -reach.x; column <= reach.x; ++column) {
      const Vec2 centre = Vec2(column, static_cast<float>(row) + 0.5f) * kPatchSize;
      if (glm::length(centre) > kTurfRadius || (column == 0 && std::abs(centre.y) < kPitchSize.y / 2)) continue;
      // Cancels the texture's mean: 0.84 times 1 / 0.84 leaves the patch's own colour on average.
      mesh.SetColor(Shaded(PatchColor(centre, style), 1 / kGrassMean)).Sheet(1, 1, [&](Vec2 at) {
        // Texture and shading follow the point on the ground and not the patch, so neighbours
        // agree along their shared edge.
        const Vec2 point = centre + (at - 0.5f) * Vec2(1, -1) * kPatchSize;
        const float dryness = Mottle(point / 13.0f) * 0.05f;
        const float light = 1 - 0.17f * glm::smoothstep(25.0f, kTurfRadius, glm::length(point));
        return Vertex{
            {point.x, 0, point.y}, kUp, point / kGrassTileSize, {light + dryness, light + dryness / 4, light, 1}};
      });
    }
  }
}

// 1 at the centre of an oval, fading to 0 at its rim.
float Within(Vec2 point, Vec2 centre, Vec2 radii) { return Clamp01(1 - glm::length((point - centre) / radii)); }

// How scuffed the pitch is: where the batsmen stand, the bowlers land and follow through, and a good length.
float Wear(Vec2 point) {
  // One end is the other turned by half, so the wear at (0.9, 7.6) also shows at (-0.9, -7.6).
  const Vec2 end = point.y < 0 ? -point : point;
  return Within(end, {0, ground::kCreaseZ + 0.2f}, {1.2f, 1.1f}) + 0.9f * Within(end, {0.9f, 7.6f}, {0.5f, 2.2f}) +
         0.6f * Within(end, {-0.7f, 7.6f}, {0.45f, 1.8f}) + 0.55f * Within(end, {1.1f, 4.6f}, {0.55f, 2.4f}) +
         0.3f * Within(end, {0, 2.8f}, {0.9f, 3});
}

Color PitchColorAt(Vec2 point, float grain, const StadiumStyle& style) {
  // `rolled` is noise stretched twenty times longer along the pitch than across, which gives
  // streaks.
  const float rolled = Mottle(point * Vec2(5, 0.25f)), blotches = Mottle(point * Vec2(2.2f, 1.1f));
  const float crumbs = 0.65f * Mottle(point * Vec2(15, 8)) + 0.55f * Mottle(point * Vec2(40, 19));
  Color clay = Lerp(Rgb(0xccae76), Rgb(0xb0a869), 0.35f + 0.25f * blotches + 0.2f * rolled);
  clay = Lerp(clay, Rgb(0x9a7748), Wear(point) * (0.85f + 0.5f * crumbs));

  // Hairline cracks run where the mottling crosses zero, and only in the drier places.
  const float crack = Clamp01(1 - std::abs(Mottle(point * Vec2(4.5f, 3) + 0.2f * crumbs)) * 18);
  clay = Shaded(clay, 1 - 0.14f * crack * Clamp01(0.3f - blotches));

  // Above 0 outside the clay, steep at the sides and gentle at the ends. At the picture's rim, x =
  // 2 gives 1.4, well over the 0.7 where grass is complete, so the pitch meets the turf as grass.
  const float beyond = std::max((std::abs(point.x) - 1.72f) * 5, (std::abs(point.y) - 9.9f) * 0.7f);
  const float grassed = glm::smoothstep(-0.2f, 0.7f, beyond + 0.35f * crumbs + 0.12f * blotches);
  return Shaded(Lerp(clay, Shaded(SquareGrass(style), 0.96f), grassed),
                1 + 0.028f * (rolled + crumbs) + (0.025f + 0.05f * grassed) * grain);
}

// Finer across than along, because it is mostly seen foreshortened from one end.
Image PaintPitch(const StadiumStyle& style) {
  Painter painter(384, 1024);
  painter.Fill(Paint([&](Vec2 pixel) {
    // Pixel rows run downward, so the flip puts pixel (0, 0) at (-2, 12).
    const Vec2 point = (pixel / painter.size() - 0.5f) * Vec2(1, -1) * kPitchSize;
    return PitchColorAt(point, Speckle(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), style);
  }));
  return painter.Finish();
}

void BuildCreases(MeshBuilder& mesh) {
  constexpr float kReturnLength = 2.8f;
  constexpr float kGap = ground::kStumpsZ - ground::kCreaseZ;
  for (const float yaw : {0.0f, 180.0f}) {
    mesh.Place({0, kLineHeight, 0}, FromYaw(yaw)).SetColor(kWhitewash);
    // Lines across the pitch are the wider, to survive foreshortening.
    mesh.Tile({0, 0, ground::kCreaseZ}, {kPitchSize.x, kLineWidth * 1.4f});
    mesh.Tile({0, 0, ground::kStumpsZ}, {2 * kReturnCreaseX, kLineWidth * 1.4f});
    for (const float side : {-1.0f, 1.0f}) {
      // The blue guide line of the previous side has left its colour set.
      mesh.SetColor(kWhitewash);
      mesh.Tile({side * kReturnCreaseX, 0, ground::kCreaseZ + kReturnLength / 2}, {kLineWidth * 0.7f, kReturnLength});
      mesh.SetColor(Rgb(0x3566c4, 0.75f)).Tile({side * 1.1f, 0, ground::kCreaseZ + kGap / 2}, {0.045f, kGap - 0.15f});
    }
  }
}

// The fielding circle: a half circle of dashes round each wicket, joined by straight sides.
void BuildRing(MeshBuilder& mesh) {
  constexpr Vec2 kDash{1.1f, 0.3f};
  mesh.SetColor(kWhitewash);
  for (const float end : {0.0f, 180.0f}) {
    for (float bearing = -90; bearing <= 90; bearing += 7.5f) {
      const Vec3 centre =
          FromYaw(end) * (AroundGround(bearing, {kRingRadius, kLineHeight}) + kForward * ground::kStumpsZ);
      // The dash's own turn leaves out `end`, since a half turn does not change how it looks.
      mesh.Place(centre, FromYaw(bearing)).Tile({}, kDash);
    }
    // Steps of 0.4, which carry on to the half circles' last dashes at -1 and 1.
    for (const float share : {-0.6f, -0.2f, 0.2f, 0.6f}) {
      mesh.Place(FromYaw(end) * Vec3(kRingRadius, kLineHeight, share * ground::kStumpsZ), FromYaw(90)).Tile({}, kDash);
    }
  }
}

// The rope lies in wedges of foam.
void BuildRope(MeshBuilder& mesh, const StadiumStyle& style) {
  constexpr float kRadius = ground::kBoundaryRadius + 0.25f;
  constexpr float kWedgeArc = 3;
  for (int wedge = 0; wedge < 360 / kWedgeArc; ++wedge) {
    const Arc arc{kWedgeArc * static_cast<float>(wedge), kWedgeArc * static_cast<float>(wedge + 1), 1};
    // There are 120 wedges, a multiple of 3, so the colours close evenly round the circle.
    const Color color = wedge % 3 == 0 ? Shaded(style.accent, 1.3f) : kWhite;
    Sweep(mesh, arc, {{kRadius - 0.22f, 0}, {kRadius, 0.3f}, color});
    // Running outward and down turns this face away from the middle.
    Sweep(mesh, arc, {{kRadius, 0.3f}, {kRadius + 0.22f, 0}, color});
  }
}

}  // namespace

TextureRef GrassTexture() { return MakeTexture(PaintGrass, true); }

TextureRef PitchTexture(const StadiumStyle& style) {
  return MakeTexture([style] { return PaintPitch(style); });
}

void AddFieldLook(Object& ground, const StadiumStyle& style, const TextureRef& grass, const TextureRef& pitch) {
  AddShape(ground, "Turf", [style](MeshBuilder& mesh) { BuildTurf(mesh, style); }, {.texture = grass})
      .object()
      .Add<Backdrop>();
  // Fills exactly the hole that BuildTurf leaves.
  AddShape(ground, "Pitch", [](MeshBuilder& mesh) { mesh.Tile({}, kPitchSize); }, {.texture = pitch})
      .object()
      .Add<Backdrop>();
  // The whitewash and guide lines are partly transparent, so they need blending.
  AddShape(ground, "Creases", BuildCreases, {.opacity = Opacity::Blended});
  AddShape(ground, "Ring", BuildRing, {.opacity = Opacity::Blended});
  AddShape(ground, "Rope", [style](MeshBuilder& mesh) { BuildRope(mesh, style); });
}

}  // namespace wickora

/*
 * Makes the bat that a player holds: a mesh built from two rods and a lofted blade, and a painted
 * texture that fits it. HeldBatMesh ignores any texture coordinates the builder gives and works
 * them out again from each vertex's position, so mesh and picture agree only through
 * PlaceOnBatTexture and the pixel rows used in PaintHeldBat. Change a length in one and the other
 * must follow.
 */
#include "art/held_bat.h"

#include "art/scenery.h"
#include "platform/render/painter.h"

namespace wickora {
namespace {

// The painted grip ends at the same place: 0.31 / 0.96 of 384 pixels is row 124.
constexpr float kHeldBatGrip = 0.31f;

// The texture lies over the bat as it is seen from its face, and shows through to its back.
Vec2 PlaceOnBatTexture(Vec3 point) { return {0.5f + point.x / 0.16f, -point.y / kHeldBatLength}; }

// A cut through the blade: a flat face, and a spine behind it.
struct BladeCut {
  float y, half_width, spine;

  // The corners run from the left of the face, round the spine, to the right of the face. Every
  // cut keeps this order, so that equal indices can be joined.
  std::array<Vec3, 5> Corners() const {
    constexpr float kFace = 0.016f;
    const float edge = -spine * 0.45f;
    return {{{-half_width, y, kFace},
             {-half_width, y, edge},
             {0, y, -spine},
             {half_width, y, edge},
             {half_width, y, kFace}}};
  }
};

// From the handle down to the toe. The first cut starts 0.02 above the end of the handle, so the
// two overlap, and the last has no width, which closes the toe.
constexpr BladeCut kBladeCuts[] = {{-0.29f, 0.014f, 0.016f}, {-0.335f, 0.028f, 0.02f}, {-0.365f, 0.06f, 0.024f},
                                   {-0.55f, 0.064f, 0.045f}, {-0.74f, 0.064f, 0.06f},  {-0.935f, 0.064f, 0.03f},
                                   {-0.955f, 0.048f, 0.02f}, {-kHeldBatLength, 0, 0}};

MeshData HeldBatMesh() {
  MeshBuilder builder;
  builder.Rod({0, 0, 0}, {0, -kHeldBatGrip, 0}, 0.02f, 12).Rod({0, 0, 0}, {0, -0.018f, 0}, 0.024f, 12);
  for (std::size_t cut = 1; cut < std::size(kBladeCuts); ++cut) {
    const auto upper = kBladeCuts[cut - 1].Corners(), lower = kBladeCuts[cut].Corners();
    for (std::size_t i = 0; i < upper.size(); ++i) {
      // Wraps from the last corner to the first, which makes the flat face.
      const std::size_t next = (i + 1) % upper.size();
      builder.Quad({upper[i], upper[next], lower[next], lower[i]});
    }
  }
  MeshData mesh = builder.Finish();
  for (Vertex& vertex : mesh.vertices) vertex.uv = PlaceOnBatTexture(vertex.position);
  return mesh;
}

Image PaintHeldBat(const KitColours& colours) {
  // 64 pixels span 0.16 across, so the widest blade, 0.128, covers columns 6.4 to 57.6. The
  // stickers stay within those.
  Painter painter(64, 384, Rgb(0xf3dcab));
  for (float x = 7; x < 64; x += 7) painter.Line({x, 120}, {x + 2, 384}, 1.2f, Rgb(0xc99f5c, 0.45f));
  painter.Box({{0, 0}, {64, 124}}, Rgb(colours.trim));
  for (float y = 8; y < 124; y += 8) painter.Line({0, y}, {64, y + 5}, 1.5f, Rgb(0x000000, 0.22f));
  painter.Polygon({{11, 156}, {53, 156}, {53, 246}, {32, 272}, {11, 246}}, Rgb(colours.shirt));
  for (const float y : {222.0f, 238.0f}) painter.Polyline({{15, y}, {32, y + 20}, {49, y}}, 5, Rgb(colours.trim));
  painter.Circle({32, 188}, 13, kWhite);
  painter.Circle({32, 188}, 9, Rgb(0xc8202c));
  return painter.Finish();
}

}  // namespace

TextureRef HeldBatTexture(const KitColours& colours) {
  return MakeTexture([colours] { return PaintHeldBat(colours); });
}

MaterialRef AddHeldBatLook(Object& bat, const KitColours& colours) {
  const MaterialRef material = MakeMaterial({.texture = HeldBatTexture(colours)});
  bat.CreateChild("BatLook").Add<MeshRenderer>(MakeMesh(HeldBatMesh), material).casts_shadow = true;
  return material;
}

}  // namespace wickora

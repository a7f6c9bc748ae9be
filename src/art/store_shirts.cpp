/*
 * Paints a shirt as layers of polygons, later ones covering earlier ones, on a square of kPixels.
 * Symmetric completes outlines given for one half, Shaded darkens the cloth towards its edges, and
 * DepthInTrim decides where the body shows trim.
 */
#include "art/store_shirts.h"

#include <cmath>

#include "platform/render/painter.h"

namespace wickora {
namespace {

constexpr int kPixels = 480;
constexpr float kShirtMiddle = kPixels / 2.0f;

// How far inside the pattern's trim a point lies, in pixels.
float DepthInTrim(Vec2 point, int pattern) {
  // Hoops repeat every 84 pixels and are 36 deep: y = 212 gives 18, the middle of the first, and y
  // = 194 gives 0, its edge.
  if (pattern == 1) return point.y < 170 ? -1 : 18 - std::abs(std::fmod(point.y - 170, 84.0f) - 42);
  if (pattern == 2) return 38 - std::abs(point.x * 0.8f - point.y * 0.6f - 30);
  if (pattern == 3) return 9 - std::abs(std::fmod(std::abs(point.x - kShirtMiddle) + 32, 64.0f) - 32);
  return std::abs(point.x - kShirtMiddle) - 98;
}

Color Shaded(Color color, Vec2 point) {
  const float across = (point.x - kShirtMiddle + 30) / kShirtMiddle;
  return {Vec3(color) * (1.04f - 0.3f * across * across - 0.14f * point.y / kPixels), 1};
}

// The right half's corners, and the same mirrored.
std::vector<Vec2> Symmetric(std::vector<Vec2> corners) {
  // Going backwards keeps the outline one loop: {292, 42} comes first and its mirror {188, 42}
  // last.
  for (int i = std::ssize(corners) - 1; i >= 0; --i) corners.emplace_back(kPixels - corners[i].x, corners[i].y);
  return corners;
}

Image PaintShirt(const KitColours& colours, int pattern) {
  const Color shirt = Rgb(colours.shirt);
  const Color trim = Rgb(colours.trim);
  Painter painter(kPixels, kPixels);
  const auto cloth = [](Color color) { return Paint([color](Vec2 point) { return Shaded(color, point); }); };
  // The trim sleeve reaches further out than the shirt sleeve painted over it, which leaves a cuff
  // showing.
  painter.Polygon(Symmetric({{360, 70}, {468, 178}, {402, 240}, {350, 190}}), cloth(trim));
  painter.Polygon(Symmetric({{292, 42}, {368, 70}, {454, 166}, {388, 228}, {350, 190}}), cloth(shirt));
  // Half a pixel outside the trim gives a share of 0 and half a pixel inside gives 1, so the edge
  // blends over one pixel.
  painter.Polygon(
      Symmetric({{292, 42}, {364, 69}, {354, 200}, {350, 320}, {358, 446}, {300, 458}}),
      Paint([=](Vec2 point) { return Shaded(Lerp(shirt, trim, DepthInTrim(point, pattern) + 0.5f), point); }));
  painter.Polygon(Symmetric({{286, 36}, {240, 118}}), Color(Vec3(shirt) * 0.35f, 1));
  for (const float side : {-1.0f, 1.0f}) {
    painter.Polygon({{kShirtMiddle + side * 44, 28},
                     {kShirtMiddle + side * 70, 52},
                     {kShirtMiddle + side * 44, 118},
                     {kShirtMiddle + side * 4, 102}},
                    trim);
  }
  painter.Circle({306, 158}, 17, kWhite);
  painter.Circle({306, 158}, 11, shirt);
  return painter.Finish();
}

}  // namespace

TextureRef StoreShirtTexture(const KitColours& colours, int pattern) {
  return MakeTexture([=] { return PaintShirt(colours, pattern); });
}

}  // namespace wickora

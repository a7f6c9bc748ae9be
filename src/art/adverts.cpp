/*
 * Paints advertisements for boards and posters from one table of brands. A board stacks
 * consecutive entries, wrapping at the table's end, and a poster blows a single entry up to a full
 * picture with its slogan. Both go through PaintBrandMark and Lettering, so a brand keeps its
 * emblem and letter style in either place, at sizes the caller chooses.
 */
#include "art/adverts.h"

#include <array>

#include "art/shading.h"
#include "platform/render/painter.h"

namespace wickora {
namespace {

enum class Emblem { Ball, Chevrons, Rings, Diamond };

struct Brand {
  const char* name;
  const char* slogan;
  Color ground, ink, accent;
  Emblem emblem;
};

// Positions matter: the five posters, 0 to 4, take the first five entries, and BoardTextures
// starts its boards at fixed positions.
constexpr std::array<Brand, 8> kBrands{{
    {"WICKORA", "Every ball counts", Rgb(0x10265c), kWhite, Rgb(0xf2b630), Emblem::Ball},
    {"MANGOVIA", "Drinks break, all day", Rgb(0xf6b40e), Rgb(0x4a1d08), Rgb(0xd9411e), Emblem::Rings},
    {"NIMBARA AIR", "Clear the rope", Rgb(0xc9252f), kWhite, Rgb(0xffd9a0), Emblem::Chevrons},
    {"QUILLBANK", "A safe pair of hands", Rgb(0xf2f4f7), Rgb(0x123f8c), Rgb(0x18a0d8), Emblem::Diamond},
    {"VOLTAMBO", "Raw pace, rechargeable", Rgb(0x4d2394), kWhite, Rgb(0x5ff0c8), Emblem::Chevrons},
    {"TUSKAMINT", "Fresh as a new ball", Rgb(0x0b8a74), kWhite, Rgb(0xc9f7d4), Emblem::Diamond},
    {"ZORBELLO", "Tyres that grip and turn", Rgb(0x1a1c22), Rgb(0xffd21f), kWhite, Emblem::Rings},
    {"OKRINDA TEA", "Worth the interval", Rgb(0xe8611c), kWhite, Rgb(0x4a1d08), Emblem::Ball},
}};

void PaintBrandMark(Painter& painter, const Brand& brand, Vec2 centre, float radius) {
  // Shapes are laid out in units of the radius, so one set serves a board's fixed 28 and a
  // poster's share of its height.
  const auto at = [&](float x, float y) { return centre + Vec2(x, y) * radius; };
  switch (brand.emblem) {
    case Emblem::Ball:
      painter.Circle(centre, radius, brand.accent);
      for (const float seam : {-0.13f, 0.13f}) {
        painter.Line(at(seam - 0.5f, seam + 0.75f), at(seam + 0.55f, seam - 0.8f), radius * 0.11f, brand.ground);
      }
      return;
    case Emblem::Chevrons:
      for (const float x : {-0.9f, 0.0f}) {
        painter.Polyline({at(x, -0.75f), at(x + 0.75f, 0), at(x, 0.75f)}, radius * 0.38f, brand.accent);
      }
      return;
    case Emblem::Rings:
      painter.Ring(centre, radius * 0.85f, radius * 0.28f, brand.accent);
      return painter.Circle(centre, radius * 0.42f, brand.ink);
    case Emblem::Diamond:
      painter.Polygon({at(0, -1), at(1, 0), at(0, 1), at(-1, 0)}, brand.accent);
      return painter.Polygon({at(0, -0.45f), at(0.45f, 0), at(0, 0.45f), at(-0.45f, 0)}, brand.ground);
  }
}

TextStyle Lettering(const Brand& brand, float size, float max_width) {
  return {.size = size,
          .weight = FontWeight::Black,
          .max_width = max_width,
          .slant = brand.emblem == Emblem::Chevrons ? 0.2f : 0};
}

Image PaintBoard(std::size_t first_brand) {
  constexpr Vec2 kAdvert{640, 80};
  Painter painter(kAdvert.x, kAdvert.y * kAdvertsOnBoard);
  for (std::size_t row = 0; row < kAdvertsOnBoard; ++row) {
    // Wraps past the last entry: a board that starts at 5 shows 5, 6, 7 and 0.
    const Brand& brand = kBrands[(first_brand + row) % kBrands.size()];
    const Vec2 corner(0, kAdvert.y * static_cast<float>(row)), centre = corner + kAdvert / 2.0f;
    const TextStyle lettering = Lettering(brand, 66, 0);
    painter.Box({corner, corner + kAdvert}, brand.ground);
    painter.Text(brand.name, centre + Vec2(38, 0), lettering, brand.ink);
    // The name moves 38 right to make room. The mark's centre lies 44 left of where a centred name
    // begins, so with radius 28 a gap of 16 remains.
    PaintBrandMark(painter, brand, centre - Vec2(painter.TextWidth(brand.name, lettering) / 2 + 6, 0), 28);
  }
  return painter.Finish();
}

}  // namespace

std::vector<TextureRef> BoardTextures() {
  std::vector<TextureRef> textures;
  // These starts give 0 to 3, 3 to 6, and 5 to 7 with 0, so each of the eight brands appears at
  // least once.
  for (const std::size_t first_brand : {0, 3, 5})
    textures.push_back(MakeTexture([=] { return PaintBoard(first_brand); }));
  return textures;
}

Image PaintPoster(int index, int width) {
  // Not wrapped as on the boards, so the index must be from 0 to 7.
  const Brand& brand = kBrands[static_cast<std::size_t>(index)];
  // Multiplying first keeps the integer division exact for multiples of 16: 1280 gives 720, while
  // 1000 rounds down to 562.
  Painter painter(width, width * 9 / 16);
  const Vec2 size = painter.size();
  painter.Fill(
      Paint::Radial(size * Vec2(0.5f, 0.3f), size.x * 0.7f, Shaded(brand.ground, 1.15f), Shaded(brand.ground, 0.7f)));
  painter.Polygon({size * Vec2(0, 0.93f), size * Vec2(1, 0.86f), size, size * Vec2(0, 1)}, brand.accent);
  PaintBrandMark(painter, brand, size * Vec2(0.5f, 0.25f), size.y * 0.15f);
  painter.Text(brand.name, size * Vec2(0.5f, 0.56f), Lettering(brand, size.y * 0.22f, size.x * 0.88f), brand.ink);
  painter.Text(brand.slogan, size * Vec2(0.5f, 0.74f), {.size = size.y * 0.08f}, Faded(brand.ink, 0.85f));
  return painter.Finish();
}

}  // namespace wickora

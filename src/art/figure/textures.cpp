/*
 * Paints the skin, dress and kit textures from formulas, with no image files. Each Paint function
 * fills the whole texture with a ground colour, then hands cells of the atlas to PaintCell with a
 * function that colours one place in the cell. Such a function starts a Coat and lays colours over
 * it, using masks from 0 to 1 that Below, Band, Spot and Ripple compute. Later layers hide earlier
 * ones, so their order matters. Across a cell, 0 and 1 meet at the loft's seam and 0.5 is
 * opposite.
 */
#include <cmath>

#include "art/figure/shapes.h"
#include "platform/render/painter.h"

namespace wickora::figure {
namespace {

constexpr int kTextureSize = 256;
constexpr Color kOffWhite = Rgb(0xf4f4f0);

// A colour being built up in layers.
struct Coat {
  Color color;

  Coat& Over(Color layer, float cover) {
    color = Lerp(color, layer, cover);
    return *this;
  }
  Coat& Shade(float amount) { return Over(kBlack, amount); }
};

// 1 where `value` is well below `edge` and 0 well above it.
float Below(float value, float edge, float softness = 0.008f) {
  return 1 - glm::smoothstep(edge - softness, edge + softness, value);
}
// `reach` is half the width. A centre of 0.37 with reach 0.032 is solid from 0.346 to 0.394 and
// gone outside 0.33 to 0.41.
float Band(float value, float centre, float reach, float softness = 0.008f) {
  return Below(std::abs(value - centre), reach, softness);
}
float Spot(Vec2 point, Vec2 centre, Vec2 radii, float softness = 0.2f) {
  return Below(glm::length((point - centre) / radii), 1, softness);
}
// Starts on a crest of 1. Across a cell `count` must be whole, or the pattern breaks at the seam.
float Ripple(float value, float count) { return 0.5f + 0.5f * std::cos(glm::radians(360 * value * count)); }

// Paints a cell and its margin. `shade` takes a place from 0 to 1 across and down the cell.
void PaintCell(Painter& painter, Rect cell, const std::function<Coat(Vec2)>& shade) {
  // Three pixels just fit in the atlas margin, 0.012 * 256 = 3.07, so neighbouring cells stay
  // untouched.
  const Vec2 size = painter.size(), margin(3);
  painter.Box({cell.min * size - margin, cell.max * size + margin}, Paint([&](Vec2 pixel) {
                // Clamping repeats the cell's edge colour in the margin, so that texture filtering
                // at a border picks up no other piece's colour.
                return shade(glm::clamp((pixel / size - cell.min) / cell.size(), 0.f, 1.f)).color;
              }));
}

// The designs are symmetric or wordless, because a left-hander is a mirror image.
Coat Shirt(Vec2 at, Color shirt, Color trim) {
  const float from_front = std::abs(at.x - 0.5f), from_side = std::abs(from_front - 0.25f);
  // Lines of equal `chevron` form a V: the stripe at 0.37 lies there at the sides and dips to
  // about 0.51 at front and back.
  const float chevron = at.y - 0.55f * from_side;
  Coat coat{shirt};
  coat.Shade(0.16f * glm::smoothstep(0.45f, 1.f, at.y));
  coat.Shade(0.25f * Below(from_side, 0.035f) * (1 - Below(at.y, 0.3f)));
  coat.Over(trim, Band(chevron, 0.37f, 0.032f)).Over(kOffWhite, 0.9f * Band(chevron, 0.435f, 0.008f));
  coat.Over(trim, Below(at.y, 0.072f)).Over(trim, Below(from_front, 0.009f, 0.003f) * Below(at.y, 0.22f));
  // Uses `at` and not the folded distances, so the badge appears on one side only.
  coat.Over(kOffWhite, Spot(at, {0.585f, 0.27f}, {0.021f, 0.045f}))
      .Over(trim, Spot(at, {0.585f, 0.27f}, {0.013f, 0.029f}));
  return coat.Shade(0.06f * Ripple(at.x + 0.06f * at.y, 11) * glm::smoothstep(0.6f, 0.95f, at.y));
}

Coat Shoe(Vec2 at, Color trim) {
  // The sole runs along the middle of the cell and the laces along its seam. The sole is laid
  // last, to cover the stripe where it crosses.
  const float from_sole = std::abs(at.x - 0.5f);
  return Coat{kOffWhite}
      .Over(trim, Band(at.y + 1.2f * from_sole, 0.92f, 0.06f, 0.02f))
      .Shade(0.25f * (1 - Below(from_sole, 0.44f)) * Band(at.y, 0.42f, 0.15f) * Ripple(at.y, 12))
      .Over(Rgb(0x3a3f48), Below(from_sole, 0.16f, 0.015f));
}

// Upright canes below, rolls across the knee, and straps behind the calf.
Coat Pad(Vec2 at, Color pad, Color trousers) {
  // `knee` swaps upright ripples for level ones. Their powers narrow the dark crests into grooves,
  // and the 0.035 shift, about half of one of 14 waves, keeps a groove off the middle of the
  // front.
  const float behind = 1 - Below(std::abs(at.x - 0.5f), 0.33f), knee = Band(at.y, 0.33f, 0.11f);
  return Coat{pad}
      .Shade(0.24f * glm::mix(std::pow(Ripple(at.x + 0.035f, 14), 3.f), std::pow(Ripple(at.y, 13.6f), 4.f), knee))
      .Over(Coat{trousers}.Shade(0.15f).color, behind)
      .Over(kOffWhite, behind * (Band(at.y, 0.55f, 0.025f) + Band(at.y, 0.86f, 0.025f)));
}

Coat Bat(Vec2 at, Color trim) {
  // The band taken away covers both edges, leaving the sticker on the face and the back.
  const float sticker = Band(at.y, 0.5f, 0.085f) * (1 - Band(std::abs(at.x - 0.5f), 0.25f, 0.14f));
  return Coat{Rgb(0xecd3a0)}
      .Over(Rgb(0xcfa868), 0.35f * Ripple(at.x, 23))
      .Over(Rgb(0xc8202c), sticker)
      .Over(kOffWhite, sticker * Band(at.y, 0.5f, 0.018f))
      .Over(Coat{trim}.Shade(0.15f * Ripple(at.y, 40)).color, Below(at.y, 0.33f));
}

enum class Beard { None, Stubble, Moustache, Full };

struct Look {
  std::uint32_t skin, hair, eyes;
  Beard beard;
};

// Needs kLookCount rows: a missing one would be filled with zeros, giving black skin, hair and
// eyes. PaintSkin indexes it unchecked, so `look` must be from 0 to 9.
constexpr Look kLooks[kLookCount] = {
    {0xc68e63, 0x1c1613, 0x3a2414, Beard::Full},    {0xecbc9a, 0x5a3a22, 0x3f6a8c, Beard::None},
    {0xa8714a, 0x15110f, 0x2c1a10, Beard::Stubble}, {0x7c4e32, 0x120f0e, 0x24150c, Beard::None},
    {0xe3ac86, 0x2e2018, 0x4c5e3a, Beard::Stubble}, {0xb97f55, 0x191412, 0x2c1a10, Beard::Moustache},
    {0xf0c4a4, 0xb98f4e, 0x4a7ba6, Beard::None},    {0x90603e, 0x14100e, 0x24150c, Beard::Full},
    {0xd6a075, 0x241a14, 0x3a2414, Beard::None},    {0xe8b594, 0x8a4a24, 0x54693f, Beard::Full},
};

// Features are placed in metres: out from the middle of the face, and up from the head's joint.
void DrawEye(Coat& coat, Vec2 at, const Look& look) {
  constexpr Vec2 kEye{0.033f, 0.146f};
  // Also clips the iris, whose radius of 0.0072 is taller than the opening's 0.0068.
  const float open = Spot(at, kEye, {0.0145f, 0.0068f});
  coat.Shade(0.16f * Spot(at, kEye + Vec2(-0.002f, 0.004f), {0.023f, 0.014f}, 0.6f));
  // Slightly larger than the white and set higher, so it shows as a lash line about 2.4 mm thick
  // above and vanishes below.
  coat.Over(Rgb(0x20140f), 0.85f * Spot(at, kEye + Vec2(0.0005f, 0.0018f), {0.0162f, 0.0074f}));
  coat.Over(Rgb(0xf2eee8), open).Over(Rgb(look.eyes), open * Spot(at, kEye + Vec2(-0.001f, 0.001f), Vec2(0.0072f)));
  coat.Over(kBlack, Spot(at, kEye + Vec2(-0.001f, 0.001f), Vec2(0.0036f)));
  const float arch = 0.168f - 14 * (at.x - 0.038f) * (at.x - 0.038f);
  coat.Over(Coat{Rgb(look.hair)}.Shade(0.2f).color,
            0.9f * Band(at.y, arch, 0.0036f, 0.0015f) * Band(at.x, 0.035f, 0.021f, 0.004f));
}

void DrawBeard(Coat& coat, Vec2 at, float angle, const Look& look) {
  if (look.beard == Beard::None) return;
  const float moustache =
      Band(at.y + 11 * at.x * at.x, 0.083f, 0.0055f, 0.002f) * Below(at.x, 0.031f, 0.003f) * Below(angle, 60, 5);
  // The beard's upper edge climbs from 0.056 at the chin, under the mouth, to 0.091 by 32 degrees
  // and 0.151 by 80, where it forms a sideburn.
  const float cheek_line =
      0.056f + 0.035f * glm::smoothstep(14.f, 32.f, angle) + 0.06f * glm::smoothstep(50.f, 80.f, angle);
  const float jaw = look.beard == Beard::Moustache ? 0 : Below(at.y, cheek_line, 0.007f) * Below(angle, 84, 5);
  // The larger of the two masks, not their sum, keeps an overlap from being covered twice.
  coat.Over(Rgb(look.hair), std::max(moustache, jaw) * (look.beard == Beard::Stubble ? 0.3f : 0.88f));
}

Coat Face(Vec2 place, const Look& look) {
  // Must use the same crowding as the head's loft, or the features slide off its shape. The
  // absolute value draws both halves from one.
  const float angle = std::abs(LoftAngle(place.x, kFaceCrowding));
  // Angle becomes arc length on a radius of 0.082: the eye at 0.033 sits about 23 degrees from the
  // front.
  const Vec2 at{0.082f * glm::radians(angle), glm::mix(kHeadTop, kHeadBottom, place.y)};
  const Color skin = Rgb(look.skin), flush = skin * Color(0.92f, 0.66f, 0.64f, 1);
  Coat coat{skin};
  coat.Over(flush, 0.22f * Spot(at, {0.048f, 0.108f}, {0.026f, 0.02f}, 0.9f));
  // Goes on before the mouth, so that the lips stay visible through a full beard.
  DrawBeard(coat, at, angle, look);
  DrawEye(coat, at, look);
  coat.Shade(0.14f * Spot(at, {0.014f, 0.114f}, {0.006f, 0.026f}, 0.8f));
  coat.Shade(0.2f * Spot(at, {0, 0.094f}, {0.018f, 0.005f}, 0.5f))
      .Shade(0.4f * Spot(at, {0.0095f, 0.096f}, {0.004f, 0.0026f}, 0.5f));
  // Lifts the corners of the mouth: at 0.023 out they sit about 2 mm higher than the middle.
  const Vec2 mouth{at.x, at.y - 4 * at.x * at.x};
  coat.Over(flush, 0.9f * Spot(mouth, {0, 0.067f}, {0.023f, 0.0075f}))
      .Shade(0.55f * Spot(mouth, {0, 0.068f}, {0.025f, 0.0014f}, 0.5f));
  const Color hair =
      Coat{Rgb(look.hair)}.Over(kWhite, 0.06f * Ripple(place.x + 0.1f * place.y, 37) * Ripple(place.x, 9)).color;
  // The arguments are swapped on purpose: this is 1 where the place lies above the hairline.
  return coat.Over(hair, Below(Hairline(angle), at.y, 0.003f));
}

}  // namespace

Image PaintSkin(int look) {
  // The ground is plain skin, which the kSkin patch keeps because it lies clear of the face cell
  // and its margin.
  Painter painter(kTextureSize, kTextureSize, Rgb(kLooks[look].skin));
  PaintCell(painter, atlas::kFace, [look](Vec2 at) { return Face(at, kLooks[look]); });
  return painter.Finish();
}

Image PaintDress(const KitColours& colours) {
  const Color shirt = Rgb(colours.shirt), trousers = Rgb(colours.trousers), trim = Rgb(colours.trim);
  // kSeat gets no cell of its own and shows this trouser colour.
  Painter painter(kTextureSize, kTextureSize, trousers);
  PaintCell(painter, atlas::kShirt, [&](Vec2 at) { return Shirt(at, shirt, trim); });
  PaintCell(painter, atlas::kSleeve,
            [&](Vec2 at) { return Coat{shirt}.Over(trim, Band(at.x, 0.25f, 0.035f) + 1 - Below(at.y, 0.9f)); });
  PaintCell(painter, atlas::kTrouserLeg, [&](Vec2 at) {
    // Creases gather only at the knee and the ankle; the inner ripple makes them waver.
    const float creases = Ripple(at.y + 0.04f * Ripple(at.x, 2), 22) *
                          (Band(at.y, 0.56f, 0.05f, 0.05f) + Band(at.y, 0.97f, 0.06f, 0.05f));
    return Coat{trousers}.Over(trim, Band(at.x, 0.25f, 0.018f)).Shade(0.1f * creases);
  });
  PaintCell(painter, atlas::kShoe, [&](Vec2 at) { return Shoe(at, trim); });
  return painter.Finish();
}

Image PaintKit(const KitColours& colours) {
  const Color trousers = Rgb(colours.trousers), trim = Rgb(colours.trim), hat = Coat{trousers}.Shade(0.15f).color;
  const Color pad = Coat{Rgb(colours.shirt)}.Over(kWhite, 0.22f).color;
  Painter painter(kTextureSize, kTextureSize, kOffWhite);
  PaintCell(painter, atlas::kCrown, [&](Vec2 at) {
    // Ripple minus 1 runs from -1 to 0, and the even power makes it positive and sharp: 1 in a
    // trough, 0.04 where Ripple is 0.1. That gives six thin seams, none at 0.5, where the trim
    // spot goes.
    return Coat{hat}
        .Shade(0.2f * std::pow(Ripple(at.x, 6) - 1, 30.f))
        .Over(trim, Spot(at, {0.5f, 0.62f}, {0.03f, 0.17f}));
  });
  PaintCell(painter, atlas::kPeak, [&](Vec2 at) { return Coat{hat}.Over(trim, Band(at.y, 0.76f, 0.17f, 0.03f)); });
  PaintCell(painter, atlas::kPad, [&](Vec2 at) { return Pad(at, pad, trousers); });
  PaintCell(painter, atlas::kGlove, [&](Vec2 at) {
    return Coat{kOffWhite}
        .Over(trim, Band(at.y, 0.55f, 0.13f) * Below(at.x, 0.5f))
        .Shade(0.15f * std::pow(Ripple(at.x, 8), 4.f));
  });
  PaintCell(painter, atlas::kBat, [&](Vec2 at) { return Bat(at, trim); });
  return painter.Finish();
}

}  // namespace wickora::figure

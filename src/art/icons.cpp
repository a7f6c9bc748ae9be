/*
 * Draws the interface's icons from strokes and solid shapes, and paints the coloured emblem.
 * IconTexture looks in a cache reached through the engine; on a miss it makes a texture from a
 * function that gives a fresh Stencil to Sketch, which draws one icon, and then calls Finish for
 * the picture. Ink and turn are state on the Stencil and hold for later strokes until set again,
 * so the order of chained calls decides what is white, cut or rotated. The small helpers return
 * the Stencil they were given, so they can be nested and chained.
 */
#include "art/icons.h"

#include <cmath>
#include <map>

#include "platform/render/painter.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr int kIconPixels = 144;
constexpr float kGrid = 24;

// As y runs down the picture, a growing angle turns clockwise: 0 is right of the centre, 90 below
// it and 270 above it.
Vec2 Polar(Vec2 centre, float radius, float degrees) {
  return centre + radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

// Draws on a 24 by 24 grid, in white on black: the brightness becomes the icon's opacity, so black cuts holes.
class Stencil {
 public:
  using Points = std::vector<Vec2>;

  // The angle replaces the last one and is not added to it, so Turned(0) sets the drawing upright
  // again.
  Stencil& Turned(float degrees) { return turn_ = degrees, *this; }
  Stencil& Cutting(bool cut = true) { return ink_ = cut ? kBlack : kWhite, *this; }
  Stencil& Line(const Points& points, float width = 2.6f) {
    return painter_.Polyline(Mapped(points), width * kUnit, ink_), *this;
  }
  // Fills the shape, then strokes its closed outline, which pushes each edge out by half of
  // `rounding`: a bar from x 6 to 9.4 with 1.2 covers 5.4 to 10. The corners stay in grid units
  // here, because Line maps them itself.
  Stencil& Solid(Points corners, float rounding = 1.2f) {
    painter_.Polygon(Mapped(corners), ink_);
    corners.push_back(corners.front());
    return Line(corners, rounding);
  }
  Stencil& Bar(float left, float top, float right, float bottom, float rounding = 1.2f) {
    return Solid({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, rounding);
  }
  // Turning moves only the centre; the circle itself just needs scaling.
  Stencil& Dot(Vec2 centre, float radius) { return painter_.Circle(Mapped({centre})[0], radius * kUnit, ink_), *this; }
  // Degrees clockwise from the right.
  Stencil& Arc(Vec2 centre, float radius, float from, float to, float width = 2.4f) {
    Points points;
    // 32 straight pieces, 11.25 degrees each for a full circle. The angles are only interpolated,
    // so a range may start below 0 or run past 360.
    for (int i = 0; i <= 32; ++i) points.push_back(Polar(centre, radius, Lerp(from, to, i / 32.0f)));
    return Line(points, width);
  }

  Image Finish() {
    Image image = painter_.Finish();
    // The ink is only ever black or white, so red alone gives the brightness, and a grey pixel
    // becomes partly clear.
    for (glm::u8vec4& pixel : image.pixels) pixel = {255, 255, 255, pixel.r};
    return image;
  }

 private:
  static constexpr float kUnit = kIconPixels / kGrid;

  Points Mapped(Points points) const {
    // Rotates about the middle of the grid, then scales by 6 pixels a unit. At 90 degrees x_axis
    // is (0, 1) and y_axis is (-1, 0), so the chevron's tip at (17, 12) goes to (12, 17), pixel
    // (72, 102), and points down.
    const Vec2 x_axis = Polar({0, 0}, 1, turn_);
    const Vec2 y_axis{-x_axis.y, x_axis.x};
    for (Vec2& point : points)
      point = (kGrid / 2 + x_axis * (point.x - kGrid / 2) + y_axis * (point.y - kGrid / 2)) * kUnit;
    return points;
  }

  Painter painter_{kIconPixels, kIconPixels, kBlack};
  Color ink_ = kWhite;
  float turn_ = 0;
};

constexpr Vec2 kMiddle{12, 12};

// Drawn pointing right, like Arrow below; for another direction the caller turns the Stencil
// first.
Stencil& Chevron(Stencil& s) { return s.Line({{9, 4}, {17, 12}, {9, 20}}, 3.4f); }
Stencil& Arrow(Stencil& s) { return s.Bar(3, 9.8f, 13, 14.2f).Solid({{12.5f, 4}, {22, 12}, {12.5f, 20}}); }
Stencil& Speaker(Stencil& s) { return s.Solid({{2, 9}, {6, 9}, {11.5f, 4}, {11.5f, 20}, {6, 15}, {2, 15}}); }
Stencil& StruckOut(Stencil& s) {
  // The black stroke must come first. It clears a band 5.5 wide, and the white one of 2.2 then
  // leaves a gap of 1.65 on either side.
  return s.Cutting().Line({{3, 3}, {21, 21}}, 5.5f).Cutting(false).Line({{3, 3}, {21, 21}}, 2.2f);
}
Stencil& Note(Stencil& s) {
  return s.Dot({6, 18.5f}, 3.4f)
      .Dot({17.5f, 16.5f}, 3.4f)
      .Line({{8.4f, 18}, {8.4f, 5}, {19.9f, 3}, {19.9f, 16}}, 2)
      .Line({{9, 7}, {19, 5.2f}}, 3);
}
Stencil& Waves(Stencil& s) {
  // The arcs share the dot's centre and span 84 degrees about 270, which is straight up.
  return s.Dot({12, 19}, 2.2f).Arc({12, 19}, 6, 228, 312).Arc({12, 19}, 10.3f, 228, 312).Arc({12, 19}, 14.6f, 228, 312);
}
Stencil& Bat(Stencil& s) {
  // Drawn upright, then turned. The handle starts above the grid at y -0.8, yet lands inside it at
  // about (20.6, 2.5). Going back to 0 keeps later strokes where they are written, such as the
  // ball of AllRounder.
  return s.Turned(42).Line({{12, -0.8f}, {12, 8}}, 2).Bar(10.1f, 8, 13.9f, 23.6f, 2).Turned(0);
}
// All scales with `size` but the shoulders' base line at y 19, so busts of different sizes stand
// about level. The head's centre is at y 10 for size 0.8 and at 6.25 for 1.1.
Stencil& Bust(Stencil& s, float x, float size) {
  return s.Dot({x, 20 - 12.5f * size}, 4.3f * size)
      .Solid({{x - 6.5f * size, 19},
              {x - 4 * size, 19 - 3.6f * size},
              {x + 4 * size, 19 - 3.6f * size},
              {x + 6.5f * size, 19}},
             3.5f * size);
}

void Cog(Stencil& s) {
  // Each bar crosses the whole cog, so four of them, 45 degrees apart, make eight teeth. The turn
  // left over does not move the dots, which lie on the centre of rotation.
  for (int i = 0; i < 4; ++i) s.Turned(45.0f * i).Bar(10.6f, 2, 13.4f, 22);
  s.Dot(kMiddle, 8).Cutting().Dot(kMiddle, 3.6f);
}

void Glove(Stencil& s) {
  // `i % 3 == 0` picks the two outer fingers, which stop at 5.5 while the inner two reach 3. Tips
  // are 3.7 apart and bases 3.1, so the fingers fan out.
  for (int i = 0; i < 4; ++i) s.Line({{9.2f + 3.1f * i, 13}, {8.4f + 3.7f * i, i % 3 == 0 ? 5.5f : 3}}, 3);
  s.Bar(8.6f, 11, 19, 16.5f, 2).Line({{9, 16}, {3.8f, 11}}, 3.4f).Bar(9, 20, 18.5f, 22);
}

// Expects a fresh Stencil, white and unturned, since many cases leave the ink or the turn changed.
// An icon without a case would come out wholly clear.
void Sketch(Stencil& s, Icon icon) {
  // clang-format off
  switch (icon) {
    case Icon::Play: s.Solid({{7, 4}, {20.5f, 12}, {7, 20}}, 2); break;
    case Icon::Pause: s.Bar(6, 4, 9.4f, 20).Bar(14.6f, 4, 18, 20); break;
    case Icon::Skip: s.Solid({{4, 5}, {15, 12}, {4, 19}}).Line({{19, 5}, {19, 19}}, 3); break;
    case Icon::Restart: s.Arc(kMiddle, 8.2f, 10, 305, 3).Solid({{21.4f, 2.8f}, {21.4f, 9.8f}, {14.4f, 9.8f}}, 0.6f); break;
    // The door is cut to y 23, past the foot of the wall, so that no sill is left under it.
    case Icon::Home: s.Solid({{12, 2.5f}, {22, 12}, {2, 12}}).Bar(5.5f, 12, 18.5f, 21).Cutting().Bar(10.6f, 15, 13.4f, 23); break;
    case Icon::Close: s.Line({{5, 5}, {19, 19}}, 3.4f).Line({{19, 5}, {5, 19}}, 3.4f); break;
    case Icon::Tick: s.Line({{3.5f, 13}, {9.5f, 19}, {20.5f, 6}}, 3.6f); break;
    case Icon::Plus: s.Line({{12, 4}, {12, 20}}, 3.8f).Line({{4, 12}, {20, 12}}, 3.8f); break;
    // The arc leaves 76 degrees open, from 232 to 308, centred on the top where the line comes
    // through.
    case Icon::Power: s.Arc({12, 13}, 8.4f, -52, 232, 2.8f).Line({{12, 2.5f}, {12, 12}}, 2.8f); break;
    case Icon::Left: Chevron(s.Turned(180)); break;
    case Icon::Right: Chevron(s); break;
    case Icon::Up: Chevron(s.Turned(-90)); break;
    case Icon::Down: Chevron(s.Turned(90)); break;
    case Icon::ArrowLeft: Arrow(s.Turned(180)); break;
    case Icon::ArrowRight: Arrow(s); break;
    case Icon::ArrowUp: Arrow(s.Turned(-90)); break;
    case Icon::ArrowDown: Arrow(s.Turned(90)); break;
    // A half turn about the middle makes the second arrow from the first: (4, 7) to (17, 7)
    // becomes (20, 17) to (7, 17).
    case Icon::Swap: for (float turn : {0.0f, 180.0f}) s.Turned(turn).Line({{4, 7}, {17, 7}}).Solid({{16, 3}, {21.5f, 7}, {16, 11}}); break;
    case Icon::Settings: Cog(s); break;
    case Icon::Statistics: s.Bar(3, 13, 6.6f, 21).Bar(10.2f, 3, 13.8f, 21).Bar(17.4f, 8, 21, 21); break;
    case Icon::List: for (float y : {5.5f, 12.0f, 18.5f}) s.Dot({3.8f, y}, 1.9f).Line({{9, y}, {21, y}}); break;
    case Icon::Trophy: s.Bar(7, 3, 17, 9).Dot({12, 9}, 5.6f).Line({{12, 13}, {12, 20}}).Bar(7.5f, 20, 16.5f, 21.4f).Arc({6, 7.6f}, 3.4f, 80, 280, 1.7f).Arc({18, 7.6f}, 3.4f, -100, 100, 1.7f); break;
    case Icon::Shirt: s.Solid({{8, 3}, {16, 3}, {22.5f, 7}, {20, 11.5f}, {17.2f, 10}, {17.2f, 21.5f}, {6.8f, 21.5f}, {6.8f, 10}, {4, 11.5f}, {1.5f, 7}}).Cutting().Dot({12, 2.2f}, 3.2f); break;
    case Icon::Coin: s.Dot(kMiddle, 11).Cutting().Arc(kMiddle, 8.4f, 0, 360, 1).Line({{7.6f, 9}, {9.6f, 15.6f}, {12, 10.4f}, {14.4f, 15.6f}, {16.4f, 9}}, 1.7f); break;
    case Icon::Gift: s.Bar(2.8f, 8, 21.2f, 11).Bar(4.5f, 13.6f, 19.5f, 21.5f).Arc({9, 4.8f}, 2.4f, 0, 360, 1.7f).Arc({15, 4.8f}, 2.4f, 0, 360, 1.7f).Cutting().Line({{12, 8}, {12, 23}}, 1.6f); break;
    // Runs from the inside out: the figure behind, then a larger black bust that cuts into it,
    // then the white one in front. The black that still shows keeps the two apart.
    case Icon::People: Bust(Bust(Bust(s, 17, 0.8f).Cutting(), 9.6f, 1.12f).Cutting(false), 8.6f, 0.95f); break;
    case Icon::Person: Bust(s, 12, 1.1f); break;
    // The meridians are arcs about centres on opposite sides, bulging to x 7.6 and 16.4 and
    // meeting near the poles.
    case Icon::Globe: s.Arc(kMiddle, 10, 0, 360, 2).Line({{2, 12}, {22, 12}}, 1.7f).Arc({21, 12}, 13.4f, 133, 227, 1.7f).Arc({3, 12}, 13.4f, -47, 47, 1.7f); break;
    // 150 to 390 passes over the top and ends at 30 degrees, so both ends of the shackle go down
    // toward the body.
    case Icon::Lock: s.Arc({12, 8}, 4.8f, 150, 390).Bar(5.5f, 11.5f, 18.5f, 21, 2).Cutting().Line({{12, 14.6f}, {12, 17.6f}}); break;
    case Icon::Info: s.Dot(kMiddle, 11).Cutting().Dot({12, 6.8f}, 1.7f).Line({{12, 11.4f}, {12, 17.6f}}, 2.8f); break;
    case Icon::Sound: Speaker(s).Arc({12, 12}, 5, -45, 45, 2.1f).Arc({12, 12}, 9.6f, -48, 48, 2.1f); break;
    case Icon::Music: Note(s); break;
    case Icon::Muted: StruckOut(Note(s)); break;
    case Icon::Wifi: Waves(s); break;
    case Icon::NoWifi: StruckOut(Waves(s)); break;
    case Icon::Headset: s.Bar(3, 8, 21, 16.5f, 4).Cutting().Dot({7, 12}, 2.4f).Dot({17, 12}, 2.4f).Dot({12, 19}, 2.9f); break;
    case Icon::Gamepad: s.Line({{4.4f, 16.5f}, {6.5f, 9}, {17.5f, 9}, {19.6f, 16.5f}}, 6.4f).Bar(7, 9, 17, 14.5f).Cutting().Line({{5, 11}, {9.4f, 11}}, 1.4f).Line({{7.2f, 8.8f}, {7.2f, 13.2f}}, 1.4f).Dot({15.6f, 12.2f}, 1.2f).Dot({18, 9.8f}, 1.2f); break;
    case Icon::Camera: s.Bar(2.5f, 7, 14.5f, 17, 2.4f).Solid({{16.5f, 12}, {22, 7.5f}, {22, 16.5f}}); break;
    case Icon::Finger: s.Line({{10, 3}, {10, 15}}, 3.4f).Line({{13.4f, 10}, {13.4f, 15}}, 3.2f).Line({{16.6f, 11}, {16.6f, 15}}, 3.2f).Line({{19.6f, 12.4f}, {19.2f, 17}}, 3).Line({{4.6f, 14}, {10.4f, 20.6f}}, 3.2f).Solid({{9.6f, 14}, {19.6f, 14}, {18, 21.4f}, {11, 21.4f}}, 2); break;
    case Icon::Bat: Bat(s); break;
    // The ball is drawn before the turn, which a centred dot does not need. The seams may overrun
    // it, as black on black leaves no mark.
    case Icon::Ball: s.Dot(kMiddle, 9.5f).Turned(40).Cutting().Line({{10.4f, 1}, {10.4f, 23}}, 1.1f).Line({{13.6f, 1}, {13.6f, 23}}, 1.1f); break;
    case Icon::AllRounder: Bat(s).Dot({18.6f, 18.6f}, 4.2f); break;
    case Icon::Gloves: Glove(s); break;
    case Icon::Stumps: for (float x : {6.0f, 12.0f, 18.0f}) s.Line({{x, 6.6f}, {x, 22}}); s.Line({{6, 3}, {10.8f, 3}}, 1.8f).Line({{13.2f, 3}, {18, 3}}, 1.8f); break;
    case Icon::Target: s.Arc(kMiddle, 10, 0, 360, 2).Arc(kMiddle, 5.6f, 0, 360, 2).Dot(kMiddle, 2.1f); break;
    case Icon::Spinner: s.Arc(kMiddle, 9.6f, 0, 280, 3); break;
  }
  // clang-format on
}

// Painted from back to front, so a later shape covers an earlier one: rim and disc, stumps and
// bails, trail, ball, seam.
Image PaintEmblem() {
  Painter painter(384, 384);
  const Vec2 centre{192, 192};
  painter.Circle(centre, 188, Paint::Linear({0, 0}, Rgb(0xffe07a), {0, 384}, Rgb(0xf09c0a)));
  painter.Circle(centre, 172, Paint::Radial({192, 120}, 260, Rgb(0x2a62e0), Rgb(0x08143a)));
  painter.Line({126, 128}, {134, 292}, 24, kWhite);
  painter.Line({194, 122}, {192, 304}, 24, kWhite);
  painter.Line({276, 136}, {250, 292}, 24, kWhite);
  painter.Line({126, 92}, {172, 70}, 14, Rgb(0xffc531));
  painter.Line({218, 66}, {262, 94}, 14, Rgb(0xffc531));
  // The trail grows from clear at its thin end to full gold, and its wide end is hidden under the
  // ball.
  painter.Polygon({{34, 262}, {204, 172}, {228, 256}},
                  Paint::Linear({50, 260}, Rgb(0xffc531, 0), {200, 216}, Rgb(0xffc531)));
  // A dark disc 7 pixels wider than the ball outlines it against the trail and the stumps.
  painter.Circle({220, 213}, 53, Rgb(0x0d2058));
  painter.Circle({220, 213}, 46, Paint::Radial({204, 194}, 70, Rgb(0xff6b6b), Rgb(0xb3122a)));
  painter.Line({194, 242}, {236, 176}, 4, kWhite);
  painter.Line({204, 249}, {246, 183}, 4, kWhite);
  return painter.Finish();
}

// Icons are added as they are asked for; the emblem's texture is made along with the cache.
struct IconCache {
  std::map<Icon, TextureRef> icons;
  TextureRef emblem = MakeTexture(PaintEmblem);
};

}  // namespace

TextureRef IconTexture(Engine& engine, Icon icon) {
  // A new icon gets an empty slot here. Since `texture` refers to that slot, the assignment below
  // also fills the cache.
  TextureRef& texture = engine.Shared<IconCache>().icons[icon];
  if (texture) return texture;
  return texture = MakeTexture([icon] {
           Stencil stencil;
           Sketch(stencil, icon);
           return stencil.Finish();
         });
}

TextureRef EmblemTexture(Engine& engine) { return engine.Shared<IconCache>().emblem; }

}  // namespace wickora

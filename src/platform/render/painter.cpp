/*
 * Paints smooth-edged shapes, text and pictures into an image on the CPU. Most shapes hand
 * CoverInside a signed distance to their edge, which it turns into a coverage from 0 to 1. Cover
 * then walks the pixels within the bounds, scales the paint's opacity by the coverage and has
 * Blend lay the result over the pixel. Text uses the opacity of its letters as the coverage
 * instead, and Picture is a Box whose paint samples the other image. Stored pixels are not
 * premultiplied by their opacity.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/parallel.h"
#include "platform/render/fonts.h"

namespace wickora {
namespace {

inline glm::u8vec4 ToBytes(Color color) {
  // Rounds to the nearest byte, so 0.5 gives 128; the clamp keeps shares outside 0 to 1 from
  // wrapping round.
  const auto byte = [](float share) { return std::clamp(static_cast<int>(std::lround(share * 255)), 0, 255); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Rect Around(Vec2 centre, Vec2 reach) { return {centre - reach, centre + reach}; }

Rect BoundsOf(const std::vector<Vec2>& points, float margin) {
  // The first point seeds the bounds, so the list must not be empty.
  Rect bounds{points.front(), points.front()};
  for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return {bounds.min - margin, bounds.max + margin};
}

// Measures to a box shrunk by the radius and then takes the radius off, which rounds the corners.
// For a 10 by 10 box with radius 2, a point 7 right of the centre has beyond = (4, -3), and 4 + 0
// - 2 puts it 2 pixels outside.
inline float DistanceToBox(Vec2 point, Rect rect, float radius) {
  const Vec2 half = rect.size() * 0.5f;
  // A radius over half the shorter side would turn the shrunken box inside out.
  radius = std::min({radius, half.x, half.y});
  const Vec2 beyond = glm::abs(point - rect.centre()) - half + radius;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The floor under the divisor lets a segment of no length act as a single point instead of
  // dividing zero by zero.
  return glm::distance(point, Lerp(from, to, glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f)));
}

// Between the four nearest pixels, weighted by opacity so that clear pixels lend no colour.
Color SamplePremultiplied(const Image& image, Vec2 point) {
  // Pixel centres lie at halves. For x = 3.2 the corner is pixel 2 and the share 0.7, so pixel 3
  // lends 70 per cent.
  const Vec2 corner = glm::floor(point - 0.5f);
  const Vec2 share = point - 0.5f - corner;
  const auto at = [&](int right, int down) {
    // Beyond the border the edge pixels repeat.
    const int x = std::clamp(static_cast<int>(corner.x) + right, 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(corner.y) + down, 0, image.height - 1);
    const Color color = Color(image.pixels[image.IndexOf(x, y)]) / 255.0f;
    return Color(Vec3(color) * color.a, color.a);
  };
  return Lerp(Lerp(at(0, 0), at(1, 0), share.x), Lerp(at(0, 1), at(1, 1), share.x), share.y);
}

}  // namespace

Paint Paint::Linear(Vec2 from, Color from_color, Vec2 to, Color to_color) {
  // Dividing by the squared length makes the dot product 0 at `from` and 1 at `to`, so the two
  // points must differ. From (0, 0) to (10, 0), x = 5 gives 0.5.
  const Vec2 slope = (to - from) / glm::dot(to - from, to - from);
  return Paint([=](Vec2 point) { return Lerp(from_color, to_color, glm::dot(point - from, slope)); });
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
  return Paint([=](Vec2 point) { return Lerp(inner, outer, glm::distance(point, centre) / radius); });
}

Painter::Painter(int width, int height, Color background)
    : image_{width, height, std::vector(static_cast<std::size_t>(width * height), ToBytes(background))} {}

Painter::Painter(Image image) : image_(std::move(image)) {}

Painter::~Painter() = default;

Fonts& Painter::fonts() {
  // Made on first use, so a painter that neither draws nor measures text does without them.
  if (!fonts_) fonts_ = std::make_unique<Fonts>();
  return *fonts_;
}

// Lays a colour over one pixel, which must lie within the image. An opacity of 0 or less leaves
// the pixel as it was.
void Painter::Blend(int x, int y, Color color) {
  glm::u8vec4& pixel = image_.pixels[image_.IndexOf(x, y)];
  if (color.a >= 1) {
    pixel = ToBytes(color);
  } else if (color.a > 0 && pixel.a == 255) {
    // The pixel's channels are bytes, so its weight also carries the division by 255.
    pixel = ToBytes({Vec3(color) * color.a + Vec3(pixel) * ((1 - color.a) / 255), 1});
  } else if (color.a > 0) {
    const Color below = Color(pixel) / 255.0f;
    // What shows through of the pixel below. Half opaque over half opaque keeps about 0.25, for a
    // total of 0.75, and the new colour gets two thirds of the mix.
    const float kept = below.a * (1 - color.a);
    pixel = ToBytes({(Vec3(color) * color.a + Vec3(below) * kept) / (color.a + kept), color.a + kept});
  }
}

template <class Coverage>
void Painter::Cover(Rect bounds, const Paint& paint, Coverage coverage) {
  // Widened so that soft edges are not cut off, and clamped so that shapes reaching past the image
  // paint just the part on it. `end` is exclusive: bounds from 10.5 to 20.5 visit pixels 9 to 21.
  const glm::ivec2 first(glm::clamp(bounds.min - 1.0f, Vec2(0), size()));
  const glm::ivec2 end(glm::clamp(bounds.max + 2.0f, Vec2(0), size()));
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 point = Vec2(x, y) + 0.5f;
      const float covered = coverage(point);
      if (covered > 0) Blend(x, y, paint.At(point) * Color(1, 1, 1, covered));
    }
  }
}

template <class Distance>
void Painter::CoverInside(Rect bounds, const Paint& paint, Distance distance) {
  // The edge fades over one pixel: a centre on the edge is half covered, one half a pixel inside
  // is full, and one half a pixel outside is clear.
  Cover(bounds, paint, [&](Vec2 point) { return Clamp01(0.5f - distance(point)); });
}

void Painter::Shape(Rect bounds, const std::function<float(Vec2)>& distance, const Paint& paint) {
  CoverInside(bounds, paint, distance);
}

void Painter::Fill(const Paint& paint) {
  InParallel(static_cast<std::size_t>(image_.height), [&](std::size_t row) {
    // Each row writes its own pixels alone, so the threads need no lock.
    const int y = static_cast<int>(row);
    for (int x = 0; x < image_.width; ++x) Blend(x, y, paint.At(Vec2(x, y) + 0.5f));
  });
}

void Painter::Box(Rect rect, const Paint& paint, float corner_radius) {
  CoverInside(rect, paint, [&](Vec2 point) { return DistanceToBox(point, rect, corner_radius); });
}

void Painter::Circle(Vec2 centre, float radius, const Paint& paint) {
  CoverInside(Around(centre, Vec2(radius)), paint, [&](Vec2 point) { return glm::distance(point, centre) - radius; });
}

void Painter::Ellipse(Vec2 centre, Vec2 radii, const Paint& paint) {
  CoverInside(Around(centre, radii), paint, [&](Vec2 point) {
    // The distance is an estimate: how far `reach` is from 1, divided by how fast it changes
    // there. It is exact on the axes: with radii (10, 5), the point (12, 0) gives 1.2 * 0.2 / 0.12
    // = 2.
    const Vec2 unit = (point - centre) / radii;
    const float reach = glm::length(unit);
    // At the very centre the formula would be zero over zero, so the point simply counts as well
    // inside.
    return reach < 1e-3f ? -1 : reach * (reach - 1) / glm::length(unit / radii);
  });
}

void Painter::Ring(Vec2 centre, float radius, float width, const Paint& paint) {
  // Radius 10 and width 4 paint from 8 to 12.
  CoverInside(Around(centre, Vec2(radius + width / 2)), paint,
              [&](Vec2 point) { return std::abs(glm::distance(point, centre) - radius) - width / 2; });
}

void Painter::Line(Vec2 from, Vec2 to, float width, const Paint& paint) { Polyline({from, to}, width, paint); }

void Painter::Polyline(const std::vector<Vec2>& points, float width, const Paint& paint) {
  if (points.size() < 2) return;
  CoverInside(BoundsOf(points, width / 2), paint, [&](Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < points.size(); ++i) {
      // Taking the nearest segment makes the whole line one shape, so translucent paint is not
      // laid twice at the joints.
      nearest = std::min(nearest, DistanceToSegment(point, points[i - 1], points[i]));
    }
    return nearest - width / 2;
  });
}

void Painter::Polygon(const std::vector<Vec2>& corners, const Paint& paint) {
  if (corners.size() < 3) return;
  CoverInside(BoundsOf(corners, 0), paint, [&](Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting from the last corner closes the outline.
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
      nearest = std::min(nearest, DistanceToSegment(point, from, to));
      // One strict comparison for both ends counts a corner level with the point once, and skips
      // level edges, which would divide by zero below.
      const bool spans = (from.y > point.y) != (to.y > point.y);
      // Each edge crossed to the right of the point flips the answer, so an area that the outline
      // encloses twice is left open.
      if (spans && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
      from = to;
    }
    return inside ? -nearest : nearest;
  });
}

float Painter::TextWidth(const std::string& line, const TextStyle& style) {
  // Measured at the style's full size; max_width plays no part.
  return fonts().Width(line, style.size, style.weight);
}

void Painter::Text(const std::string& line, Vec2 anchor, const TextStyle& style, const Paint& paint) {
  const float shrink = style.max_width > 0 ? std::min(1.0f, style.max_width / TextWidth(line, style)) : 1;
  const Image letters = fonts().Rasterise(line, std::floor(style.size * shrink), style.weight);
  const Vec2 extent(letters.width, letters.height);
  // Whole pixels keep upright letters sharp, as each sample then falls on a pixel's centre.
  const Vec2 corner = glm::round(anchor - extent * Vec2(0.5f * static_cast<float>(style.align), 0.5f));
  const Vec2 lean(std::abs(style.slant) * extent.y / 2, 0);
  Cover({corner - lean, corner + extent + lean}, paint, [&](Vec2 point) {
    // Undoes the slant to find the place in the upright letters: with slant 0.2, a point 10 pixels
    // above the anchor looks 2 pixels further left.
    const Vec2 upright = point - corner + Vec2((point.y - anchor.y) * style.slant, 0);
    return Rect{{0, 0}, extent}.Contains(upright) ? SamplePremultiplied(letters, upright).a : 0;
  });
}

void Painter::Picture(const Image& picture, Rect rect, Color tint) {
  const Vec2 scale = Vec2(picture.width, picture.height) / rect.size();
  // A shrunken picture is averaged over each pixel's footprint.
  const int taps = std::clamp(static_cast<int>(std::ceil(std::max(scale.x, scale.y))), 1, 6);
  Box(rect, Paint([&](Vec2 point) {
        Color sum(0);
        for (int i = 0; i < taps * taps; ++i) {
          // Spreads the taps evenly about the pixel's centre; two a side sit at -0.25 and 0.25.
          const Vec2 offset = (Vec2(i % taps, i / taps) + 0.5f) / static_cast<float>(taps) - 0.5f;
          sum += SamplePremultiplied(picture, (point + offset - rect.min) * scale);
        }
        // The sum is premultiplied, so dividing by its opacity restores the colour, while the
        // opacity is averaged over all taps.
        return sum.a > 0 ? Color(Vec3(sum) / sum.a, sum.a / static_cast<float>(taps * taps)) * tint : Color(0);
      }));
}

}  // namespace wickora

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace wickora {

class Fonts;

// What a shape is filled with: a colour, or any function of the position.
class Paint {
 public:
  Paint(Color color) : color_(color) {}
  explicit Paint(std::function<Color(Vec2)> shade) : shade_(std::move(shade)) {}

  static Paint Linear(Vec2 from, Color from_color, Vec2 to, Color to_color);
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

  Color At(Vec2 point) const { return shade_ ? shade_(point) : color_; }

 private:
  Color color_{0};
  std::function<Color(Vec2)> shade_;
};

struct TextStyle {
  float size = 32;
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Centre;
  float max_width = 0;  // If given, the text shrinks to fit it.
  float slant = 0;      // Pixels to the right for each pixel up.
};

// Draws smooth-edged shapes and text into an image, each over what is there. Measures are pixels from the top left.
class Painter {
 public:
  Painter(int width, int height, Color background = Color(0));
  explicit Painter(Image image);
  ~Painter();

  Vec2 size() const { return {image_.width, image_.height}; }

  // The paint is asked from several threads at once.
  void Fill(const Paint& paint);
  void Box(Rect rect, const Paint& paint, float corner_radius = 0);
  void Circle(Vec2 centre, float radius, const Paint& paint);
  void Ellipse(Vec2 centre, Vec2 radii, const Paint& paint);
  // The stroke straddles the radius.
  void Ring(Vec2 centre, float radius, float width, const Paint& paint);
  // Lines have round ends and joints.
  void Line(Vec2 from, Vec2 to, float width, const Paint& paint);
  void Polyline(const std::vector<Vec2>& points, float width, const Paint& paint);
  void Polygon(const std::vector<Vec2>& corners, const Paint& paint);
  // Any shape within `bounds`, given by the distance to its edge, negative inside.
  void Shape(Rect bounds, const std::function<float(Vec2)>& distance, const Paint& paint);

  // One line. `anchor` is on the middle of the capitals, at the line's left, centre or right.
  void Text(const std::string& line, Vec2 anchor, const TextStyle& style, const Paint& paint);
  float TextWidth(const std::string& line, const TextStyle& style);

  // Another image, stretched over a rectangle.
  void Picture(const Image& picture, Rect rect, Color tint = kWhite);

  const Image& image() const { return image_; }
  // Hands the image over; the painter is empty afterwards.
  Image Finish() { return std::exchange(image_, {}); }

 private:
  template <class Coverage>
  void Cover(Rect bounds, const Paint& paint, Coverage coverage);
  template <class Distance>
  void CoverInside(Rect bounds, const Paint& paint, Distance distance);
  void Blend(int x, int y, Color color);
  Fonts& fonts();

  Image image_;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace wickora

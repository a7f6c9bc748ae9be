#pragma once

#include <optional>
#include <string>

#include "platform/input/input.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/object.h"
#include "platform/ui/place.h"

namespace wickora {

// Collects shapes in canvas units, and carries what a widget's parents do to it.
struct Brush {
  UiDrawList* list;
  float pixels_per_unit = 1;
  float zoom = 1;  // The product of the widgets' scales; a point p is drawn at p * zoom + shift.
  Vec2 shift{0};
  float opacity = 1;
  std::optional<Rect> clip;  // In window pixels.
  std::optional<Color> ink;  // The colour that the button beneath gives its label.

  Rect ToPixels(const Rect& rect) const;
  void Add(UiBox box) const;
  void Add(UiText text) const;
};

// A rectangle of the interface; by itself only a frame for its children. An object has at most one, and shows it when
// it lies under a Canvas. Later siblings cover earlier ones. Deactivating the object hides its children too;
// disabling the widget hides only the widget.
class Widget : public Component {
 public:
  Place place;
  float scale = 1;    // About its centre, with its children. Touches ignore it.
  float opacity = 1;  // With its children.
  bool clips_children = false;
  bool takes_touches = false;  // Fingers that come down here reach nothing beneath.

  // In canvas units from the top left.
  virtual Rect bounds() const;

  // Whether it can be seen, and shows or hides it with its children.
  bool shown() const { return live(); }
  void Show(bool show = true) { object().SetActive(show); }
  void Hide() { Show(false); }

  // May change the brush for its children.
  virtual void Draw(const Rect& /*rect*/, Brush& /*brush*/) const {}
  // Hears of a finger that came down on it in every frame, until the finger lifts.
  virtual void OnTouch(const Touch& /*touch*/) {}
  // Whether a finger on it is kept from the game's own swipes and drags.
  virtual bool claims_touches() const { return true; }

 protected:
  // Where a finger is, in the measure of `bounds`.
  Vec2 PointOf(const Touch& touch) const;
};

// The root of some widgets; it covers the window. Higher orders cover lower ones, then later canvases earlier ones.
class Canvas final : public Widget {
 public:
  explicit Canvas(int order = 0) : order(order) {}
  Rect bounds() const override;

  int order;
};

// One line, or a wrapped paragraph, shrunk until it fits.
class Text final : public Widget {
 public:
  std::string text;
  float size = 24;
  Color color = kWhite;
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Centre;
  bool wraps = false;
  bool shadow = false;
  bool takes_ink = false;  // Coloured by the button that it lies on.

  void Draw(const Rect& rect, Brush& brush) const override;
};

// A frame whose showing children stand side by side, in their order among its children, once it is told to arrange
// them. Each keeps its width, which its anchors must not stretch, and its height.
class Row final : public Widget {
 public:
  float gap = 0;
  bool centred = false;  // Or from its left.

  void Arrange();
};

// A coloured box or a texture, plain or rounded.
class Picture : public Widget {
 public:
  TextureRef texture;
  Color color = kWhite;
  std::optional<Color> bottom_color;
  float corner_radius = 0;
  float border_width = 0;
  Color border_color = kWhite;
  float fill = 1;      // How much of it shows, from the left.
  float rotation = 0;  // Degrees clockwise.
  float shadow = 0;    // How far its shadow falls.
  bool takes_ink = false;

  void Draw(const Rect& rect, Brush& brush) const override;
};

}  // namespace wickora

#include "platform/ui/widget.h"

#include <vector>

#include "platform/scene/engine.h"

namespace wickora {

Rect Brush::ToPixels(const Rect& rect) const {
  return {(rect.min * zoom + shift) * pixels_per_unit, (rect.max * zoom + shift) * pixels_per_unit};
}

void Brush::Add(UiBox box) const {
  const bool has_border = box.border_width > 0 && box.border_color.a > 0;
  if (box.color.a <= 0 && box.bottom_color.value_or(box.color).a <= 0 && !has_border) return;
  box.rect = ToPixels(box.rect);
  box.corner_radius =
      std::min({box.corner_radius * zoom * pixels_per_unit, box.rect.size().x / 2, box.rect.size().y / 2});
  box.border_width *= zoom * pixels_per_unit;
  box.color.a *= opacity;
  box.border_color.a *= opacity;
  if (box.bottom_color) box.bottom_color->a *= opacity;
  list->push_back({std::move(box), clip});
}

void Brush::Add(UiText text) const {
  if (text.text.empty()) return;
  text.rect = ToPixels(text.rect);
  text.size *= zoom * pixels_per_unit;
  text.color.a *= opacity;
  list->push_back({std::move(text), clip});
}

Rect Widget::bounds() const {
  const Widget* parent = object().parent() ? object().parent()->GetInParents<Widget>() : nullptr;
  return place.Within(parent ? parent->bounds() : Rect{{0, 0}, input().canvas_size()});
}

Vec2 Widget::PointOf(const Touch& touch) const {
  return {touch.position.x, input().canvas_size().y - touch.position.y};
}

void Row::Arrange() {
  std::vector<Widget*> cells;
  float width = -gap;
  for (Object* child : object().children()) {
    Widget* cell = child->Get<Widget>();
    if (!cell || !child->active()) continue;
    cells.push_back(cell);
    width += cell->place.offsets.size().x + gap;
  }
  float x = centred ? (bounds().size().x - width) / 2 : 0;
  for (Widget* cell : cells) {
    const float cell_width = cell->place.offsets.size().x;
    cell->place.anchors.min.x = cell->place.anchors.max.x = 0;
    cell->place.offsets.min.x = x;
    cell->place.offsets.max.x = x + cell_width;
    x += cell_width + gap;
  }
}

Rect Canvas::bounds() const { return {{0, 0}, input().canvas_size()}; }

void Text::Draw(const Rect& rect, Brush& brush) const {
  brush.Add(UiText{rect, text, size, takes_ink ? brush.ink.value_or(color) : color, weight, align, wraps, shadow});
}

void Picture::Draw(const Rect& rect, Brush& brush) const {
  if (fill <= 0) return;
  const float share = Clamp01(fill);
  const Rect filled{rect.min, {rect.min.x + rect.size().x * share, rect.max.y}};
  if (shadow > 0) {
    const Vec2 fall{0, shadow};
    brush.Add(
        UiBox{.rect = {filled.min + fall, filled.max + fall}, .color = Rgb(0, 0.3f), .corner_radius = corner_radius});
  }
  brush.Add(UiBox{.rect = filled,
                  .color = takes_ink ? brush.ink.value_or(color) : color,
                  .bottom_color = bottom_color,
                  .corner_radius = corner_radius,
                  .border_width = border_width,
                  .border_color = border_color,
                  .texture = texture,
                  .uv = {{0, 0}, {share, 1}},
                  .rotation = rotation});
}

}  // namespace wickora

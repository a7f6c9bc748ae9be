#pragma once

#include "platform/math.h"

namespace wickora {

// Where a widget lies in its parent. Measures are canvas units (the pixels of a 1280x720 window), x right and y down.
struct Place {
  Rect anchors{{0, 0}, {1, 1}};  // In fractions of the parent.
  Rect offsets;                  // From the anchors to the widget's corners.

  Rect Within(const Rect& parent) const {
    return {parent.min + anchors.min * parent.size() + offsets.min,
            parent.min + anchors.max * parent.size() + offsets.max};
  }
};

namespace anchor {
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};
}  // namespace anchor

// A box whose own anchor point lies (x, y) from the parent's: At(anchor::kBottomRight, -20, -20, 100, 60).
inline Place At(Vec2 anchor, float x, float y, float width, float height) {
  const Vec2 size{width, height};
  const Vec2 corner = Vec2(x, y) - anchor * size;
  return {{anchor, anchor}, {corner, corner + size}};
}

// A box measured from the parent's top left.
inline Place At(float x, float y, float width, float height) { return At(anchor::kTopLeft, x, y, width, height); }

// The parent less its margins.
inline Place Inset(float left, float top, float right, float bottom) {
  return {.offsets = {{left, top}, {-right, -bottom}}};
}
inline Place Inset(float margin = 0) { return Inset(margin, margin, margin, margin); }

// The parent's whole width less a margin on each side, `y` below its top.
inline Place Strip(float y, float height, float margin = 0) {
  return {{{0, 0}, {1, 0}}, {{margin, y}, {-margin, y + height}}};
}

// A share of the parent: Share(0.5f, 0, 1, 1) is its right half.
inline Place Share(float left, float top, float right, float bottom, float margin = 0) {
  return {{{left, top}, {right, bottom}}, {Vec2(margin), Vec2(-margin)}};
}

}  // namespace wickora

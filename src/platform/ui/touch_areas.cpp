#include "platform/ui/touch_areas.h"

namespace wickora {
namespace {

// The knob's radius and its travel, in widths of the stick.
constexpr float kKnobRadius = 0.21f;
constexpr float kTravel = 0.3f;

}  // namespace

void DragArea::OnTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began && !finger_) {
    finger_ = touch.id;
    start_ = touch.position;
    dragging_ = false;
  }
  if (finger_ != touch.id) return;
  if (touch.delta != Vec2(0)) {
    if (!std::exchange(dragging_, true) && on_begin) on_begin(start_);
    if (on_drag) on_drag(touch.position);
  }
  if (touch.phase != TouchPhase::Ended) return;
  finger_.reset();
  if (dragging_ && on_end) on_end(touch.position);
}

TouchZone::TouchZone(std::optional<Axis> x_axis, std::optional<Axis> y_axis) : x_axis_(x_axis), y_axis_(y_axis) {
  takes_touches = true;
  color.a = 0;
}

void TouchZone::OnTouch(const Touch& touch) {
  const Vec2 speed = input().SpeedOf(touch);
  if (x_axis_) input().Feed(*x_axis_, speed.x);
  if (y_axis_) input().Feed(*y_axis_, speed.y);
}

Stick::Stick(Axis x_axis, Axis y_axis) : x_axis_(x_axis), y_axis_(y_axis) { takes_touches = true; }

void Stick::Draw(const Rect& rect, Brush& brush) const {
  Picture::Draw(rect, brush);
  const float width = rect.size().x;
  const Vec2 knob = rect.centre() + deflection_ * width * kTravel;
  brush.Add(UiBox{
      .rect = {knob - width * kKnobRadius, knob + width * kKnobRadius}, .color = knob_color, .corner_radius = width});
}

void Stick::OnTouch(const Touch& touch) {
  const Rect rect = bounds();
  deflection_ =
      touch.phase == TouchPhase::Ended ? Vec2(0) : (PointOf(touch) - rect.centre()) / (rect.size().x * kTravel);
  deflection_ /= std::max(1.0f, glm::length(deflection_));
  input().Feed(x_axis_, deflection_.x);
  input().Feed(y_axis_, -deflection_.y);
}

}  // namespace wickora

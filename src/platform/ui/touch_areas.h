#pragma once

#include <functional>
#include <optional>

#include "platform/ui/widget.h"

// Parts of the screen that turn fingers into drags and axes. Add them before the buttons that lie over them.
namespace wickora {

// Reports one finger's drag, in the measure of Touch::position: canvas units, y up.
class DragArea final : public Widget {
 public:
  DragArea() { takes_touches = true; }

  std::function<void(Vec2)> on_begin;  // At the first movement, with where the finger came down.
  std::function<void(Vec2)> on_drag;
  std::function<void(Vec2)> on_end;

  void OnTouch(const Touch& touch) override;
  bool claims_touches() const override { return false; }
  void OnDisable() override { finger_.reset(); }

 private:
  std::optional<int> finger_;
  Vec2 start_{0};
  bool dragging_ = false;
};

// Gives a finger's speed to raw axes. It is clear until given a colour.
class TouchZone final : public Picture {
 public:
  TouchZone(std::optional<Axis> x_axis, std::optional<Axis> y_axis);
  void OnTouch(const Touch& touch) override;

 private:
  std::optional<Axis> x_axis_, y_axis_;
};

// An on-screen thumb stick: -1 to 1 on two axes while it is held.
class Stick final : public Picture {
 public:
  Stick(Axis x_axis, Axis y_axis);

  Color knob_color = kWhite;

  void Draw(const Rect& rect, Brush& brush) const override;
  void OnTouch(const Touch& touch) override;
  void OnDisable() override { deflection_ = Vec2(0); }

 private:
  Axis x_axis_, y_axis_;
  Vec2 deflection_{0};  // y down.
};

}  // namespace wickora

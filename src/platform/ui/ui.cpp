#include "platform/ui/ui.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/controls.h"

namespace wickora {
namespace {

// How far a finger may slide on a button in a list before it scrolls the list instead.
constexpr float kScrollThreshold = 12;

// Visits the widgets under an object from back to front. `visit` is given each with its rectangle and its parent's
// state, and answers the state for its children.
template <class State, class Visit>
void Walk(const Object& parent, const Rect& parent_rect, const State& state, const Visit& visit) {
  for (Object* child : parent.children()) {
    if (!child->active() || child->doomed()) continue;
    Widget* widget = child->Get<Widget>();
    if (!widget) {
      Walk(*child, parent_rect, state, visit);
    } else if (!dynamic_cast<Canvas*>(widget)) {
      const Rect rect = widget->place.Within(parent_rect);
      Walk(*child, rect, visit(*widget, rect, state), visit);
    }
  }
}

Brush DrawWidget(const Widget& widget, const Rect& rect, Brush brush) {
  brush.shift += rect.centre() * brush.zoom * (1 - widget.scale);
  brush.zoom *= widget.scale;
  brush.opacity *= widget.opacity;
  if (widget.enabled()) widget.Draw(rect, brush);
  if (widget.clips_children) {
    const Rect own = brush.ToPixels(rect);
    const Rect outer = brush.clip.value_or(own);
    brush.clip = Rect{glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
  }
  return brush;
}

}  // namespace

Ui::Ui(Engine& engine) : engine_(engine), input_(engine.Shared<Input>()) {}

std::vector<Canvas*> Ui::Canvases() const {
  std::vector<Canvas*> canvases;
  engine_.scene().ForEach<Canvas>([&](Canvas& canvas) {
    if (canvas.live()) canvases.push_back(&canvas);
  });
  std::ranges::stable_sort(canvases, {}, &Canvas::order);
  return canvases;
}

UiDrawList Ui::Draw() const {
  UiDrawList list;
  for (const Canvas* canvas : Canvases()) {
    const Brush brush{.list = &list, .pixels_per_unit = input_.canvas_scale(), .opacity = canvas->opacity};
    Walk(canvas->object(), canvas->bounds(), brush, DrawWidget);
  }
  return list;
}

void Ui::ForEachShown(const std::function<void(Widget&)>& visit) const {
  for (const Canvas* canvas : Canvases()) {
    Walk(canvas->object(), canvas->bounds(), true, [&](Widget& widget, const Rect&, bool) {
      if (widget.enabled()) visit(widget);
      return true;
    });
  }
}

Widget* Ui::WidgetAt(Vec2 point) const {
  Widget* topmost = nullptr;
  for (const Canvas* canvas : Canvases()) {
    Walk(canvas->object(), canvas->bounds(), true, [&](Widget& widget, const Rect& rect, bool reachable) {
      const bool inside = reachable && rect.Contains(point);
      if (inside && widget.takes_touches && widget.enabled()) topmost = &widget;
      return widget.clips_children ? inside : reachable;
    });
  }
  return topmost;
}

void Ui::HandleInput() {
  for (const Touch& touch : input_.touches()) {
    if (touch.phase == TouchPhase::Began) BeginTouch(touch);
    DeliverTouch(touch);
    if (touch.phase == TouchPhase::Ended) grips_.erase(touch.id);
  }
  if (focus_) HandleTyping();
}

void Ui::BeginTouch(const Touch& touch) {
  Widget* widget = WidgetAt({touch.position.x, input_.canvas_size().y - touch.position.y});
  grips_[touch.id] = {widget, touch.position};
  if (widget && widget->claims_touches()) input_.Claim(touch.id);
  if (widget != focus_.get()) Focus(nullptr);
}

void Ui::DeliverTouch(const Touch& touch) {
  if (!touch.on_widget) {
    input_.Feed(Axis::MouseX, input_.SpeedOf(touch).x);
    input_.Feed(Axis::MouseY, input_.SpeedOf(touch).y);
  }
  Grip& grip = grips_[touch.id];
  // A widget that has been hidden lets go for good.
  if (grip.widget && !grip.widget->live()) grip.widget = nullptr;
  if (!grip.widget) return;
  YieldToScrolling(touch, grip);
  grip.widget->Guarded([&] { grip.widget->OnTouch(touch); });
}

void Ui::YieldToScrolling(const Touch& touch, Grip& grip) {
  auto* button = dynamic_cast<Button*>(grip.widget.get());
  if (!button || std::abs(touch.position.y - grip.start.y) < kScrollThreshold) return;
  if (auto* list = button->object().GetInParents<ScrollBar>()) {
    button->Release();
    grip.widget = list;
  }
}

void Ui::Focus(InputField* field) {
  if (focus_) focus_->focused = false;
  focus_ = field;
  if (field) field->focused = true;
}

// What is typed into a field is no command to the game.
void Ui::HandleTyping() {
  if (!focus_->live()) return Focus(nullptr);
  focus_->Type(input_.typed());
  if (input_.Take(Key::Backspace)) focus_->EraseLast();
  input_.Take(Key::Space);
  for (int key = int(Key::A); key <= int(Key::Pad3); ++key) input_.Take(Key(key));
  if (input_.Take(Key::Return) || input_.Take(Key::Escape)) Focus(nullptr);
}

}  // namespace wickora

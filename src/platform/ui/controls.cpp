#include "platform/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/ui/ui.h"

namespace wickora {
namespace {

constexpr float kRound = 1000;  // A corner radius that makes any box a pill.

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }
Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

}  // namespace

const ButtonFace& Button::face() const {
  if (chosen) return chosen_face;
  if (!interactable) return disabled_face;
  return held_ ? pressed_face : normal_face;
}

void Button::Draw(const Rect& rect, Brush& brush) const {
  const ButtonFace& now = face();
  if (focused) {
    brush.Add(UiBox{.rect = Grown(rect, 7),
                    .color = Color(Vec3(focus_color), 0),
                    .corner_radius = corner_radius + 7,
                    .border_width = 4,
                    .border_color = focus_color});
  }
  brush.Add(UiBox{.rect = held_ ? Grown(rect, -1.5f) : rect,
                  .color = now.top,
                  .bottom_color = now.bottom,
                  .corner_radius = corner_radius,
                  .border_width = now.border.a > 0 ? 1.5f : 0,
                  .border_color = now.border});
  brush.ink = now.ink;
}

void Button::OnTouch(const Touch& touch) {
  const bool pressing = interactable && bounds().Contains(PointOf(touch));
  held_ = pressing && touch.phase != TouchPhase::Ended;
  if (pressing && touch.phase == TouchPhase::Ended) Click();
}

void Button::Click() {
  // A copy, because the action may give the button another.
  if (const auto action = on_click) action();
}

void Toggle::Draw(const Rect& rect, Brush& brush) const {
  Button::Draw(rect, brush);
  const Vec2 centre{rect.max.x - 40, rect.centre().y};
  brush.Add(
      UiBox{.rect = Around(centre, {52, 28}), .color = on ? on_color : Rgb(0xffffff, 0.22f), .corner_radius = kRound});
  brush.Add(UiBox{.rect = Around(centre + Vec2(on ? 12 : -12, 0), Vec2(22)), .corner_radius = kRound});
}

void Toggle::Click() {
  on = !on;
  if (on_change) on_change(on);
}

std::string InputField::shown_text() const {
  if (!masked) return text;
  return std::string(text.size() - static_cast<std::size_t>(std::ranges::count_if(text, ContinuesCharacter)), '*');
}

void InputField::Type(std::string_view characters) {
  for (const char byte : characters) {
    if (static_cast<unsigned char>(byte) >= ' ') text += byte;
  }
  while (text.size() > max_length) EraseLast();
}

void InputField::EraseLast() {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

void InputField::Draw(const Rect& rect, Brush& brush) const {
  Button::Draw(rect, brush);
  const bool prompts = text.empty() && !focused;
  const bool caret = focused && std::fmod(engine().real_time(), 1) < 0.6;
  brush.Add(UiText{.rect = Inset(16, 4, 16, 4).Within(rect),
                   .text = prompts ? placeholder : shown_text() + (caret ? "|" : ""),
                   .size = 22,
                   .color = Color(Vec3(normal_face.ink), prompts ? 0.4f : 1)});
}

void InputField::Click() {
  engine().Shared<Ui>().Focus(this);
  Button::Click();
}

void Slider::Draw(const Rect& rect, Brush& brush) const {
  const Rect track = Around(rect.centre(), {rect.size().x, 10});
  const float x = Lerp(track.min.x, track.max.x, value);
  brush.Add(UiBox{.rect = track, .color = track_color, .corner_radius = kRound});
  brush.Add(UiBox{.rect = {track.min, {x, track.max.y}}, .color = fill_color, .corner_radius = kRound});
  brush.Add(UiBox{.rect = Around({x, track.centre().y}, Vec2(26)), .corner_radius = kRound});
}

void Slider::OnTouch(const Touch& touch) {
  const Rect rect = bounds();
  const float touched = Clamp01((touch.position.x - rect.min.x) / rect.size().x);
  if (!interactable || touched == value) return;
  value = touched;
  if (on_change) on_change(value);
}

void ScrollBar::ScrollBy(float units) {
  if (const float hidden = hidden_height(); hidden > 0) value = Clamp01(value + units / hidden);
}

void ScrollBar::Draw(const Rect& rect, Brush& brush) const {
  if (hidden_height() <= 0) return;
  const float length = std::max(24.0f, rect.size().y * rect.size().y / content_height);
  const float top = Lerp(rect.min.y, rect.max.y - length, value);
  brush.Add(UiBox{
      .rect = {{rect.max.x - 6, top}, {rect.max.x, top + length}}, .color = thumb_color, .corner_radius = kRound});
}

void ScrollBar::OnLateFrame() {
  constexpr float kUnitsPerNotch = 48;
  ScrollBy(-input().wheel() * kUnitsPerNotch);
  if (!content) return;
  const float top = -Clamp01(value) * hidden_height();
  content->place = {{{0, 0}, {1, 0}}, {{0, top}, {-14, top + content_height}}};
}

}  // namespace wickora

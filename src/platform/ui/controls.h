#pragma once

#include <functional>
#include <string>

#include "platform/ui/widget.h"

// The widgets that the player works.
namespace wickora {

// How a control's face is painted in one of its states.
struct ButtonFace {
  Color top{0};
  Color bottom{0};
  Color border{0};
  Color ink = kWhite;
};

// Clicks when a finger that came down on it lifts on it.
class Button : public Widget {
 public:
  Button() { takes_touches = true; }

  std::function<void()> on_click;
  bool interactable = true;
  bool chosen = false;   // One of a group of choices: shows its chosen face, interactable or not.
  bool focused = false;  // Ringed, as what the remote's OK would press.
  Ref<Text> label;

  ButtonFace normal_face, pressed_face, chosen_face, disabled_face;
  Color focus_color = kWhite;
  float corner_radius = 0;

  bool held() const { return held_; }
  void Release() { held_ = false; }

  void Draw(const Rect& rect, Brush& brush) const override;
  void OnTouch(const Touch& touch) override;
  void OnDisable() override { Release(); }

 protected:
  virtual void Click();

 private:
  const ButtonFace& face() const;

  bool held_ = false;
};

// Marks one button of a group as the chosen one.
template <class Buttons>
void Choose(const Buttons& buttons, int index) {
  int i = 0;
  for (const auto& button : buttons) button->chosen = i++ == index;
}

// A switch at the right end of a button.
class Toggle final : public Button {
 public:
  bool on = false;
  std::function<void(bool)> on_change;  // Only when the player flips it.
  Color on_color = kWhite;

  void Draw(const Rect& rect, Brush& brush) const override;

 private:
  void Click() override;
};

// One line of typing. A click gives it the keyboard; Return, Escape or a touch elsewhere takes that away.
class InputField final : public Button {
 public:
  std::string text;
  std::string placeholder;
  bool masked = false;
  std::size_t max_length = 64;  // In bytes.

  // As it appears: a masked field shows one "*" for each character.
  std::string shown_text() const;
  void Type(std::string_view characters);
  void EraseLast();

  void Draw(const Rect& rect, Brush& brush) const override;

 private:
  void Click() override;
};

// A value from 0 at the left to 1 at the right.
class Slider final : public Widget {
 public:
  Slider() { takes_touches = true; }

  float value = 0;
  bool interactable = true;
  std::function<void(float)> on_change;  // Only when the player moves it.
  Color track_color = kBlack;
  Color fill_color = kWhite;

  void Draw(const Rect& rect, Brush& brush) const override;
  void OnTouch(const Touch& touch) override;
};

// A window on taller content, moved by dragging or the wheel, with a scroll bar at its right edge.
class ScrollBar final : public Widget {
 public:
  ScrollBar() { takes_touches = clips_children = true; }

  float value = 0;  // 0 shows the content's top, 1 its bottom.
  float content_height = 0;
  Ref<Widget> content;
  Color thumb_color = kWhite;

  void ScrollBy(float units);

  void Draw(const Rect& rect, Brush& brush) const override;
  void OnTouch(const Touch& touch) override { ScrollBy(touch.delta.y); }
  void OnLateFrame() override;

 private:
  float hidden_height() const { return std::max(0.0f, content_height - bounds().size().y); }
};

}  // namespace wickora

#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace wickora {

// Keyboard and remote keys, and the game-pad's buttons.
// clang-format off
enum class Key {
  Up, Down, Left, Right, Return, Escape, Space, Backspace,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Pad0, Pad1, Pad2, Pad3,
  Count
};
// clang-format on

// Right and up are positive on every axis.
enum class Axis {
  // -1 to 1: the game-pad's left stick, the arrow keys, or an on-screen stick.
  Horizontal,
  Vertical,
  // -1 to 1: the game-pad's right stick, "360_X" and "360_Y".
  PadX,
  PadY,
  // -1 to 1: the first on-screen stick, which the arrow keys feed too, and the second.
  TouchHorizontal,
  TouchVertical,
  Horizontal2,
  Vertical2,
  // A finger's speed in canvas units per 1/60 s. MouseX and MouseY follow any finger that is on no
  // widget; the other two need a TouchZone.
  MouseX,
  MouseY,
  Mouse2X,
  Mouse3Y,
  Count
};

std::optional<Key> KeyNamed(std::string_view name);
std::optional<Axis> AxisNamed(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger, or the mouse with its button held. Positions are canvas units, which are the pixels of
// a 1280x720 window whatever the real one measures, from the bottom left with y up.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};           // Movement since the last frame.
  bool on_widget = false;  // It came down on a button, a panel or a stick, and belongs to that.
};

// What the player is doing in this frame. Devices report at any time; reports take effect when the
// next frame begins, and none is lost, however quick the tap.
class Input {
 public:
  // Whether the key went down in this frame and nobody has taken the press.
  bool Pressed(Key key) const { return pressed_[static_cast<size_t>(key)]; }
  bool Held(Key key) const { return held_[static_cast<size_t>(key)]; }
  // Like Pressed, and uses the press up, so that one press acts once.
  bool Take(Key key);
  // The remote's OK: Return or game-pad button 0.
  bool OkPressed() const { return Pressed(Key::Return) || Pressed(Key::Pad0); }
  bool TakeOk();

  float axis(Axis which) const { return axes_[static_cast<size_t>(which)]; }
  const std::vector<Touch>& touches() const { return touches_; }
  // The characters typed in this frame, as UTF-8.
  const std::string& typed() const { return typed_; }
  // The mouse wheel's notches in this frame, up positive.
  float wheel() const { return wheel_; }

  Vec2 window_size() const { return window_size_; }
  // Window pixels per canvas unit.
  float canvas_scale() const;
  // At least 1280x720, and longer in one direction to match the window's shape.
  Vec2 canvas_size() const { return window_size_ / canvas_scale(); }

  // For devices.
  void ReportKey(Key key, bool down);
  void ReportAxis(Axis which, float value);
  // `pixel` is in window pixels from the top left.
  void ReportTouch(int id, TouchPhase phase, Vec2 pixel);
  void ReportText(std::string_view text) { pending_text_ += text; }
  void ReportWheel(float notches) { pending_wheel_ += notches; }
  void ReportWindowSize(int width, int height);

  // For the frame loop and the widgets.
  void BeginFrame(float real_seconds);
  // Adds to an axis for this frame only.
  void Feed(Axis which, float value) { axes_[static_cast<size_t>(which)] += value; }
  void Claim(int touch_id);
  Vec2 SpeedOf(const Touch& touch) const { return touch.delta / (frame_seconds_ * 60); }

 private:
  struct KeyReport {
    Key key;
    bool down;
  };
  struct TouchReport {
    int id;
    TouchPhase phase;
    Vec2 pixel;
  };
  using Keys = std::bitset<static_cast<size_t>(Key::Count)>;
  using Axes = std::array<float, static_cast<size_t>(Axis::Count)>;

  void ApplyKeys();
  void ApplyTouches();
  bool ApplyTouch(const TouchReport& report);
  void ApplyAxes();

  std::vector<KeyReport> pending_keys_;
  std::vector<TouchReport> pending_touches_;
  std::string pending_text_;
  float pending_wheel_ = 0;
  Axes device_axes_{};

  Keys held_;
  Keys pressed_;
  Axes axes_{};
  std::vector<Touch> touches_;
  std::string typed_;
  float wheel_ = 0;
  float frame_seconds_ = 1.0f / 60;
  Vec2 window_size_{1280, 720};
};

}  // namespace wickora

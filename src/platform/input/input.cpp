/*
 * Turns device reports, which may come at any moment, into one steady view of the input for each
 * frame. The Report methods mostly just queue or store; BeginFrame hands over the typed text and
 * the wheel, then applies keys, touches and axes. Keys go before axes, because the held arrow keys
 * feed four of them. A report that would hide a press or a finger's beginning goes back into its
 * queue for the next frame. The window size is the exception and counts at once.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

namespace wickora {
namespace {

constexpr Vec2 kReferenceSize{1280, 720};

// Listed in the order of Key, because Named turns a position in the table straight into the enum
// value. The assertion below checks the count, not the order.
constexpr std::string_view kKeyNames[] = {
    "Up", "Down", "Left", "Right", "Return", "Escape", "Space", "Backspace", "A",    "B",    "C",    "D",   "E",
    "F",  "G",    "H",    "I",     "J",      "K",      "L",     "M",         "N",    "O",    "P",    "Q",   "R",
    "S",  "T",    "U",    "V",     "W",      "X",      "Y",     "Z",         "Pad0", "Pad1", "Pad2", "Pad3"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

constexpr std::string_view kAxisNames[] = {"Horizontal",      "Vertical",      "360_X",       "360_Y",
                                           "TouchHorizontal", "TouchVertical", "Horizontal2", "Vertical2",
                                           "Mouse X",         "Mouse Y",       "Mouse 2X",    "Mouse 3Y"};
static_assert(std::size(kAxisNames) == static_cast<size_t>(Axis::Count));

template <class Enum, size_t N>
std::optional<Enum> Named(const std::string_view (&names)[N], std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == std::end(names)) return std::nullopt;
  return static_cast<Enum>(found - std::begin(names));
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) { return Named<Key>(kKeyNames, name); }
std::optional<Axis> AxisNamed(std::string_view name) { return Named<Axis>(kAxisNames, name); }

bool Input::Take(Key key) {
  const bool pressed = Pressed(key);
  pressed_.reset(static_cast<size_t>(key));
  return pressed;
}

bool Input::TakeOk() {
  // Both presses are taken before either is tested. A short-circuiting || on the calls would leave
  // the pad's press to act a second time when both went down in one frame.
  const bool by_key = Take(Key::Return);
  const bool by_pad = Take(Key::Pad0);
  return by_key || by_pad;
}

float Input::canvas_scale() const {
  const Vec2 ratio = window_size_ / kReferenceSize;
  // The tighter direction decides, so that 1280x720 units fit: a 1920x720 window has ratios 1.5
  // and 1, so the scale is 1 and the canvas 1920x720.
  return std::min(ratio.x, ratio.y);
}

void Input::ReportKey(Key key, bool down) { pending_keys_.push_back({key, down}); }

void Input::ReportAxis(Axis which, float value) { device_axes_[static_cast<size_t>(which)] = value; }

void Input::ReportTouch(int id, TouchPhase phase, Vec2 pixel) { pending_touches_.push_back({id, phase, pixel}); }

void Input::ReportWindowSize(int width, int height) {
  // An empty size would make the scale zero, and positions are divided by it, so the last usable
  // size stays.
  if (width > 0 && height > 0) window_size_ = Vec2(width, height);
}

void Input::BeginFrame(float real_seconds) {
  // SpeedOf divides by this, so a frame of no length keeps the length before.
  if (real_seconds > 0) frame_seconds_ = real_seconds;
  typed_ = std::exchange(pending_text_, {});
  wheel_ = std::exchange(pending_wheel_, 0);
  ApplyKeys();
  ApplyTouches();
  ApplyAxes();
}

void Input::Claim(int touch_id) {
  for (Touch& touch : touches_) touch.on_widget |= touch.id == touch_id;
}

// A key that has just gone down stays down for the frame; its later reports wait their turn.
void Input::ApplyKeys() {
  pressed_.reset();
  Keys waiting;
  for (const KeyReport& report : std::exchange(pending_keys_, {})) {
    const auto key = static_cast<size_t>(report.key);
    // Down, up, down of one key in a single frame: the first down applies, the up waits, and the
    // second down waits behind it to keep the order. The next frame applies both and sees a fresh
    // press. Other keys are not held back.
    if (waiting[key] || (pressed_[key] && !report.down)) {
      waiting.set(key);
      pending_keys_.push_back(report);
      continue;
    }
    // A repeated down for a key that is already held is no new press.
    if (report.down && !held_[key]) pressed_.set(key);
    held_[key] = report.down;
  }
}

void Input::ApplyTouches() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  for (const TouchReport& report : std::exchange(pending_touches_, {})) {
    // The exchange emptied the queue, so it holds only what this loop has put back. A finger with
    // a report waiting there has its later ones wait too, in order.
    const bool waiting = std::ranges::count(pending_touches_, report.id, &TouchReport::id) > 0;
    if (waiting || !ApplyTouch(report)) pending_touches_.push_back(report);
  }
}

// False when the report must wait: a finger's beginning and its end each take a frame of their own.
bool Input::ApplyTouch(const TouchReport& report) {
  // Flips y, then scales: in a 2560x1440 window the pixel (200, 1240) becomes (200, 200) and then
  // (100, 100).
  const Vec2 position = Vec2(report.pixel.x, window_size_.y - report.pixel.y) / canvas_scale();
  const auto touch = std::ranges::find(touches_, report.id, &Touch::id);
  if (touch == touches_.end()) {
    // A move or an end for a finger that is not known is used up without effect.
    if (report.phase == TouchPhase::Began) touches_.push_back({.id = report.id, .position = position});
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
  // Adds up, since several moves may arrive within one frame.
  touch->delta += position - touch->position;
  touch->position = position;
  if (report.phase == TouchPhase::Ended) {
    touch->phase = TouchPhase::Ended;
  } else if (touch->delta != Vec2(0)) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

void Input::ApplyAxes() {
  // Starting again from the devices' values drops what Feed added in the last frame.
  axes_ = device_axes_;
  const auto add_arrows = [this](Axis which, Key negative, Key positive) {
    float& value = axes_[static_cast<size_t>(which)];
    value = std::clamp(value + float(Held(positive)) - float(Held(negative)), -1.0f, 1.0f);
  };
  add_arrows(Axis::Horizontal, Key::Left, Key::Right);
  add_arrows(Axis::Vertical, Key::Down, Key::Up);
  add_arrows(Axis::TouchHorizontal, Key::Left, Key::Right);
  add_arrows(Axis::TouchVertical, Key::Down, Key::Up);
}

}  // namespace wickora

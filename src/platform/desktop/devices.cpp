/*
 * Translates SDL events into reports to the game's input. Handle picks a handler by event type,
 * and the tables below map SDL's keys, buttons and axes to the game's. The left mouse button and
 * fingers both become touches in window pixels, while a right click and the first pad's name go to
 * objects of their own.
 */
#include "platform/desktop/devices.h"

#include <algorithm>
#include <map>

namespace wickora {
namespace {

// The press, drag and release of the left button all carry this id, which makes them one touch.
constexpr int kMouseTouchId = -1;
// The share of a stick's travel around its centre that counts as no movement.
constexpr float kStickDeadZone = 0.2f;

// Letters are not listed, as HandleKey works them out. The keys 1 to 4 double as a pad's face
// buttons.
const std::map<SDL_Keycode, Key> kNamedKeys{
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_RETURN, Key::Return},  {SDLK_KP_ENTER, Key::Return},
    {SDLK_SELECT, Key::Return},  {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_SPACE, Key::Space},    {SDLK_1, Key::Pad0},
    {SDLK_2, Key::Pad1},         {SDLK_3, Key::Pad2},
    {SDLK_4, Key::Pad3},
};

const std::map<int, Key> kPadButtons{
    {SDL_CONTROLLER_BUTTON_A, Key::Pad0},         {SDL_CONTROLLER_BUTTON_B, Key::Pad1},
    {SDL_CONTROLLER_BUTTON_X, Key::Pad2},         {SDL_CONTROLLER_BUTTON_Y, Key::Pad3},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_BACK, Key::Escape},    {SDL_CONTROLLER_BUTTON_START, Key::Escape},
};

// A pad's vertical axes point down.
struct PadAxis {
  Axis axis;
  float sign;
};
const std::map<int, PadAxis> kPadAxes{
    {SDL_CONTROLLER_AXIS_LEFTX, {Axis::Horizontal, 1}},
    {SDL_CONTROLLER_AXIS_LEFTY, {Axis::Vertical, -1}},
    {SDL_CONTROLLER_AXIS_RIGHTX, {Axis::PadX, 1}},
    {SDL_CONTROLLER_AXIS_RIGHTY, {Axis::PadY, -1}},
};

// Stretches the travel beyond the dead zone over 0 to 1, so the value grows from 0 instead of
// jumping to 0.2 at the zone's edge. A raw 19660 is 0.6 of the way and gives (0.6 - 0.2) / 0.8 =
// 0.5. The clamp also takes care of -32768, which lies just past full travel.
float StickTravel(Sint16 raw) {
  const float travel = Clamp01((static_cast<float>(std::abs(raw)) / 32767 - kStickDeadZone) / (1 - kStickDeadZone));
  return raw < 0 ? -travel : travel;
}

std::string FirstPadName() {
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    // SDL gives no name for a joystick that it does not know as a game controller, so those are
    // passed over.
    if (const char* name = SDL_GameControllerNameForIndex(index)) return name;
  }
  return {};
}

}  // namespace

Devices::Devices(Input& input, RightClick& right_click, GamePad& first_pad, SDL_Window* window)
    : input_(input), right_click_(right_click), first_pad_(first_pad), window_(window) {
  // Otherwise SDL would send mouse events for fingers as well, and one touch would be reported
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The game is playable without pads, so a failure here is no error.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Devices::~Devices() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

void Devices::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return input_.ReportText(event.text.text);
    case SDL_MOUSEWHEEL:
      return input_.ReportWheel(event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return HandleFinger(event.tfinger);
    default:
      // Takes all remaining types; HandlePad ignores those that are not about a pad.
      return HandlePad(event);
  }
}

void Devices::HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  const bool down = key.state == SDL_PRESSED;
  // Repeats of a held key are dropped, except for Backspace. That one is first reported as
  // released, so that each repeat arrives as a new press.
  if (key.repeat) {
    if (code != SDLK_BACKSPACE) return;
    input_.ReportKey(Key::Backspace, false);
  }
  if (code >= SDLK_a && code <= SDLK_z) {
    // Needs the letters of Key to be consecutive and in alphabetical order, as SDL's codes are:
    // SDLK_c gives Key::A + 2.
    input_.ReportKey(static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a), down);
  } else if (kNamedKeys.contains(code)) {
    input_.ReportKey(kNamedKeys.at(code), down);
  }
}

// Mouse events are measured in these points, of which a high-density display has fewer than
// pixels.
Vec2 Devices::WindowPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

void Devices::HandleMouse(const SDL_Event& event) {
  // A window 1600 pixels and 800 points wide gives 2, so a mouse at x = 100 is reported at 200.
  const Vec2 pixels_per_point = input_.window_size() / WindowPoints();
  if (event.type == SDL_MOUSEMOTION) {
    // Movement without the left button held belongs to no touch.
    if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
    input_.ReportTouch(kMouseTouchId, TouchPhase::Moved, Vec2(event.motion.x, event.motion.y) * pixels_per_point);
  } else if (event.button.button == SDL_BUTTON_RIGHT && event.button.state == SDL_PRESSED) {
    // SDL counts y from the top: in a window 600 points high, y = 100 lies 500 from the bottom.
    // The flip is done in points, before the scaling to pixels and then to canvas units.
    const Vec2 from_bottom_left(event.button.x, WindowPoints().y - event.button.y);
    right_click_.position = from_bottom_left * pixels_per_point / input_.canvas_scale();
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    input_.ReportTouch(kMouseTouchId, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                       Vec2(event.button.x, event.button.y) * pixels_per_point);
  }
}

void Devices::HandleFinger(const SDL_TouchFingerEvent& finger) {
  const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : finger.type == SDL_FINGERUP ? TouchPhase::Ended
                                                         : TouchPhase::Moved;
  // Finger positions are fractions of the window, so they need its size in pixels and no
  // conversion from points.
  input_.ReportTouch(static_cast<int>(finger.fingerId), phase, Vec2(finger.x, finger.y) * input_.window_size());
}

void Devices::HandlePad(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // A pad sends its buttons and axes only once it is opened. Here `which` is a device index, but
    // on removal it is an instance id, hence the lookup there.
    SDL_GameControllerOpen(event.cdevice.which);
    first_pad_.name = FirstPadName();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    // SDL has already released its buttons and centred its sticks.
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    // Another pad may now be the first, or none.
    first_pad_.name = FirstPadName();
  } else if (event.type == SDL_CONTROLLERAXISMOTION && kPadAxes.contains(event.caxis.axis)) {
    const PadAxis& stick = kPadAxes.at(event.caxis.axis);
    // A left stick pushed fully up has a travel of -1 and is reported as 1.
    input_.ReportAxis(stick.axis, stick.sign * StickTravel(event.caxis.value));
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
    const auto button = kPadButtons.find(event.cbutton.button);
    if (button != kPadButtons.end()) input_.ReportKey(button->second, event.cbutton.state == SDL_PRESSED);
  }
}

}  // namespace wickora

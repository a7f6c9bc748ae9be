#include <SDL.h>

#include "platform/desktop/window.h"
#include "platform/input/game_pad.h"
#include "platform/ui/controls.h"
#include "support/test_game.h"

namespace wickora {
namespace {

constexpr Sint16 kFullTilt = SDL_JOYSTICK_AXIS_MAX;

// A game-pad in the test's hand, plugged into the machine while the game runs. SDL maps a made-up pad's buttons and
// axes in the order of its own controller's.
class HandHeldPad {
 public:
  HandHeldPad() {
    SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                .naxes = SDL_CONTROLLER_AXIS_MAX,
                                .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                .name = "Hand-held pad"};
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    joystick_ = SDL_JoystickOpen(index);
    EXPECT_NE(joystick_, nullptr) << SDL_GetError();
  }

  ~HandHeldPad() {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
  }

  void Hold(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down); }
  void Tilt(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

 private:
  SDL_Joystick* joystick_ = nullptr;
};

// The windowed game's devices, with nothing shown or sounded. Such a window never has the keyboard's focus, as the
// player's has while he plays, and SDL keeps a pad's reports from a game without it.
class WithoutDisplay {
 public:
  WithoutDisplay() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  }
  ~WithoutDisplay() {
    for (const char* hint : {SDL_HINT_VIDEODRIVER, SDL_HINT_AUDIODRIVER, SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS}) {
      SDL_ResetHint(hint);
    }
  }
};

// The game in its own window, which hands it what the devices reported before each frame.
class WindowedGame {
 public:
  WindowedGame() : game_({.scene = "GamePlay"}) {}

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      window_.HandleEvents();
      game_.Step();
    }
  }

  bool StepUntil(const std::function<bool()>& holds, float max_seconds) {
    for (int frame = 0; frame < max_seconds * Driver::kFramesPerSecond; ++frame) {
      if (holds()) return true;
      Step();
    }
    return holds();
  }

  void Key(SDL_Keycode key, bool down) {
    SDL_Event event{
        .key = {.type = Uint32(down ? SDL_KEYDOWN : SDL_KEYUP), .state = Uint8(down), .keysym = {.sym = key}}};
    SDL_PushEvent(&event);
    Step();
  }

  void Press(HandHeldPad& pad, SDL_GameControllerButton button) {
    pad.Hold(button, true);
    Step();
    pad.Hold(button, false);
    Step();
  }

  void Push(HandHeldPad& pad, SDL_GameControllerAxis axis, Sint16 value) {
    pad.Tilt(axis, value);
    Step(2);
    pad.Tilt(axis, 0);
    Step();
  }

  TestGame& game() { return game_; }
  bool Showing(const char* name) { return game_.engine().scene().Find(name) != nullptr; }
  bool Focused(const char* button) { return game_.engine().scene().Find(button)->Get<Button>()->focused; }
  const std::string& pad_name() { return game_.engine().Shared<GamePad>().name; }

 private:
  WithoutDisplay without_display_;
  TestGame game_;
  GameWindow window_{game_.engine(), {}};
};

TEST(LateGamePad, DrivesTheMenuAndTheMatchAndAgainWhenPluggedBackInMidBall) {
  WindowedGame windowed;
  TestGame& game = windowed.game();
  windowed.Step(2);
  game.Press("VRModeButton");
  ASSERT_TRUE(windowed.StepUntil([&] { return game.scene() == "VRMainMenu"; }, 5)) << game.scene();
  EXPECT_EQ(windowed.pad_name(), "");

  auto pad = std::make_unique<HandHeldPad>();
  windowed.Step();
  EXPECT_EQ(windowed.pad_name(), "Hand-held pad");
  windowed.Push(*pad, SDL_CONTROLLER_AXIS_LEFTX, kFullTilt);
  EXPECT_TRUE(windowed.Focused("ModeButton1"));
  windowed.Push(*pad, SDL_CONTROLLER_AXIS_LEFTX, -kFullTilt);
  EXPECT_TRUE(windowed.Focused("ModeButton0"));
  windowed.Press(*pad, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(game.TextOf("GamePadStatusText_"), "Game-pad connected");
  // Key 1 stands for button 0, which plays.
  windowed.Key(SDLK_1, true);
  windowed.Key(SDLK_1, false);
  ASSERT_TRUE(windowed.StepUntil([&] { return windowed.Showing("ReadyPrompt"); }, 5)) << game.scene();
  EXPECT_EQ(game.scene(), "BattingVR");

  // Button 1 calls for the ball; with button 2 held the stick would move the batsman, not swing.
  windowed.Press(*pad, SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(windowed.StepUntil([&] { return game.Ball().has_value(); }, 4));
  pad->Hold(SDL_CONTROLLER_BUTTON_X, true);
  pad->Tilt(SDL_CONTROLLER_AXIS_RIGHTY, kFullTilt);
  windowed.Step();
  EXPECT_TRUE(game.input().Held(Key::Pad2));
  EXPECT_EQ(game.input().axis(Axis::PadY), -1);

  // Pulled out with the button down and the stick tilted, it lets go of both, and the keyboard goes on standing in.
  pad.reset();
  windowed.Step();
  EXPECT_EQ(windowed.pad_name(), "");
  EXPECT_FALSE(game.input().Held(Key::Pad2));
  EXPECT_EQ(game.input().axis(Axis::PadY), 0);
  windowed.Key(SDLK_3, true);
  EXPECT_TRUE(game.input().Held(Key::Pad2));
  windowed.Key(SDLK_3, false);
  EXPECT_FALSE(game.input().Held(Key::Pad2));

  // Plugged back in before the ball arrives, its stick plays the stroke.
  pad = std::make_unique<HandHeldPad>();
  windowed.Step();
  EXPECT_EQ(windowed.pad_name(), "Hand-held pad");
  ASSERT_TRUE(windowed.StepUntil([&] { return game.Ball() && game.Ball()->position.z > 2; }, 2));
  windowed.Push(*pad, SDL_CONTROLLER_AXIS_LEFTX, kFullTilt);
  EXPECT_TRUE(windowed.StepUntil([&] { return game.Ball() && game.Ball()->struck; }, 1));

  // Key 2 calls for the next ball, with the pad still in.
  ASSERT_TRUE(windowed.StepUntil([&] { return windowed.Showing("ReadyPrompt"); }, 25));
  windowed.Step(2);
  windowed.Key(SDLK_2, true);
  windowed.Key(SDLK_2, false);
  EXPECT_TRUE(windowed.StepUntil([&] { return game.Ball().has_value(); }, 4));
}

}  // namespace
}  // namespace wickora

#pragma once

#include <SDL.h>

#include "platform/input/game_pad.h"
#include "platform/input/input.h"
#include "platform/input/right_click.h"

namespace wickora {

// Reports the keyboard, the mouse, fingers and game-pads to a game's input.
class Devices {
 public:
  Devices(Input& input, RightClick& right_click, GamePad& first_pad, SDL_Window* window);
  ~Devices();

  void Handle(const SDL_Event& event);

 private:
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& finger);
  void HandlePad(const SDL_Event& event);
  Vec2 WindowPoints() const;

  Input& input_;
  RightClick& right_click_;
  GamePad& first_pad_;
  SDL_Window* window_;
};

}  // namespace wickora

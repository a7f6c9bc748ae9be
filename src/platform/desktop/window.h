#pragma once

#include <string>

#include "platform/math.h"

namespace wickora {

class Engine;

struct WindowSetup {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
};

// Plays a game in a window, in real time, until the window is closed or the game asks to quit; then quits the game.
// Throws std::runtime_error where there is no display or no OpenGL.
void RunInWindow(Engine& engine, const WindowSetup& setup);

}  // namespace wickora

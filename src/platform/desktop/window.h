#pragma once

#include <memory>
#include <string>

#include "platform/math.h"

namespace wickora {

class Engine;
class Renderer;

struct WindowSetup {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
};

// A game's window, with its input devices and its sound.
class GameWindow {
 public:
  // Throws std::runtime_error where there is no display or no OpenGL.
  GameWindow(Engine& engine, const WindowSetup& setup);
  ~GameWindow();

  // Plays in real time until the window is closed or the game asks to quit; then quits the game.
  void Run();

  // Sounds and shows the game as it stands. `picture_seconds` is how long the picture before took.
  void Present(float picture_seconds);
  // The same in two halves, between which the game may take its next step while a software renderer's threads draw.
  void StartPicture(float picture_seconds);
  void ShowPicture();

  // Takes what the window and the devices have reported since the last call, for the game's next step.
  void HandleEvents();

  const Renderer& renderer() const;

 private:
  struct Desktop;

  Engine& engine_;
  std::unique_ptr<Desktop> desktop_;
  bool shown_ = false;
  bool started_ = false;
  bool minimised_ = false;
};

}  // namespace wickora

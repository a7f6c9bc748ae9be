#pragma once

#include <memory>
#include <string>

#include "platform/math.h"

struct SDL_Window;

namespace wickora {

// A window with a current OpenGL ES 3 context. Throws std::runtime_error where there is no display or no OpenGL.
class GlWindow {
 public:
  enum class Kind { Windowed, Fullscreen, WithoutDisplay };

  GlWindow(const std::string& title, glm::ivec2 size, Kind kind);

  SDL_Window* handle() const { return window_.get(); }
  void MakeCurrent() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace wickora

#pragma once

#include <memory>

#include "platform/render/renderer.h"

namespace wickora {

// Draws pictures without a display. Throws std::runtime_error where there is no OpenGL.
class Offscreen {
 public:
  Offscreen(int width, int height);
  ~Offscreen();

  Image Draw(const Scene& scene, const UiDrawList& interface = {});

  // Draws and waits for the picture, but does not fetch it.
  void DrawUnseen(const Scene& scene, const UiDrawList& interface = {});

  Renderer& renderer();

 private:
  struct Gpu;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace wickora

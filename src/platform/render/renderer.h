#pragma once

#include <memory>
#include <string>

#include "platform/render/ui_draw_list.h"

namespace wickora {

class Scene;

struct DrawCounts {
  std::string camera;  // The name of the one that fills the window.
  int calls = 0;
  int triangles = 0;
};

// Draws a scene through its cameras, and the interface over it. It only looks: drawing never changes a game.
// An OpenGL ES 3 context must be current for as long as it lives.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Into a framebuffer with depth and stencil; 0 is the window's.
  void Draw(const Scene& scene, UiDrawList interface, glm::ivec2 size, unsigned framebuffer);

  // Draw in two halves. The first reads the scene and sets a software renderer's threads to work on it, so that the
  // game may go on while they do; the second finishes the picture. The scene may change in between.
  void Begin(const Scene& scene, UiDrawList interface, glm::ivec2 size, unsigned framebuffer);
  void Finish();

  // Of the last picture.
  const DrawCounts& counts() const { return counts_; }

  // Whether the scene's edges are multisampled.
  bool smooth_edges = true;

 private:
  struct Passes;
  struct Begun;
  // Answers whether the scene went into the multisampled target.
  bool DrawScene(const Scene& scene, glm::ivec2 size, unsigned framebuffer);
  void Resolve(glm::ivec2 size, unsigned framebuffer);

  DrawCounts counts_;
  std::unique_ptr<Passes> passes_;
  std::unique_ptr<Begun> begun_;
};

}  // namespace wickora

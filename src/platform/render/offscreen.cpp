/*
 * Renders a scene into a framebuffer of its own, under a window made without a display, and copies
 * the result into an Image. Draw goes through DrawUnseen, which makes the context current before
 * it touches OpenGL.
 */
#include "platform/render/offscreen.h"

#include <algorithm>

#include "platform/render/gpu/gl_objects.h"
#include "platform/render/gpu/gl_window.h"

namespace wickora {

struct Offscreen::Gpu {
  explicit Gpu(glm::ivec2 size) : target(size, 0, true) {}

  // Declared first, so it is built before the target and the renderer and destroyed after them;
  // both need its context.
  GlWindow window{"", {1, 1}, GlWindow::Kind::WithoutDisplay};
  gl::Target target;
  Renderer renderer;
};

Offscreen::Offscreen(int width, int height) : gpu_(std::make_unique<Gpu>(glm::ivec2(width, height))) {}

// The members are destroyed after this body runs, and releasing OpenGL objects needs their context
// current.
Offscreen::~Offscreen() { gpu_->window.MakeCurrent(); }

Renderer& Offscreen::renderer() { return gpu_->renderer; }

void Offscreen::DrawUnseen(const Scene& scene, const UiDrawList& interface) {
  gpu_->window.MakeCurrent();
  gpu_->renderer.Draw(scene, interface, gpu_->target.size(), gpu_->target.framebuffer());
  glFinish();
}

Image Offscreen::Draw(const Scene& scene, const UiDrawList& interface) {
  DrawUnseen(scene, interface);
  const glm::ivec2 size = gpu_->target.size();
  Image image{size.x, size.y, std::vector<glm::u8vec4>(static_cast<std::size_t>(size.x * size.y))};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // OpenGL's rows run from the bottom.
  const auto row = [&](int y) { return image.pixels.begin() + y * size.x; };
  // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return image;
}

}  // namespace wickora

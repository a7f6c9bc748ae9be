#include "platform/render/renderer.h"

#include <malloc.h>

#include <algorithm>
#include <optional>

#include "platform/render/art_in_use.h"
#include "platform/render/camera.h"
#include "platform/render/gpu/scene_pass.h"
#include "platform/render/gpu/ui_pass.h"

namespace wickora {
namespace {

constexpr int kSamples = 4;

// The one camera that fills the window, then the insets.
std::vector<const Camera*> CamerasToDraw(const Scene& scene) {
  const Camera* main = nullptr;
  std::vector<const Camera*> cameras;
  scene.ForEach<Camera>([&](const Camera& camera) {
    if (!camera.live()) return;
    if (camera.viewport.size() != Vec2(1)) {
      cameras.push_back(&camera);
    } else if (!main || camera.order >= main->order) {
      main = &camera;
    }
  });
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  if (main) cameras.insert(cameras.begin(), main);
  return cameras;
}

// Answers whether a texture was painted.
bool MakeArt(ArtCache& art, const Scene& scene, const UiDrawList& interface) {
  art.BeginPicture();
  ForEachArt(scene, interface, [&](const auto& piece) { art.Order(piece); });
  return art.MakeOrdered();
}

void ClearToBlack(GLuint framebuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Renderer::Passes {
  explicit Passes(DrawCounts& counts) : scene(art, counts), interface(art, counts) {}

  ArtCache art;
  ScenePass scene;
  UiPass interface;
  std::optional<gl::Target> multisampled;
  bool can_resolve = true;
};

// What the second half of a picture needs.
struct Renderer::Begun {
  UiDrawList interface;
  glm::ivec2 size;
  unsigned framebuffer;
  bool resolve;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>(counts_)) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::Draw(const Scene& scene, UiDrawList interface, glm::ivec2 size, unsigned framebuffer) {
  Begin(scene, std::move(interface), size, framebuffer);
  Finish();
}

void Renderer::Begin(const Scene& scene, UiDrawList interface, glm::ivec2 size, unsigned framebuffer) {
  Finish();
  counts_ = {};
  // New art leaves much freed memory behind: the pictures painted before they went to the GPU, and the meshes built.
  // The allocator would keep all of that, scattered through its heap, so it is handed back.
  if (MakeArt(passes_->art, scene, interface)) malloc_trim(0);
  const bool resolve = DrawScene(scene, size, framebuffer);
  glFlush();
  begun_ = std::make_unique<Begun>(std::move(interface), size, framebuffer, resolve);
}

void Renderer::Finish() {
  if (!begun_) return;
  const std::unique_ptr<Begun> begun = std::move(begun_);
  if (begun->resolve) Resolve(begun->size, begun->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, begun->framebuffer);
  passes_->interface.Draw(begun->interface, begun->size);
}

bool Renderer::DrawScene(const Scene& scene, glm::ivec2 size, unsigned framebuffer) {
  // The target is slow to make, so it is made ahead of the first camera and kept when smoothing is given up.
  const bool smooth = smooth_edges && passes_->can_resolve;
  std::optional<gl::Target>& multisampled = passes_->multisampled;
  if (smooth && (!multisampled || multisampled->size() != size)) multisampled.emplace(size, kSamples, true);

  const std::vector<const Camera*> cameras = CamerasToDraw(scene);
  counts_.camera = cameras.empty() ? "" : cameras.front()->object().name();
  if (cameras.empty()) {
    ClearToBlack(framebuffer);
    return false;
  }

  const GLuint canvas = smooth ? multisampled->framebuffer() : framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, canvas);
  if (cameras.front()->viewport.size() != Vec2(1)) ClearToBlack(canvas);
  for (const Camera* camera : cameras) passes_->scene.Draw(scene, *camera, size);
  glDisable(GL_SCISSOR_TEST);
  return smooth;
}

// Waits for the scene to be drawn, so it comes after the game has had its turn.
void Renderer::Resolve(glm::ivec2 size, unsigned framebuffer) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, passes_->multisampled->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // A window whose pixel format differs from ours cannot take the samples.
  if (glGetError() == GL_INVALID_OPERATION) passes_->can_resolve = false;
}

}  // namespace wickora

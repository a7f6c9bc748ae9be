#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "platform/render/gpu/art_cache.h"
#include "platform/render/gpu/scene_shader.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sunlight.h"

namespace wickora {

class Camera;
class MeshRenderer;

// Draws what one camera sees: backdrops, solid things, their shadows on the ground, then see-through things.
class ScenePass {
 public:
  ScenePass(ArtCache& art, DrawCounts& counts) : art_(art), counts_(counts) {}

  void Draw(const Scene& scene, const Camera& camera, glm::ivec2 window_size);

 private:
  struct View {
    View() = default;
    View(const Camera& camera, float aspect);
    bool Sees(Vec3 centre, float radius) const;
    // The share of the view's height that a sphere takes up.
    float ScreenShare(Vec3 centre, float radius) const;

    Pose eye;
    Mat4 view_projection{1};
    std::array<Vec4, 5> planes;
    float half_height_at_one = 1;
  };
  struct Item {
    const GpuMesh* mesh;
    const Material* material;
    Mat4 model{1};
    std::span<const Mat4> bones;
    float order = 0;
  };

  void Collect(const MeshRenderer& renderer);
  Mat4 ModelMatrix(const MeshRenderer& renderer, const GpuMesh& mesh) const;
  // Hands the backdrops drawn so far to the renderer's other threads, with the still things when figures abound.
  void DrawSolids();
  void DrawSorted(std::span<Item> items);
  void DrawShadows();
  void DrawDynamicMeshes(const Scene& scene, const Camera& camera);
  void DrawItem(const Item& item, int features = 0);
  void DrawTriangles(const Item& item);

  ArtCache& art_;
  DrawCounts& counts_;
  std::map<int, SceneShader> shaders_;
  GpuMesh dynamic_mesh_;
  View view_;
  Lighting lighting_;
  Material shadow_material_{.lit = false};
  std::vector<Item> backdrops_, solids_, shadows_, decals_, see_through_;
};

}  // namespace wickora

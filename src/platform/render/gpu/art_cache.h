#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/gpu/gl_objects.h"
#include "platform/render/mesh.h"

namespace wickora {

// A mesh on the GPU, with the sphere around it.
struct GpuMesh {
  GpuMesh();
  void Fill(const MeshData& data, GLenum usage);

  gl::Geometry geometry;
  Vec3 centre{0};
  float radius = 0;
};

// The GPU's copies of meshes and textures: each is made when first drawn and kept as long as its original lives.
class ArtCache {
 public:
  const GpuMesh& Get(const MeshRef& mesh);
  GLuint Get(const TextureRef& texture);
  void DropOrphans();

 private:
  template <class Copy>
  struct Entry {
    std::weak_ptr<const void> original;
    Copy copy;
  };
  std::unordered_map<const Mesh*, Entry<GpuMesh>> meshes_;
  std::unordered_map<const Texture*, Entry<gl::TextureName>> textures_;
};

}  // namespace wickora

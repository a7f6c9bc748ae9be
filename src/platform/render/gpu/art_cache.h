#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/gpu/gl_objects.h"
#include "platform/render/mesh.h"

namespace wickora {

struct BoundingSphere {
  Vec3 centre{0};
  float radius = 0;
};

// A mesh on the GPU.
struct GpuMesh {
  // A run of triangles that is left out when it is not in view.
  struct Sector {
    std::size_t first_index, index_count;
    BoundingSphere bounds;
  };

  GpuMesh();
  void Fill(const MeshData& data, GLenum usage);

  gl::Geometry geometry;
  BoundingSphere bounds;
  // Only for a mesh as wide as the stands, of which a camera sees little at a time.
  std::vector<Sector> sectors;
};

// The GPU's copies of meshes and textures, each kept as long as its original lives. Only a large texture may go
// sooner: it makes way for new art unless it was ordered for this picture.
class ArtCache {
 public:
  // Drops the copies whose originals are gone.
  void BeginPicture();

  // Notes those that have no copy yet, so that MakeOrdered can build and paint them side by side on all the cores.
  void Order(const MeshRef& mesh);
  void Order(const TextureRef& texture);
  // Answers whether it painted any texture.
  bool MakeOrdered();

  // A mesh must have been made; a texture is made now if need be.
  const GpuMesh& Get(const MeshRef& mesh) const { return meshes_.at(mesh.get()).mesh; }
  GLuint Get(const TextureRef& texture);

 private:
  struct MeshCopy {
    std::weak_ptr<const Mesh> original;
    GpuMesh mesh;
  };
  struct TextureCopy {
    std::weak_ptr<const Texture> original;
    gl::TextureName name;
    bool large;
    bool ordered = true;
  };

  std::unordered_map<const Mesh*, MeshCopy> meshes_;
  std::unordered_map<const Texture*, TextureCopy> textures_;
  std::vector<MeshRef> ordered_meshes_;
  std::vector<TextureRef> ordered_textures_;
};

}  // namespace wickora

#include "platform/render/gpu/art_cache.h"

#include <algorithm>
#include <cstddef>

namespace wickora {

GpuMesh::GpuMesh()
    : geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                {3, GL_FLOAT, offsetof(Vertex, normal)},
                                {2, GL_FLOAT, offsetof(Vertex, uv)},
                                {4, GL_FLOAT, offsetof(Vertex, color)},
                                {2, GL_UNSIGNED_BYTE, offsetof(Vertex, bones)},
                                {1, GL_FLOAT, offsetof(Vertex, blend)}}) {}

void GpuMesh::Fill(const MeshData& data, GLenum usage) {
  geometry.Fill(data.vertices, data.indices, usage);
  if (data.vertices.empty()) return;
  Vec3 low = data.vertices.front().position, high = low;
  for (const Vertex& vertex : data.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  centre = (low + high) * 0.5f;
  radius = 0;
  for (const Vertex& vertex : data.vertices) radius = std::max(radius, glm::distance(centre, vertex.position));
}

const GpuMesh& ArtCache::Get(const MeshRef& mesh) {
  auto found = meshes_.find(mesh.get());
  if (found == meshes_.end()) {
    GpuMesh copy;
    copy.Fill(mesh->Get(), GL_STATIC_DRAW);
    mesh->Forget();
    found = meshes_.emplace(mesh.get(), Entry<GpuMesh>{mesh, std::move(copy)}).first;
  }
  return found->second.copy;
}

GLuint ArtCache::Get(const TextureRef& texture) {
  auto found = textures_.find(texture.get());
  if (found == textures_.end()) {
    Entry<gl::TextureName> entry{texture, gl::Upload(texture->image.Get(), texture->repeats, true)};
    texture->image.Forget();
    found = textures_.emplace(texture.get(), std::move(entry)).first;
  }
  return found->second.copy;
}

void ArtCache::DropOrphans() {
  const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
  std::erase_if(meshes_, orphaned);
  std::erase_if(textures_, orphaned);
}

}  // namespace wickora

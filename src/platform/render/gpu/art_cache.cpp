#include "platform/render/gpu/art_cache.h"

#include <algorithm>
#include <cstddef>

#include "platform/parallel.h"

namespace wickora {
namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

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

void ArtCache::Order(const MeshRef& mesh) {
  if (mesh && !meshes_.contains(mesh.get())) AddOnce(ordered_meshes_, mesh);
}

void ArtCache::Order(const TextureRef& texture) {
  if (texture && !textures_.contains(texture.get())) AddOnce(ordered_textures_, texture);
}

void ArtCache::MakeOrdered() {
  const std::vector<MeshRef> meshes = std::exchange(ordered_meshes_, {});
  const std::vector<TextureRef> textures = std::exchange(ordered_textures_, {});
  std::vector<gl::Levels> painted(textures.size());
  InParallel(textures.size() + meshes.size(), [&](std::size_t job) {
    if (job < textures.size()) {
      painted[job] = gl::MakeLevels(textures[job]->image.Get(), true);
      textures[job]->image.Forget();
    } else {
      meshes[job - textures.size()]->Get();
    }
  });

  for (std::size_t i = 0; const TextureRef& texture : textures) {
    textures_.emplace(texture.get(),
                      Entry<gl::TextureName>{texture, gl::Upload(std::exchange(painted[i++], {}), texture->repeats)});
  }
  for (const MeshRef& mesh : meshes) {
    meshes_.emplace(mesh.get(), Entry<GpuMesh>{mesh}).first->second.copy.Fill(mesh->Get(), GL_STATIC_DRAW);
    mesh->Forget();
  }
}

GLuint ArtCache::Get(const TextureRef& texture) {
  Order(texture);
  MakeOrdered();
  return textures_.at(texture.get()).copy;
}

void ArtCache::DropOrphans() {
  const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
  std::erase_if(meshes_, orphaned);
  std::erase_if(textures_, orphaned);
}

}  // namespace wickora

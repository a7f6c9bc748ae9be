/*
 * Makes and keeps the GPU's copies of meshes and textures, looked up by the address of the
 * original. For each picture BeginPicture comes first, then Order collects what is wanted, and
 * MakeOrdered prepares the missing art on several threads and uploads it on the calling one. Get
 * then hands out the copies. GpuMesh::Fill also splits big meshes into sectors with bounds of
 * their own, so that a part can be left out of a draw.
 */
#include "platform/render/gpu/art_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "platform/parallel.h"

namespace wickora {
namespace {

// Counted at full size: 256 by 256 is 65,536 and not large, 300 by 300 is 90,000 and large.
constexpr std::size_t kPixelsOfALargeTexture = 80'000;

constexpr std::size_t kSectors = 16;
constexpr float kLeastRadiusForSectors = 50;
constexpr std::size_t kFewestIndicesForSectors = 3000;

// Centred on the bounding box, with the farthest vertex setting the radius. It holds every vertex
// but need not be the smallest such sphere. No vertices give a sphere of radius 0.
BoundingSphere SphereAround(const std::vector<Vertex>& vertices) {
  if (vertices.empty()) return {};
  Vec3 low = vertices.front().position, high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  BoundingSphere sphere{(low + high) * 0.5f};
  for (const Vertex& vertex : vertices)
    sphere.radius = std::max(sphere.radius, glm::distance(sphere.centre, vertex.position));
  return sphere;
}

// The triangles' indices, by their bearing from the mesh's origin.
std::array<std::vector<std::uint32_t>, kSectors> SortedByBearing(const MeshData& data) {
  std::array<std::vector<std::uint32_t>, kSectors> sectors;
  // Steps by whole triangles, so the number of indices must be a multiple of three.
  for (auto corner = data.indices.begin(); corner != data.indices.end(); corner += 3) {
    const Vec3 place = data.vertices[*corner].position;
    // atan2 gives -0.5 to 0.5 turns, and the added turn keeps the number positive for the cast. A
    // corner at x = 1, z = 0 gives 1.25 * 16 = 20, which wraps to sector 4. The first corner
    // decides for the whole triangle, which may reach into the next sector.
    const float turns = std::atan2(place.x, place.z) / glm::two_pi<float>() + 1;
    std::vector<std::uint32_t>& sector = sectors[static_cast<std::size_t>(turns * kSectors) % kSectors];
    sector.insert(sector.end(), corner, corner + 3);
  }
  return sectors;
}

// Keeps one item from becoming two jobs that would work on the same original at once in
// MakeOrdered.
template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

// An attribute's place in this list is its location in the shaders, so the order must match
// theirs.
GpuMesh::GpuMesh()
    : geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                {3, GL_FLOAT, offsetof(Vertex, normal)},
                                {2, GL_FLOAT, offsetof(Vertex, uv)},
                                {4, GL_FLOAT, offsetof(Vertex, color)},
                                {2, GL_UNSIGNED_BYTE, offsetof(Vertex, bones)},
                                {1, GL_FLOAT, offsetof(Vertex, blend)}}) {}

void GpuMesh::Fill(const MeshData& data, GLenum usage) {
  bounds = SphereAround(data.vertices);
  // A mesh may be filled again, and sectors from the last time would point into the old indices.
  // They stay empty for a mesh that is drawn whole.
  sectors.clear();
  if (bounds.radius < kLeastRadiusForSectors || data.indices.size() < kFewestIndicesForSectors) {
    return geometry.Fill(data.vertices, data.indices, usage);
  }
  std::vector<std::uint32_t> indices;
  for (const std::vector<std::uint32_t>& sector : SortedByBearing(data)) {
    std::vector<Vertex> corners;
    for (const std::uint32_t index : sector) corners.push_back(data.vertices[index]);
    // Taken before the insertion, so the size so far is where this sector starts: after one of 900
    // indices, the next begins at 900. The bounds come from the sector's own corners and so cover
    // triangles that reach past its edge.
    sectors.push_back({indices.size(), sector.size(), SphereAround(corners)});
    indices.insert(indices.end(), sector.begin(), sector.end());
  }
  geometry.Fill(data.vertices, indices, usage);
}

void ArtCache::Order(const MeshRef& mesh) {
  if (mesh && !meshes_.contains(mesh.get())) AddOnce(ordered_meshes_, mesh);
}

void ArtCache::Order(const TextureRef& texture) {
  // An empty reference is never a key, so it falls through both branches. Marking a copy that
  // exists keeps MakeOrdered from dropping it.
  if (const auto found = textures_.find(texture.get()); found != textures_.end()) {
    found->second.ordered = true;
  } else if (texture) {
    AddOnce(ordered_textures_, texture);
  }
}

bool ArtCache::MakeOrdered() {
  const std::vector<MeshRef> meshes = std::exchange(ordered_meshes_, {});
  const std::vector<TextureRef> textures = std::exchange(ordered_textures_, {});
  // Large copies not ordered since BeginPicture go only when new textures need room, and before
  // those are uploaded.
  if (!textures.empty())
    std::erase_if(textures_, [](auto& entry) { return entry.second.large && !entry.second.ordered; });

  std::vector<gl::Levels> painted(textures.size());
  // Textures come first, then meshes: with three textures and two meshes, job 4 is the second
  // mesh. Each texture job writes only its own slot of `painted`. Nothing here may call OpenGL, as
  // the context is current only on the calling thread.
  InParallel(textures.size() + meshes.size(), [&](std::size_t job) {
    if (job < textures.size()) {
      painted[job] = gl::MakeLevels(textures[job]->image.Get(), true);
      textures[job]->image.Forget();
    } else {
      meshes[job - textures.size()]->Get();
    }
  });

  for (std::size_t i = 0; const TextureRef& texture : textures) {
    // Moving the levels out frees their pixels at the end of each turn, not all together after the
    // last.
    const gl::Levels levels = std::move(painted[i++]);
    const bool large = levels.front().pixels.size() >= kPixelsOfALargeTexture;
    textures_.emplace(texture.get(), TextureCopy{texture, gl::Upload(levels, texture->repeats), large});
  }
  for (const MeshRef& mesh : meshes) {
    meshes_.emplace(mesh.get(), MeshCopy{mesh}).first->second.mesh.Fill(mesh->Get(), GL_STATIC_DRAW);
    mesh->Forget();
  }
  return !textures.empty();
}

GLuint ArtCache::Get(const TextureRef& texture) {
  // Ordering also protects a copy that is already here, as MakeOrdered may drop large ones. An
  // empty reference is not ordered, and `at` then throws.
  Order(texture);
  MakeOrdered();
  return textures_.at(texture.get()).name;
}

void ArtCache::BeginPicture() {
  // This must come before any lookup in a picture: a new original may get the address of one that
  // is gone, and would be given its copy.
  const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
  std::erase_if(meshes_, orphaned);
  std::erase_if(textures_, orphaned);
  for (auto& [texture, copy] : textures_) copy.ordered = false;
}

}  // namespace wickora

#pragma once

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lazy.h"
#include "platform/math.h"

namespace wickora {

inline constexpr int kMaxBones = 24;

struct Vertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Vec2 uv{0};
  Color color = kWhite;
  // A skinned vertex follows two bones; `blend` is the second one's share.
  glm::u8vec2 bones{0};
  float blend = 0;
};

// Triangles. A triangle (a, b, c) faces the way cross(b - a, c - a) points.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// A shape for the GPU, built when first drawn.
using Mesh = Lazy<MeshData>;
using MeshRef = std::shared_ptr<const Mesh>;

inline MeshRef MakeMesh(std::function<MeshData()> build) { return std::make_shared<const Mesh>(std::move(build)); }

}  // namespace wickora

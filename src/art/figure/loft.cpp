#include "art/figure/loft.h"

#include <algorithm>
#include <cmath>

namespace wickora::figure {

float LoftAngle(float across, float crowding) {
  return 180 - 360 * (across + crowding * std::sin(glm::radians(360 * across)));
}

// An even number, so that the two halves still mirror each other.
int LoftMesh::SidesOf(const Loft& loft) const {
  switch (detail_) {
    case Detail::Fine:
      return loft.sides;
    case Detail::Middle:
      return std::max((loft.sides * 3 / 4 + 1) / 2 * 2, 4);
    case Detail::Coarse:
      break;
  }
  return std::max(loft.sides / 4 * 2, 4);
}

void LoftMesh::Add(const Loft& loft) {
  const int sides = SidesOf(loft);
  const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
  int rows = 0;
  for (std::size_t i = 0; i < loft.rings.size(); ++i) {
    if (detail_ == Detail::Coarse && i % 2 == 1 && i + 1 < loft.rings.size()) continue;
    AddRing(loft, loft.rings[i], sides);
    ++rows;
  }
  Stitch(first, rows, sides, loft.scale.x < 0);
  WeldNormals(first);
}

// Two loose vertices give every piece the bounds of the whole figure. A cap is then not culled when its wearer
// crouches, and all the pieces turn coarse at the same distance.
MeshData LoftMesh::Finish() {
  for (float height : {0.f, 1.9f}) mesh_.vertices.push_back({.position = kUp * height});
  return std::move(mesh_);
}

void LoftMesh::AddRing(const Loft& loft, const Ring& ring, int sides) {
  const auto squared = [&](float value) {
    return std::copysign(std::pow(std::abs(value), 1 - loft.squareness), value);
  };
  const float top = loft.rings.front().y, down = (top - ring.y) / (top - loft.rings.back().y);
  // Few sides cut the corners off an oval; this gives the bulk back.
  const float swell = detail_ == Detail::Coarse ? 1 + 0.5f / static_cast<float>(sides) : 1;
  for (int column = 0; column <= sides; ++column) {
    const float across = static_cast<float>(column) / static_cast<float>(sides),
                angle = LoftAngle(across, loft.crowding);
    const float x = column % (sides / 2) == 0 ? 0 : squared(std::sin(glm::radians(angle)));
    const float z = squared(std::cos(glm::radians(angle)));
    Vec3 point{ring.x + x * ring.width * swell, ring.y, ring.z + z * (z > 0 ? ring.front : ring.back) * swell};
    if (loft.sculpt) loft.sculpt(point, angle, ring.y);
    mesh_.vertices.push_back({.position = loft.frame.position + loft.frame.rotation * (point * loft.scale),
                              .normal = Vec3(0),
                              .uv = loft.uv.min + loft.uv.size() * Vec2(across, down),
                              .color = loft.color,
                              .bones = {ring.weights.first, ring.weights.second},
                              .blend = ring.weights.blend});
  }
}

void LoftMesh::Stitch(std::uint32_t first, int rows, int sides, bool mirrored) {
  const auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (mirrored) std::swap(b, c);
    std::vector<Vertex>& vertices = mesh_.vertices;
    const Vec3 area =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    if (area == Vec3(0)) return;
    for (std::uint32_t corner : {a, b, c}) {
      mesh_.indices.push_back(corner);
      vertices[corner].normal += area;
    }
  };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column < sides; ++column) {
      const std::uint32_t above = first + row * (sides + 1) + column, below = above + sides + 1;
      // The two halves mirror each other, so that a face is shaded evenly.
      if (column < sides / 2) {
        triangle(above, above + 1, below);
        triangle(above + 1, below + 1, below);
      } else {
        triangle(above, above + 1, below + 1);
        triangle(above, below + 1, below);
      }
    }
  }
}

// Vertices at one place, on the seam or at a closed end, share one normal.
void LoftMesh::WeldNormals(std::uint32_t first) {
  const std::vector<Vertex> apart(mesh_.vertices.begin() + first, mesh_.vertices.end());
  for (std::size_t i = first; i < mesh_.vertices.size(); ++i) {
    Vertex& vertex = mesh_.vertices[i];
    Vec3 sum{0};
    for (const Vertex& other : apart) {
      if (other.position == vertex.position) sum += other.normal;
    }
    vertex.normal = sum == Vec3(0) ? kUp : glm::normalize(sum);
  }
}

}  // namespace wickora::figure

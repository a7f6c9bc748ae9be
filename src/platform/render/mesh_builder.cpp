/*
 * Builds up one mesh from simple shapes. Every shape but the single triangle is reduced to a
 * Sheet, a grid of vertices that a callback supplies from a position between 0 and 1. All vertices
 * enter through Add, which applies the current pose, scale and colour, so SetColor and Place
 * affect only what is added after them.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace wickora {

MeshBuilder& MeshBuilder::SetColor(Color color) {
  color_ = color;
  return *this;
}

MeshBuilder& MeshBuilder::Place(Vec3 position, const Quat& rotation, Vec3 scale) {
  pose_ = {position, rotation};
  scale_ = scale;
  return *this;
}

std::uint32_t MeshBuilder::Add(Vertex vertex) {
  vertex.position = pose_.position + pose_.rotation * (vertex.position * scale_);
  // Dividing by the scale keeps a normal upright on a stretched surface: with scale (2, 1, 1), (1,
  // 1, 0) leans to (0.5, 1, 0) before it is normalised.
  vertex.normal = pose_.rotation * Normalized(vertex.normal / scale_);
  vertex.color *= color_;
  mesh_.vertices.push_back(vertex);
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  // Each corner gets a vertex of its own, so neighbouring triangles share no normals and their
  // edges stay hard.
  for (const Vec3& corner : {a, b, c}) mesh_.indices.push_back(Add({corner, normal}));
  return *this;
}

MeshBuilder& MeshBuilder::Quad(const std::array<Vec3, 4>& corners, Rect uv) {
  // Taken from the diagonals, the normal holds even if two neighbouring corners coincide; Sheet
  // then leaves out the empty half. Corners 0 and 1 form the first row, 3 and 2 the last.
  const Vec3 normal = glm::normalize(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
  return Sheet(1, 1, [&](Vec2 at) {
    return Vertex{Lerp(Lerp(corners[0], corners[1], at.x), Lerp(corners[3], corners[2], at.x), at.y), normal,
                  uv.min + uv.size() * at};
  });
}

MeshBuilder& MeshBuilder::Card(Vec3 centre, Vec2 size, Rect uv) {
  const Vec3 right = kRight * size.x * 0.5f, up = kUp * size.y * 0.5f;
  return Quad({centre - right + up, centre + right + up, centre + right - up, centre - right - up}, uv);
}

MeshBuilder& MeshBuilder::Tile(Vec3 centre, Vec2 size, Rect uv) {
  const Vec3 right = kRight * size.x * 0.5f, ahead = kForward * size.y * 0.5f;
  return Quad({centre - right + ahead, centre + right + ahead, centre + right - ahead, centre - right - ahead}, uv);
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
  for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // For the top and bottom faces kUp would be parallel to the normal, and the cross product
    // would vanish.
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    const Vec3 right = glm::cross(normal, up);
    const auto corner = [&](float x, float y) { return centre + (normal + right * x + up * y) * size * 0.5f; };
    Quad({corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)});
  }
  return *this;
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, float radius, int sides) {
  // Rows run from pole to pole and columns once around. The first and last columns lie in the same
  // place but keep separate vertices, so the texture can run from 0 to 1 without a jump.
  return Sheet(sides, std::max(2, sides / 2), [&](Vec2 at) {
    const Vec3 normal = FromEuler({at.y * 180 - 90, -at.x * 360, 0}) * kForward;
    return Vertex{centre + normal * radius, normal, at};
  });
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides) {
  const float length = glm::distance(from, to);
  // The two ends must differ, as the direction is divided by their distance.
  const Quat turn(kUp, (to - from) / length);
  // The rod is built in a builder of its own so that Place here does not disturb this one's pose.
  // Adding its vertices again then applies this builder's pose and colour on top, and the indices
  // are shifted past the vertices already present.
  const MeshData rod =
      MeshBuilder()
          .Place(from, turn)
          .Lathe({{0, 0}, {radius, 0}, {radius, 0}, {radius, length}, {radius, length}, {0, length}}, sides)
          .Finish();
  const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (const Vertex& vertex : rod.vertices) Add(vertex);
  for (const std::uint32_t index : rod.indices) mesh_.indices.push_back(first + index);
  return *this;
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& outline, int sides) {
  const int last = static_cast<int>(outline.size()) - 1;
  const auto point = [&](int index) { return outline[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
  return Sheet(sides, last, [&](Vec2 at) {
    // Rows go from the outline's last point to its first: with 6 points, 0.2 gives index 4.
    // Rounding undoes the division made in Sheet.
    const int index = static_cast<int>(std::lround((1 - at.y) * static_cast<float>(last)));
    // A point's normal comes from its neighbours, so doubling a point makes a hard edge. In Rod,
    // point 1 sees a slope of (radius, 0) and faces down the axis, while its twin, point 2, sees
    // (0, length) and faces outward. An outline must rise along its outer side for the normals to
    // point out.
    const Vec2 slope = point(index + 1) - point(index - 1);
    const Vec3 outward = FromYaw(-at.x * 360) * kForward;
    return Vertex{outward * point(index).x + kUp * point(index).y, glm::normalize(outward * slope.y - kUp * slope.x),
                  at};
  });
}

MeshBuilder& MeshBuilder::Sheet(int columns, int rows, const std::function<Vertex(Vec2)>& vertex_at) {
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  // Where a sheet is pinched, as at a pole or a crease, its cells have no area.
  const auto add_triangle = [this](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Measured on placed vertices, so the scale counts towards the limit.
    const auto apart = [this](std::uint32_t i, std::uint32_t j) {
      return glm::distance(mesh_.vertices[i].position, mesh_.vertices[j].position) > 1e-5f;
    };
    if (apart(a, b) && apart(b, c) && apart(c, a)) mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  };
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const std::uint32_t corner = Add(vertex_at(Vec2(column, row) / Vec2(columns, rows)));
      // A cell is closed by its last corner, once the three others exist, so the first row and
      // column only add vertices.
      if (row == 0 || column == 0) continue;
      add_triangle(corner - stride - 1, corner - stride, corner);
      add_triangle(corner - stride - 1, corner, corner - 1);
    }
  }
  return *this;
}

}  // namespace wickora

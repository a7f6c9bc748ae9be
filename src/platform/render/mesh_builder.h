#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/mesh.h"

namespace wickora {

// Gathers simple shapes into one mesh. Each takes the colour and the placement that were last set.
// Corners are given clockwise as seen from the side that shows.
class MeshBuilder {
 public:
  MeshBuilder& SetColor(Color color);
  MeshBuilder& Place(Vec3 position, const Quat& rotation = kNoRotation, Vec3 scale = Vec3(1));

  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
  // From the corner that takes the texture's top left.
  MeshBuilder& Quad(const std::array<Vec3, 4>& corners, Rect uv = {{0, 0}, {1, 1}});
  // Upright and facing -z, so that a camera looking along +z reads it.
  MeshBuilder& Card(Vec3 centre, Vec2 size, Rect uv = {{0, 0}, {1, 1}});
  // Level and facing up, with the texture's top toward +z.
  MeshBuilder& Tile(Vec3 centre, Vec2 size, Rect uv = {{0, 0}, {1, 1}});
  MeshBuilder& Box(Vec3 centre, Vec3 size);
  MeshBuilder& Sphere(Vec3 centre, float radius, int sides = 16);
  // A closed round bar; three or four sides make a strut.
  MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
  // An outline of (radius, height) points, from the bottom up, turned about the y axis. A repeated point is a crease.
  MeshBuilder& Lathe(const std::vector<Vec2>& outline, int sides = 16);
  // A sheet of `columns` by `rows` cells whose vertices come from (0..1 rightward, 0..1 downward).
  MeshBuilder& Sheet(int columns, int rows, const std::function<Vertex(Vec2)>& vertex_at);

  // Hands the mesh over; the builder is empty afterwards.
  MeshData Finish() { return std::exchange(mesh_, {}); }

 private:
  std::uint32_t Add(Vertex vertex);

  MeshData mesh_;
  Color color_ = kWhite;
  Pose pose_;
  Vec3 scale_{1};
};

}  // namespace wickora

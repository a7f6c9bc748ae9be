#pragma once

#include <functional>
#include <vector>

#include "platform/render/mesh.h"

namespace wickora::figure {

// The bones a vertex follows; `blend` is the second one's share.
struct Weights {
  int first = 0;
  int second = first;
  float blend = 0;
};

// An oval cross-section at height `y`, reaching `width` to each side, `front` toward +z and `back` toward -z.
struct Ring {
  float y, width, front, back;
  Weights weights;
  float x = 0, z = 0;
};

// A smooth skin stretched over rings. Its texture runs down the rings, and round from the back by way of +x.
struct Loft {
  Pose frame{};
  std::vector<Ring> rings;  // from the top down
  int sides = 8;
  Rect uv{};
  Color color = kWhite;
  float squareness = 0;  // 0 oval, toward 1 boxy
  float crowding = 0;    // draws the columns together at the front
  Vec3 scale{1};         // a negative x mirrors it
  // Moves a point, given its angle from the front in degrees and its ring's height.
  std::function<void(Vec3& point, float angle, float y)> sculpt{};
};

// The angle from the front, -180 to 180, of a place 0 to 1 across a loft's texture.
float LoftAngle(float across, float crowding);

enum class Detail { Fine, Middle, Coarse };

// Gathers lofts into one skinned mesh. A middle one has about three quarters of the sides; a coarse one has about half
// the sides, every other ring and none of the smallest pieces.
class LoftMesh {
 public:
  explicit LoftMesh(Detail detail) : detail_(detail) {}

  // Whether the smallest pieces are worth their triangles.
  bool fine() const { return detail_ != Detail::Coarse; }
  void Add(const Loft& loft);
  MeshData Finish();

 private:
  int SidesOf(const Loft& loft) const;
  void AddRing(const Loft& loft, const Ring& ring, int sides);
  void Stitch(std::uint32_t first, int rows, int sides, bool mirrored);
  void WeldNormals(std::uint32_t first);

  Detail detail_;
  MeshData mesh_;
};

}  // namespace wickora::figure

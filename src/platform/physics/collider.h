#pragma once

#include <optional>
#include <variant>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

// Shapes are in their object's space and grow with its scale.
struct BoxShape {
  Vec3 size{1};
  Vec3 centre{0};
};
// Upright; `height` is from tip to tip. A sphere is a capsule no taller than it is wide.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 0;
  Vec3 centre{0};
};
// Level and endless, at its object's height.
struct GroundShape {};
// The inside of an upright drum with a lid, standing on its object.
struct EnclosureShape {
  float radius = 1;
  float height = 1;
};
using Shape = std::variant<BoxShape, CapsuleShape, GroundShape, EnclosureShape>;

// What a component hears in OnContact and OnTrigger.
struct Contact {
  Object& other;
  Vec3 point;
  Vec3 normal;  // Out of the collider, toward the body.
};

// Something that bodies bounce off while it is live, or pass through and report if it is a trigger.
class Collider final : public Component {
 public:
  struct Hit {
    float fraction;  // Of the way from the sweep's start to its end.
    Vec3 normal;
  };

  explicit Collider(Shape shape, bool is_trigger = false) : shape(shape), is_trigger(is_trigger) {}

  // Where a sphere moving in a straight line first runs into this shape.
  std::optional<Hit> Sweep(Vec3 from, Vec3 to, float radius) const;
  bool Overlaps(Vec3 centre, float radius) const;

  Shape shape;
  bool is_trigger;
};

struct RayHit {
  Object& object;
  Vec3 point;
  Vec3 normal;
  float distance;
};

// The nearest live collider along a ray, among the objects whose layer's bit is set.
std::optional<RayHit> CastRay(Scene& scene, Vec3 origin, Vec3 direction, float range, std::uint32_t layers = ~0u);

}  // namespace wickora

/*
 * Answers where a moving sphere first meets a collider's shape, whether a sphere overlaps it, and
 * which collider a ray meets first. Collider::Sweep and Collider::Overlaps visit the shape variant
 * and choose an overload for it. Boxes and capsules become a Solid, which Bullet sweeps, while
 * ground and drum are solved by hand with Crossing. CastRay sweeps a very thin sphere against the
 * scene's live colliders and keeps the nearest hit. Fractions run from 0 at the path's start to 1
 * at its end.
 */
#include "platform/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "platform/scene/scene.h"

namespace wickora {
namespace {

using Hit = Collider::Hit;

struct Path {
  Vec3 from;
  Vec3 to;
  float radius;
};

// A box or capsule in the world: a core box, which may be flat or a line, padded all round.
struct Solid {
  Pose pose;
  Vec3 half_core;
  float padding;

  // Measures to the padded surface. Inside the core the length is 0, so the result is -padding (0
  // for a box) and not the true depth; only its comparison with a radius matters here.
  float DistanceTo(Vec3 point) const {
    // The rotation is a unit quaternion, so its conjugate is its inverse and brings the point into
    // the solid's own axes.
    const Vec3 local = glm::conjugate(pose.rotation) * (point - pose.position);
    return glm::length(glm::max(glm::abs(local) - half_core, 0.0f)) - padding;
  }
};

Solid SolidOf(const BoxShape& box, const Object& object) {
  return {{object.ToWorld(box.centre), object.rotation()}, glm::abs(object.scale()) * box.size / 2.0f, 0};
}

// The larger of the x and z scales keeps the cross-section round. Radius 0.5 and height 2 at scale
// 1 give a half line of 1 - 0.5 = 0.5, so the tips are 2 apart. When the height is no more than
// the width, the line shrinks to a point and leaves a sphere.
Solid SolidOf(const CapsuleShape& capsule, const Object& object) {
  const Vec3 scale = glm::abs(object.scale());
  const float radius = capsule.radius * std::max(scale.x, scale.z);
  const float half_line = std::max(capsule.height * scale.y / 2 - radius, 0.0f);
  return {{object.ToWorld(capsule.centre), object.rotation()}, {0, half_line, 0}, radius};
}

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

std::optional<Hit> SweepAgainst(const btCollisionShape& shape, const Pose& pose, const Path& path) {
  const Quat& turn = pose.rotation;
  const btTransform place(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
  const btTransform from(btQuaternion::getIdentity(), ToBullet(path.from));
  const btTransform to(btQuaternion::getIdentity(), ToBullet(path.to));
  const btSphereShape sphere(path.radius);
  // This object only stands in for a target in Bullet's interface; the shape and its placement are
  // passed beside it.
  btCollisionObject target;
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, &shape, place, result, 0);
  if (!result.hasHit()) return std::nullopt;
  const btVector3& normal = result.m_hitNormalWorld;
  return Hit{result.m_closestHitFraction, Normalized({normal.x(), normal.y(), normal.z()})};
}

std::optional<Hit> SweepAgainst(const Solid& solid, const Path& path) {
  // A sphere cannot touch what is farther off than its whole path plus its radius, so this spares
  // Bullet the sweep.
  if (solid.DistanceTo(path.from) > glm::distance(path.from, path.to) + path.radius) return std::nullopt;
  // Bullet counts a capsule's height between the centres of its caps, hence twice the half line
  // and not the height from tip to tip.
  if (solid.padding > 0) return SweepAgainst(btCapsuleShape(solid.padding, solid.half_core.y * 2), solid.pose, path);
  btBoxShape box(ToBullet(solid.half_core));
  box.setMargin(0.001f);
  return SweepAgainst(box, solid.pose, path);
}

// A surface that the sphere is `before` clear of at the start and `after` clear of at the end.
std::optional<Hit> Crossing(float before, float after, Vec3 normal) {
  // Ending clear, or not getting any closer, is no hit. From 3 clear to -1 the surface is met at 3
  // / (3 + 1) = 0.75. A sphere that starts inside and sinks deeper, say from -1 to -2, would get
  // -1, which is clamped to a hit at 0. The second test also keeps the divisor above zero.
  if (after >= 0 || after >= before) return std::nullopt;
  return Hit{Clamp01(before / (before - after)), normal};
}

// Positive inside the drum, measured level from its axis; negative beyond the wall.
float WallClearance(const EnclosureShape& drum, Vec3 offset) { return drum.radius - std::hypot(offset.x, offset.z); }

// Takes boxes and capsules; the plain overloads below win for the ground and the drum.
template <class Convex>
std::optional<Hit> SweepShape(const Convex& shape, const Object& object, const Path& path) {
  return SweepAgainst(SolidOf(shape, object), path);
}

std::optional<Hit> SweepShape(const GroundShape&, const Object& object, const Path& path) {
  // Raising the ground by the sphere's radius lets its centre be treated as a point.
  const float level = object.position().y + path.radius;
  return Crossing(path.from.y - level, path.to.y - level, kUp);
}

std::optional<Hit> SweepShape(const EnclosureShape& drum, const Object& object, const Path& path) {
  const Vec3 from = path.from - object.position(), to = path.to - object.position();
  const auto wall = Crossing(WallClearance(drum, from) - path.radius, WallClearance(drum, to) - path.radius,
                             Normalized({-to.x, 0, -to.z}));
  const auto lid = Crossing(drum.height - path.radius - from.y, drum.height - path.radius - to.y, -kUp);
  // The earlier of the two hits counts, and the lid wins a tie. Without a lid hit the answer is
  // the wall's, which may be empty too.
  return !lid || (wall && wall->fraction < lid->fraction) ? wall : lid;
}

template <class Convex>
float Clearance(const Convex& shape, const Object& object, Vec3 point) {
  return SolidOf(shape, object).DistanceTo(point);
}

float Clearance(const GroundShape&, const Object& object, Vec3 point) { return point.y - object.position().y; }

float Clearance(const EnclosureShape& drum, const Object& object, Vec3 point) {
  const Vec3 offset = point - object.position();
  return std::min(WallClearance(drum, offset), drum.height - offset.y);
}

}  // namespace

std::optional<Hit> Collider::Sweep(Vec3 from, Vec3 to, float radius) const {
  const auto hit = std::visit([&](const auto& each) { return SweepShape(each, object(), {from, to, radius}); }, shape);
  // Drops hits on surfaces that the motion does not head into, so a sphere that already touches
  // one can leave it. A path of no length gives a dot product of 0 and so never hits.
  return hit && glm::dot(hit->normal, to - from) < 0 ? hit : std::nullopt;
}

bool Collider::Overlaps(Vec3 centre, float radius) const {
  // Just touching counts as overlapping.
  return std::visit([&](const auto& each) { return Clearance(each, object(), centre); }, shape) <= radius;
}

std::optional<RayHit> CastRay(Scene& scene, Vec3 origin, Vec3 direction, float range, std::uint32_t layers) {
  constexpr float kRayRadius = 0.001f;
  const Vec3 reach = Normalized(direction) * range;
  std::optional<RayHit> nearest;
  scene.ForEach<Collider>([&](Collider& collider) {
    // The shift binds before the `&`: a collider on layer 3 is seen when bit 3 of `layers` is set.
    // Triggers are not left out.
    if (!collider.live() || (layers >> collider.object().layer & 1) == 0) return;
    const auto hit = collider.Sweep(origin, origin + reach, kRayRadius);
    if (!hit || (nearest && nearest->distance <= hit->fraction * range)) return;
    // RayHit holds a reference and so cannot be assigned; emplace builds a new one in place of the
    // old.
    nearest.emplace(RayHit{collider.object(), origin + reach * hit->fraction, hit->normal, hit->fraction * range});
  });
  return nearest;
}

}  // namespace wickora

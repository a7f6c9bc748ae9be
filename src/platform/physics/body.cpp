/*
 * Moves a ball through one physics step at a time: forces, gravity and drag change its velocity,
 * then it travels from impact to impact, and last it looks for triggers between where the step
 * began and ended. Solid contacts and triggers share two lists, of this step and the last, by
 * which a new touch is told from a lasting one; only new ones are reported.
 */
#include "platform/physics/body.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace wickora {
namespace {

// A weaker rebound than this, in units per second, ends the bouncing.
constexpr float kRestingSpeed = 0.5f;
// Whatever time is left after the last of these impacts is dropped, so a ball caught in a corner
// cannot hold up the step.
constexpr int kMostImpactsInAStep = 4;

}  // namespace

void Body::SetVelocity(Vec3 velocity) {
  if (!kinematic_) velocity_ = velocity;
}

void Body::AddLocalImpulse(Vec3 impulse) { AddImpulse(object().rotation() * impulse); }

void Body::AddLocalForce(Vec3 force) { AddForce(object().rotation() * force); }

void Body::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (kinematic) velocity_ = force_ = Vec3(0);
}

void Body::Simulate(float seconds) {
  // Taken before the check, so that forces added to a body that is not moving freely do not pile
  // up.
  const Vec3 force = std::exchange(force_, Vec3(0));
  if (!moving_freely()) return;
  velocity_ += (force / mass - kUp * (uses_gravity ? kGravity : 0)) * seconds;
  velocity_ *= Clamp01(1 - drag * seconds);
  touched_last_step_.swap(touched_);
  touched_.clear();
  step_start_ = object().position();
  Travel(seconds);
  step_end_ = object().position();
  if (makes_contacts && moving_freely()) CrossTriggers(step_start_, step_end_);
}

void Body::Interpolate(float share_of_step_elapsed) {
  // An object that has been moved since the step is drawn where it now is, not slid there from the
  // old place.
  const bool where_physics_left_it = moving_freely() && object().position() == step_end_;
  object().SetDrawOffset(where_physics_left_it ? (step_start_ - step_end_) * (1 - share_of_step_elapsed) : Vec3(0));
}

void Body::Travel(float seconds) {
  for (int i = 0; i < kMostImpactsInAStep && moving_freely(); ++i) {
    const Vec3 from = object().position(), to = from + velocity_ * seconds;
    const auto [collider, hit] = FirstImpact(from, to);
    object().SetPosition(Lerp(from, to, hit.fraction));
    if (!collider) return;
    // Asked before the collider joins `touched_`, or every contact would seem a lasting one.
    const bool lasting = WasTouching(*collider);
    touched_.emplace_back(collider);
    Bounce(hit.normal, lasting, seconds);
    // A hit a quarter of the way through 0.02 seconds leaves 0.015 for the next leg.
    seconds *= 1 - hit.fraction;
    // Comes last, as a hook may change the body; the loop then reads its state afresh.
    if (!lasting) Report(*collider, hit.normal, &Component::OnContact);
  }
}

Body::Impact Body::FirstImpact(Vec3 from, Vec3 to) const {
  Impact first;
  if (!makes_contacts || is_trigger || from == to) return first;
  scene().ForEach<Collider>([&](Collider& collider) {
    if (!collider.live() || collider.is_trigger) return;
    const auto hit = collider.Sweep(from, to, radius);
    // The search starts from a fraction of 1, so a hit at the very end of the path does not count.
    if (hit && hit->fraction < first.hit.fraction) first = {&collider, *hit};
  });
  return first;
}

void Body::Bounce(Vec3 normal, bool lasting, float seconds) {
  // Positive when the ball moves into the surface. With the default definition, a new hit on level
  // ground at (3, -4, 0) has an approach of 4 and leaves at (2.76, 2.2, 0).
  const float approach = -glm::dot(velocity_, normal);
  const Vec3 along = velocity_ + normal * approach;
  const float rebound = approach * bounciness;
  velocity_ = lasting ? MoveTowards(along, Vec3(0), rolling_resistance * seconds) : along * (1 - grip);
  if (rebound > kRestingSpeed) velocity_ += normal * rebound;
}

void Body::CrossTriggers(Vec3 from, Vec3 to) {
  scene().ForEach<Collider>([&](Collider& collider) {
    if (!collider.live() || !(collider.is_trigger || is_trigger)) return;
    // The sweep catches a trigger that a fast ball has passed right through within the step.
    if (!collider.Overlaps(to, radius) && (from == to || !collider.Sweep(from, to, radius))) return;
    const bool lasting = WasTouching(collider);
    touched_.emplace_back(collider);
    if (!lasting) Report(collider, Normalized(from - to), &Component::OnTrigger);
  });
}

bool Body::WasTouching(const Collider& collider) const {
  const auto is_it = [&](const Ref<Collider>& each) { return each.get() == &collider; };
  return std::ranges::any_of(touched_last_step_, is_it) || std::ranges::any_of(touched_, is_it);
}

void Body::Report(Collider& collider, Vec3 normal, void (Component::*hook)(const Contact&)) {
  const Vec3 point = object().position() - normal * radius;
  object().Notify([&](Component& component) { (component.*hook)({collider.object(), point, normal}); });
  collider.object().Notify([&](Component& component) { (component.*hook)({object(), point, normal}); });
}

}  // namespace wickora

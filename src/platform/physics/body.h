#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace wickora {

inline constexpr float kGravity = 9.81f;

struct BodyDefinition {
  float radius = 0.07f;  // In world units, whatever its object's scale.
  float mass = 1;
  float drag = 0;  // The share of its speed lost each second.
  float bounciness = 0.55f;
  float grip = 0.08f;               // The share of its speed along a surface lost in each bounce.
  float rolling_resistance = 3.0f;  // Units per second squared.
  bool uses_gravity = true;
  bool makes_contacts = true;  // Otherwise it passes through everything unnoticed.
  bool is_trigger = false;     // It passes through everything, and reports what it enters with OnTrigger.
};

// A ball: a sphere that flies, bounces and rolls, and never tumbles. Bodies pass through one another.
class Body final : public Component, public BodyDefinition {
 public:
  explicit Body(const BodyDefinition& definition = {}) : BodyDefinition(definition) {}

  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);

  // An impulse changes the velocity at once; a force acts during the next physics step.
  void AddImpulse(Vec3 impulse) { SetVelocity(velocity_ + impulse / mass); }
  void AddForce(Vec3 force) { force_ += force; }
  void AddLocalImpulse(Vec3 impulse);
  void AddLocalForce(Vec3 force);

  // A kinematic body moves only when placed, and makes no contacts. Going kinematic zeroes the velocity.
  bool kinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  // Called by the frame: one physics step, and the picture's place between the last two.
  void Simulate(float seconds);
  void Interpolate(float share_of_step_elapsed);

 private:
  struct Impact {
    Collider* collider = nullptr;
    Collider::Hit hit{1, kUp};
  };

  bool moving_freely() const { return live() && !kinematic_; }
  void Travel(float seconds);
  Impact FirstImpact(Vec3 from, Vec3 to) const;
  void Bounce(Vec3 normal, bool lasting, float seconds);
  void CrossTriggers(Vec3 from, Vec3 to);
  bool WasTouching(const Collider& collider) const;
  void Report(Collider& collider, Vec3 normal, void (Component::*hook)(const Contact&));

  Vec3 velocity_{0};
  Vec3 force_{0};
  Vec3 step_start_{0};
  Vec3 step_end_{0};
  bool kinematic_ = false;
  std::vector<Ref<Collider>> touched_last_step_;
  std::vector<Ref<Collider>> touched_;
};

}  // namespace wickora

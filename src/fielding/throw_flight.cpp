/*
 * Plans a throw's speed and duration once, in the constructor, then moves the ball a step for each
 * Advance until the time is up.
 */
#include "fielding/throw_flight.h"

#include <cmath>

#include "platform/scene/object.h"

namespace wickora {

namespace {

constexpr float kThrowGravity = 9.8f;

}  // namespace

ThrowFlight::ThrowFlight(Object& ball, Vec3 target, const ThrowArc& arc)
    : aim_(LookRotation(target - ball.position())) {
  ball.SetParent(nullptr);
  const float distance = glm::distance(ball.position(), target);
  const float elevation = glm::radians(arc.elevation);
  // The range formula for level ground. For 20 units at 35 degrees and 6.8 the speed is about 12,
  // and the duration about 2 seconds.
  const float speed = std::sqrt(distance * arc.range_gravity / std::sin(2 * elevation));
  const float level_speed = speed * std::cos(elevation);
  forward_speed_ = level_speed * arc.pace;
  upward_speed_ = speed * std::sin(elevation);
  // Zero distance would divide zero by zero; the flight is over at once instead.
  duration_ = distance > 0 ? distance / level_speed : 0;
}

bool ThrowFlight::Advance(Object& ball, float seconds) {
  if (elapsed_ >= duration_) return false;
  ball.Move(aim_ * Vec3(0, upward_speed_ - kThrowGravity * elapsed_, forward_speed_) * seconds);
  elapsed_ += seconds;
  return true;
}

}  // namespace wickora

/*
 * Builds rotations, angles and directions and takes them apart, in degrees outside and in radians
 * where glm and the standard library need them. FromEuler and ToEuler share one order of turns, so
 * a change to one needs the same in the other.
 */
#include "platform/math.h"

#include <cmath>

namespace wickora {
namespace {

constexpr float kTiny = 1e-6f;

float NormalDegrees(float radians) {
  // Rounding noise around zero must not read back as 359.99997.
  const float degrees = glm::degrees(radians);
  if (std::abs(degrees) < 1e-4f) return 0;
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Quat Slerp(const Quat& from, const Quat& to, float factor) {
  return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

// The remainder is taken to the nearest multiple of 360: from 350 to 10 is -340, which becomes 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

float LerpAngle(float from, float to, float factor) { return from + DeltaAngle(from, to) * Clamp01(factor); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance) {
  const float distance = glm::distance(from, to);
  // The test for zero keeps a negative max_distance from dividing by a distance of zero.
  return distance <= max_distance || distance == 0 ? to : from + (to - from) * (max_distance / distance);
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  // The length of forward's level part is never negative, which keeps the pitch within 90 degrees
  // of level.
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = NormalDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
  if (level < 1e-4f) return {pitch, NormalDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, NormalDegrees(std::atan2(forward.x, forward.z)), NormalDegrees(std::atan2(right.y, up.y))};
}

Quat FromYaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kNoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // Here `up` is zero or runs along forward, so +z stands in for it, or +y where forward is itself
  // close to the z axis.
  if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? kForward : kUp, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace wickora

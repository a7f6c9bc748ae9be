#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

// Space is left-handed with y up: +x is right and +z is forward. Angles are in degrees.
namespace wickora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Red, green, blue and opacity from 0 to 1, as they appear on the screen.
using Color = glm::vec4;

constexpr Color Rgb(std::uint32_t hex, float opacity = 1) {
  return {static_cast<float>(hex >> 16 & 0xff) / 255, static_cast<float>(hex >> 8 & 0xff) / 255,
          static_cast<float>(hex & 0xff) / 255, opacity};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
};

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// Interpolation factors clamp to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float factor) {
  return from + (to - from) * Clamp01(factor);
}
Quat Slerp(const Quat& from, const Quat& to, float factor);

// Along the shorter way round.
float LerpAngle(float from, float to, float factor);

// The shortest turn from one angle to another, -180 to 180.
float DeltaAngle(float from, float to);

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

// (pitch, yaw, roll), applied roll first, then pitch, then yaw.
Quat FromEuler(Vec3 degrees);

// Normal form: every angle in [0, 360), the pitch within 90 of level.
Vec3 ToEuler(const Quat& rotation);

Quat FromYaw(float degrees);

// The compass angle of a direction: 0 along +z, 90 along +x.
float YawOf(Vec3 direction);

// The rotation whose forward axis points along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// The same rotation seen in a mirror that flips x.
inline Quat MirroredInX(const Quat& rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }

}  // namespace wickora

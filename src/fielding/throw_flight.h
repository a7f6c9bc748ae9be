#pragma once

#include "platform/math.h"

namespace wickora {

class Object;

// The shape of a throw. It is launched as if to carry under `range_gravity`, then falls under the real one while it
// covers the ground `pace` times as fast: a flat, hard throw has a low range gravity and a high pace.
struct ThrowArc {
  float elevation;  // Degrees.
  float range_gravity = 9.8f;
  float pace = 1;
};

inline constexpr ThrowArc kFlatThrow{.elevation = 25, .range_gravity = 4.5f, .pace = 2.3f};
inline constexpr ThrowArc kLob{.elevation = 45};

// Carries a thrown ball along its arc, outside the physics: `while (flight.Advance(ball, frame_time())) ...`.
class ThrowFlight {
 public:
  // Frees the ball from the hand and aims it.
  ThrowFlight(Object& ball, Vec3 target, const ThrowArc& arc);

  // Moves the ball on. False, with no move, once the flight's time is up.
  bool Advance(Object& ball, float seconds);

 private:
  Quat aim_;
  float forward_speed_;
  float upward_speed_;
  float duration_;
  float elapsed_ = 0;
};

}  // namespace wickora

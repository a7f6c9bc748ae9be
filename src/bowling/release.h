#pragma once

#include <array>
#include <string_view>

#include "core/words.h"
#include "platform/scene/scene.h"

// How every bowler takes his mark and lets go of the ball.
namespace wickora {

class BallScript;

// Where bowlers start and release. The release points keep their orientation from one ball to the next.
struct BowlingEnd {
  struct Marks {
    Vec3 pace, spin;
  };

  std::array<Ref<Object>, 2> BallThrowSpots_;  // Right arm, left arm.
  Marks StaringPoint_;
  Marks StaringPointLeft_;

  Object& ReleasePoint(BowlerTypes_ kind) const { return *BallThrowSpots_[IsLeftArm(kind)]; }
  // Where his run-up starts.
  Vec3 Mark(BowlerTypes_ kind) const;
  // Stands the bowler at the start of his run-up, facing the batsman.
  void TakeMark(Object& bowler, BowlerTypes_ kind) const;
};

std::string_view RunUpTrigger(BowlerTypes_ kind);

// Launches a new ball from the release point: one impulse toward the spot, and one along the point's up axis that
// gives the slower balls their loop.
BallScript& ReleaseBall(const Template& ball, const Object& release_point, Vec3 spot, float speed_factor);

}  // namespace wickora

#pragma once

#include <optional>
#include <span>

#include "batting/band.h"
#include "core/words.h"

namespace wickora {

// In practice the direction of a swipe chooses the stroke. Angles are degrees from the screen's right toward its top.
struct StrokeSector {
  // From 0 up to 360.
  Band angles;
  ShotName stroke;
  const char* caption;

  // The swipe that plays it most surely.
  float middle_angle() const { return (angles.low + angles.high) / 2; }
};

// In the order of the drill's lists.
std::span<const StrokeSector> StrokeSectors(bool lofted);

// The place in that list of a swipe from -180 to 180 degrees; none from -1 up to 0.
std::optional<int> SectorOf(float angle, bool lofted);

}  // namespace wickora

#pragma once

#include "core/words.h"
#include "platform/math.h"

namespace wickora {

class Random;

// Where a ball pitches, as the batsman sees it.
struct PitchingSpot {
  // The world z: larger is fuller.
  float length;
  // Across the pitch; positive is his leg side.
  float line;
};

// The stroke that the player gets for pointing to the off side (a positive direction) or the leg side.
ShotName PlayerStroke(PitchingSpot spot, float direction, bool same_hands, Random& random);

// Which launch point a stroke sends the ball from, and how that point is turned.
struct Launch {
  int point;
  Vec3 local_euler;
};
Launch DrawLaunch(int direction_index, bool lofted, Random& random);

}  // namespace wickora

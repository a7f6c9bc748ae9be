#pragma once

#include <optional>

#include "batting/timing.h"

namespace wickora {

class Animator;
class BallScript;
class TimingBar;

struct StrokeTiming {
  // The bat will meet the ball, if that is within reach.
  bool in_time = false;
  // What the stroke's distance amounts to; none out of time, and in the timing table's gap.
  std::optional<TimingBand> band;
};

// Times a player's stroke by how far off the ball is: moves the bar's marker and paces the stroke to meet the ball.
StrokeTiming TimeStroke(const BallScript& ball, float distance, TimingBar& bar, Animator& batsman);

}  // namespace wickora

#pragma once

#include <optional>

#include "presentation/commentator.h"

namespace wickora {

// A passing ball as a right-hander sees it; each measure changes sign for a left-hander.
struct WideMeasures {
  float DistanceX_;             // Bat minus ball, across the pitch.
  float DistanceXFromWickets_;  // Ball minus stumps, across the pitch.
  float DistanceZForWide_;      // Ball minus stumps, along it.
};

// A wide is judged in a window one unit deep at the stumps. Down the leg side it must also be beyond the bat.
constexpr std::optional<WideSide> JudgeWide(const WideMeasures& ball) {
  if (ball.DistanceZForWide_ <= 0 || ball.DistanceZForWide_ >= 1) return std::nullopt;
  if (ball.DistanceX_ < -1 && ball.DistanceXFromWickets_ > 0.3f) return WideSide::LegStump;
  if (ball.DistanceXFromWickets_ < -1.5f) return WideSide::OffStump;
  return std::nullopt;
}

}  // namespace wickora

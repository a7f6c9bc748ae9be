#pragma once

#include <optional>
#include <string_view>

#include "core/words.h"

namespace wickora {

class Random;

// What a stroke begun with the ball at some distance from the batsman amounts to.
struct TimingBand {
  TimingGrade grade;
  // A match is kinder than practice: most bands count as perfect there.
  TimingGrade match_grade;
  std::string_view words;
  float marker_y;
  // Slows an early stroke and hurries a late one, so that the bat meets the ball.
  float stroke_speed;
};

// The ends of the timing bar, where a stroke outside the hitting window puts the marker.
inline constexpr float kMarkerTooEarly = -140;
inline constexpr float kMarkerTooLate = 140;

inline constexpr float kHittingWindowNear = 2;
inline constexpr float kHittingWindowFar = 11;

constexpr bool InHittingWindow(float distance) {
  return distance >= kHittingWindowNear && distance <= kHittingWindowFar;
}

// None outside the hitting window, nor from 5 up to 6, where the previous grade stands.
std::optional<TimingBand> TimingBandAt(float distance);

// The impulse that a stroke of this grade gives the ball.
float DrawForce(TimingGrade grade, Random& random);

}  // namespace wickora

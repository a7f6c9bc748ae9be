#pragma once

#include <limits>

namespace wickora {

// A stretch of values with exact ends, written as it is read: `Above(4).To(6)` is 4 < value <= 6.
struct Band {
  float low = -std::numeric_limits<float>::infinity();
  float high = std::numeric_limits<float>::infinity();
  bool holds_low = true;
  bool holds_high = true;

  constexpr Band To(float end) const { return {low, end, holds_low, true}; }
  constexpr Band Below(float end) const { return {low, end, holds_low, false}; }

  constexpr bool Holds(float value) const {
    return (holds_low ? value >= low : value > low) && (holds_high ? value <= high : value < high);
  }
};

inline constexpr Band kAnyValue;
constexpr Band From(float start) { return {.low = start}; }
constexpr Band Above(float start) { return {.low = start, .holds_low = false}; }
constexpr Band UpTo(float end) { return kAnyValue.To(end); }
constexpr Band Below(float end) { return kAnyValue.Below(end); }

}  // namespace wickora

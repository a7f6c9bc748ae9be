#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace wickora {

// How a curve behaves at its first and last key.
enum class CurveEnds {
  Rest,     // eases out of and into them
  Moving,   // keeps the speed of the first and last span
  Looping,  // runs on from the last into the first
};

// A smooth curve of N numbers through keys. It never overshoots, so two equal keys are a hold.
template <std::size_t N>
class Curve {
 public:
  using Values = std::array<float, N>;

  // Keys come in order of time; one at the time of the last replaces it. Call Smooth after the last.
  void Add(float time, const Values& values) {
    if (!keys_.empty() && keys_.back().time >= time) keys_.pop_back();
    keys_.push_back({.time = time, .values = values});
  }

  void Smooth(CurveEnds ends) {
    if (keys_.size() < 2) return;
    const std::size_t last = keys_.size() - 1;
    for (std::size_t n = 0; n < N; ++n) {
      for (std::size_t k = 1; k < last; ++k) keys_[k].slopes[n] = Join(Slope(k - 1, n), Slope(k, n));
      if (ends == CurveEnds::Moving) {
        keys_[0].slopes[n] = Slope(0, n);
        keys_[last].slopes[n] = Slope(last - 1, n);
      } else if (ends == CurveEnds::Looping) {
        keys_[0].slopes[n] = keys_[last].slopes[n] = Join(Slope(last - 1, n), Slope(0, n));
      }
    }
  }

  Values At(float time) const {
    if (keys_.empty()) return {};
    if (time <= keys_.front().time) return keys_.front().values;
    if (time >= keys_.back().time) return keys_.back().values;
    const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const Key &a = after[-1], &b = *after;
    const float span = b.time - a.time, t = (time - a.time) / span, rest = 1 - t;
    const float to_b = t * t * (3 - 2 * t), out = span * t * rest * rest, in = -span * t * t * rest;
    Values values;
    for (std::size_t n = 0; n < N; ++n) {
      values[n] = a.values[n] + (b.values[n] - a.values[n]) * to_b + a.slopes[n] * out + b.slopes[n] * in;
    }
    return values;
  }

  bool empty() const { return keys_.empty(); }

 private:
  struct Key {
    float time = 0;
    Values values{};
    Values slopes{};
  };

  float Slope(std::size_t k, std::size_t n) const {
    return (keys_[k + 1].values[n] - keys_[k].values[n]) / (keys_[k + 1].time - keys_[k].time);
  }

  // The harmonic mean is flat at a turning point and never steep enough to overshoot.
  static float Join(float before, float after) {
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
  }

  std::vector<Key> keys_;
};

}  // namespace wickora

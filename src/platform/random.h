#pragma once

#include <cstdint>
#include <iterator>

namespace wickora {

// A seeded generator whose numbers are the same with every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // Uniform between the two, both ends included.
  float Float(float from, float to) { return from + (to - from) * (static_cast<float>(Next() >> 40) / 0xffffff); }

  // Uniform from `from` to `end` - 1; `from` when that range is empty.
  int Int(int from, int end) {
    return end <= from ? from : from + static_cast<int>(Next() % static_cast<std::uint64_t>(end - from));
  }

  bool Chance(float probability) { return Float(0, 1) < probability; }

  template <class Range>
  const auto& Pick(const Range& choices) {
    return *(std::begin(choices) + Int(0, static_cast<int>(std::size(choices))));
  }

 private:
  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

  std::uint64_t state_;
};

}  // namespace wickora

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wickora {

// A side's colours, each as 0xRRGGBB.
struct KitColours {
  std::uint32_t shirt;
  std::uint32_t trousers;
  std::uint32_t trim;  // collar, stripes and numbers
};

// Everything that is looked up by team index.
struct Team {
  std::string_view short_name;  // on the score bar, and in the key of the stored kit choice
  std::string_view full_name;
  std::string_view sheet;  // see ReadTeamSheet
  std::string_view flag;   // two-letter country code, or "scotland" or "west_indies"
  KitColours kit;
  std::string_view anthem;  // see LoadClip
};

inline constexpr int kTeamCount = 19;

// The teams in the order of their indexes, which are stored and sent over the network.
std::span<const Team, kTeamCount> Teams();

constexpr bool IsTeamIndex(int index) { return index >= 0 && index < kTeamCount; }

// Throws std::out_of_range unless IsTeamIndex(index).
const Team& TeamAt(int index);

}  // namespace wickora

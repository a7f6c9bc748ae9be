#pragma once

#include <array>

#include "core/ground.h"

// Where the fielding side and the umpires stand, for a right-handed striker.
namespace wickora {

struct FieldingPosition {
  const char* name;
  Vec3 spot;

  constexpr bool leg_side() const { return spot.x > 0; }
};

// A twenty-over field. Nobody stands where the pull, the hook or the upper cut usually comes down, or every other one
// would be caught.
inline constexpr std::array<FieldingPosition, 9> kFieldSetting{{
    {"Third man", {-25, 0, 50}},
    {"Backward point", {-34, 0, 18}},
    {"Extra cover", {-23, 0, -19}},
    {"Deep cover", {-51, 0, -20}},
    {"Mid-off", {-8, 0, -30}},
    {"Long-on", {16, 0, -53}},
    {"Midwicket", {33, 0, -6}},
    {"Deep backward square leg", {51, 0, 38}},
    {"Fine leg", {10, 0, 44}},
}};

// At this scale the sprint clip covers ground::kFielderSpeed.
inline constexpr float kFielderScale = 1.2f;
inline constexpr float kKeeperScale = 1.3f;
inline constexpr float kUmpireScale = 1.25f;
// He stands beside the bowler and runs beside the striker, who are drawn to different scales.
inline constexpr float kNonStrikerScale = (ground::kBowlerScale + ground::kStrikerScale) / 2;

// For a ball at x 0 or more, and for one below: he keeps the stumps between himself and the throw.
inline constexpr std::array<Vec3, 2> kKeeperSpotsByTheStumps{
    {{-0.5f, 0, ground::kKeeperUpZ}, {0.5f, 0, ground::kKeeperUpZ}}};

inline constexpr Vec3 kUmpireSpot{-0.1f, 0, -12};
inline constexpr Vec3 kSquareLegUmpireSpot{29, 0, ground::kCreaseZ};

}  // namespace wickora

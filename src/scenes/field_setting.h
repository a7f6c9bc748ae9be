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

// A one-day field: five saving the single and four on the rope.
inline constexpr std::array<FieldingPosition, 9> kFieldSetting{{
    {"Third man", {-22, 0, 52}},
    {"Point", {-24, 0, 10}},
    {"Extra cover", {-20, 0, -15}},
    {"Deep cover", {-52, 0, -17}},
    {"Mid-off", {-9, 0, -30}},
    {"Long-on", {17, 0, -54}},
    {"Midwicket", {22, 0, -9}},
    {"Deep square leg", {54, 0, 16}},
    {"Short fine leg", {15, 0, 28}},
}};

// At this scale the sprint clip covers ground::kFielderSpeed.
inline constexpr float kFielderScale = 1.2f;
inline constexpr float kKeeperScale = 1.3f;
inline constexpr float kUmpireScale = 1.25f;

// For a ball at x 0 or more, and for one below: he keeps the stumps between himself and the throw.
inline constexpr std::array<Vec3, 2> kKeeperSpotsByTheStumps{
    {{-0.5f, 0, ground::kKeeperUpZ}, {0.5f, 0, ground::kKeeperUpZ}}};

inline constexpr Vec3 kUmpireSpot{-0.1f, 0, -12};
inline constexpr Vec3 kSquareLegUmpireSpot{29, 0, ground::kCreaseZ};

}  // namespace wickora

#pragma once

#include <array>
#include <span>

#include "art/figure/skeleton.h"

namespace wickora::figure {

// What an animator keys; the limbs are solved from these. docs/clips.md describes each. Pairs are left, then right.
enum Control {
  kHipsPlace,
  kPelvisTurn,
  kChestTurn,
  kHeadTurn,
  kFootPlace,
  kKneeTurn = kFootPlace + 2,
  kHandReach = kKneeTurn + 2,  // direction in the chest's axes, then distance from the shoulder
  kElbowTurn = kHandReach + 2,
  kWristTurn = kElbowTurn + 2,
  kFingerCurl = kWristTurn + 2,
  kBatTurn = kFingerCurl + 2,
  kGrip,
  kBallHand,
  kGaitWeight,
  kSteps,
  kTravel,
  kControlCount,
};

constexpr Control operator+(Control left, Side side) { return static_cast<Control>(left + int{side}); }

constexpr std::size_t kControlSize = 5;
using ControlValues = std::array<float, kControlSize>;
using Controls = std::array<ControlValues, kControlCount>;

inline Vec3 Leading(const ControlValues& values) { return {values[0], values[1], values[2]}; }

// A figure standing at ease.
Controls RestingControls();

// The hand of an arm swung forward and lifted outward from hanging, with the elbow bent. Degrees.
ControlValues ReachByAngles(Side side, float swing, float out, float bend);
// The hand at a point in the figure's axes, given the trunk.
ControlValues ReachToPoint(Side side, Vec3 point, const Controls& controls);
// From the hands toward the bat's toe.
Vec3 BladeDirection(const ControlValues& bat);

// Mixes in a walk, jog or sprint: whichever suits the speed (metres a second) at that many steps a second.
void AddGait(Controls& controls, float speed, float step_rate);

// Solves trunk and limbs, and writes every bone relative to its parent.
void Solve(const Controls& controls, std::span<Pose> bones);

}  // namespace wickora::figure

#pragma once

#include "platform/math.h"

// The one world in which the release tables, shot tables and fielding ranges make a game. Lengths are in scene units
// (about a metre), times in seconds. The pitch lies along z through the origin, the ball travels toward +z, and +x is a
// right-hander's leg side. People are drawn larger than life, and the stumps and ball with them.
namespace wickora::ground {

// The batting end, for a right-hander.
inline constexpr Vec3 kStrikerStance{0.44f, 0, 7.17f};
inline constexpr float kStrikerScale = 1.5f;
inline constexpr float kKeeperUpZ = 9.5f;  // Behind the window in which a wide is judged.

inline constexpr float kStumpsZ = 8.5f;  // The striker's; the bowler's are at minus this.
inline constexpr float kStumpsHeight = 1.05f;
inline constexpr float kCreaseZ = 7.17f;
inline constexpr float kRunnerSpeed = 6;  // Units a second.

// The bowling end. With these release points and the delivered ball's mass, the tables pitch on the marker.
inline constexpr float kBowlerScale = 1.2f;
inline constexpr float kPaceRunUpZ = -22;
inline constexpr float kSpinRunUpZ = -13;
inline constexpr Vec3 kRightArmRelease{-0.9f, 2.6f, -7};
inline constexpr Vec3 kLeftArmRelease{0.65f, 2.6f, -7};

// The pitching marker.
inline constexpr float kMarkerHeight = 0.029f;
inline constexpr Vec3 kMarkerStart{0, kMarkerHeight, 2};
inline constexpr float kMarkerReachX = 1.7f;
inline constexpr float kMarkerNearZ = -1;
inline constexpr float kMarkerFarZ = 7;
inline constexpr float kMarkerWanderRate = 5;  // Of the remaining way, a second.

// The ball.
inline constexpr float kBallRadius = 0.09f;
inline constexpr float kDeliveredBallMass = 0.8f;
inline constexpr float kDeliveredBallBounciness = 0.55f;
// With the outfield's pace and the field setting, this makes about 9 an over: wickora-bowling-tally measures it.
inline constexpr float kStruckBallMass = 1.15f;
inline constexpr float kStruckBallBounciness = 0.3f;

// The outfield.
inline constexpr float kOutfieldGrip = 0.2f;  // The share of its speed that a struck ball loses in each bounce.
inline constexpr float kOutfieldRollingResistance = 6;  // Units a second, each second.
inline constexpr float kBoundaryRadius = 66;
inline constexpr float kFielderSpeed = 8;  // Units a second.

}  // namespace wickora::ground

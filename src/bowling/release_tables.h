#pragma once

#include "core/words.h"
#include "platform/math.h"

// From the pitching spot alone, each table turns the release point `BallPos_` and sets the speed factor `ForceAmount_`.
// A spot outside a table's bands leaves them as they were for the previous ball.
namespace wickora {

class Object;
class Random;

void SpinBallSpeedAdjustment(BowlerTypes_ kind, Vec3 spot, Object& BallPos_, float& ForceAmount_);
void MediumBallSpeedAdjustment(BowlerTypes_ kind, Vec3 spot, Object& BallPos_, float& ForceAmount_, Random& random);
void FastBallSpeedAdjustment(Vec3 spot, Object& BallPos_, float& ForceAmount_);

// Applies the table of the kind's own group: spin, fast or medium.
void AdjustRelease(BowlerTypes_ kind, Vec3 spot, Object& BallPos_, float& ForceAmount_, Random& random);

// The headset match's tables, which only aim: the pitch, yaw and roll of the release point, or none for a spot outside
// their bands. On Expert a flipper is a pace bowler's slower ball.
std::optional<Vec3> HeadsetReleaseAngles(BowlerTypes_ kind, Vec3 spot, Difficulty difficulty, bool flipper);

}  // namespace wickora

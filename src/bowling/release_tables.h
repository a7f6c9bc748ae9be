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

}  // namespace wickora

#pragma once

#include "core/words.h"

// What bends a delivery: swing in the air and turn off the pitch. Amounts are along the ball's own right axis, so a
// negative one is to its left.
namespace wickora {

class BallScript;
class Random;

// The swing value runs from 0 to 1; these are the selector's three choices.
inline constexpr float kSwingLeft = 0.25f;
inline constexpr float kSwingNone = 0.5f;
inline constexpr float kSwingRight = 0.75f;

// -1 for a swing value that bends the ball left, 1 for right, 0 for the straight ones between.
int SwingSide(float swing_value);

// The force on a pace ball, and the impulse on a spinner's, that the player has chosen.
float SwingForce(float swing_value);
float ChosenTurn(float swing_value);

// The impulse that each kind of spinner imparts by nature; 0 for pace.
float NaturalTurn(BowlerTypes_ kind, Random& random);

// One physics step of swing. It acts only shortly before and after the pitching spot.
void SwingBall(BallScript& ball, float spot_z, float force);

// Neither bat nor body has touched it.
bool IsUntouched(const BallScript& ball);

}  // namespace wickora

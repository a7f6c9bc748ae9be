/*
 * Turns a swing value into the sideways force or impulse of a delivery. SwingForce and ChosenTurn
 * both take their direction from SwingSide, so its two limits decide for pace and spin alike which
 * values stay straight.
 */
#include "bowling/swing_and_turn.h"

#include <cmath>

#include "bowling/ball.h"
#include "platform/physics/body.h"
#include "platform/random.h"

namespace wickora {
namespace {

// Units along the pitch on either side of the spot.
constexpr float kSwingWindow = 4;

}  // namespace

int SwingSide(float swing_value) { return swing_value <= 0.4f ? -1 : swing_value >= 0.6f ? 1 : 0; }

// The choices 0.25 and 0.75 give -6.75 and 6.75; the weakest bend, at 0.4 or 0.6, is 6 either way.
float SwingForce(float swing_value) {
  const int side = SwingSide(swing_value);
  return side < 0 ? -(8 - 5 * swing_value) : side > 0 ? 5 * swing_value + 3 : 0;
}

float ChosenTurn(float swing_value) {
  const int side = SwingSide(swing_value);
  return side < 0 ? -(4 - 3 * swing_value) : side > 0 ? 2 * swing_value : 0;
}

float NaturalTurn(BowlerTypes_ kind, Random& random) {
  switch (kind) {
    case BowlerTypes_::RightOffSpinner:
      return random.Float(2.2f, 2.3f);
    case BowlerTypes_::LeftOffSpinner:
      return -1.5f;
    case BowlerTypes_::RightLegSpinner:
      return -random.Float(2.2f, 2.5f);
    case BowlerTypes_::LeftLegSpinner:
      return random.Float(3.6f, 4.0f);
    default:
      return 0;
  }
}

// The force is applied along the ball's local right, so its direction in the world follows the
// ball's rotation.
void SwingBall(BallScript& ball, float spot_z, float force) {
  if (std::abs(ball.position().z - spot_z) <= kSwingWindow) ball.body().AddLocalForce(kRight * force);
}

bool IsUntouched(const BallScript& ball) { return !ball.Hitted_ && !ball.HittedWithBat_; }

}  // namespace wickora

/*
 * Keeps a computer batsman's state for one delivery: whether he will connect, how far off line the
 * ball will pitch, and whether he has yet to play at it. The chance is drawn once at construction,
 * so the later steps agree on it, and a new delivery needs a new object.
 */
#include "batting/computer_play.h"

#include <utility>
#include "batting/computer_strokes.h"
#include "bowling/ball.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace wickora {
namespace {

constexpr float kShuffleSpeed = 0.7f;  // Units a second.
// He is in line while the spot lies between these, measured toward his leg side.
constexpr float kFarthestOutsideOff = -1;
constexpr float kFarthestDownLeg = 0.7f;

constexpr float kStrokeDistance = 5;
constexpr float kVanishingDistance = 2;

}  // namespace

ComputerPlay::ComputerPlay(Random& random) : shotPlayingProbability_(random.Int(0, 5)) {}

bool ComputerPlay::PlayerAdjustment(Object& batsman, Vec3 spot, float frame_time) {
  const float across = spot.x - batsman.position().x;
  DistanceX_with_player = across * glm::sign(batsman.local_scale().x);
  // With the spot 1.2 to leg he steps that way until the gap is under 0.7, then stands still.
  if (DistanceX_with_player > kFarthestOutsideOff && DistanceX_with_player < kFarthestDownLeg) return false;
  batsman.Move(kRight * (glm::sign(across) * kShuffleSpeed * frame_time));
  return true;
}

bool ComputerPlay::TimeToPlay(float distance) {
  // The distance is tested first, so a ball still far off does not use up the one chance to play.
  return distance < kStrokeDistance && std::exchange(Ball_is_about_to_deliver, false);
}

void ComputerPlay::HideBallForStroke(BallScript& ball, float distance, ShotName stroke) const {
  if (distance < kVanishingDistance && connects() && !ball.HittedWithBat_ && !IsEvasion(stroke)) {
    ball.object().SetActive(false);
  }
}

}  // namespace wickora

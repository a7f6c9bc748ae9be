/*
 * Holds the shared steps for gathering a ball and for running to a celebration. The run's only
 * state is the caller's optional destination: SteerCelebrationRun turns the player toward it on
 * each call and empties it on arrival.
 */
#include "headset/gathering.h"

#include "bowling/ball.h"
#include "fielding/steering.h"
#include "headset/headset_match.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"

namespace wickora {
namespace {

// clang-format off
constexpr WayOfPicking kWaysOfPicking[] = {
    {2.0f, 3.5f, "PickHigh", "PickHigh"},
    {1.0f, 2.5f, "PickMid",  "PickMid"},
    {0.4f, 1.3f, "PickLow",  "PickLow"},
    {0.0f, 1.0f, "Pick",     "PickHigh"}};
// clang-format on

constexpr float kCushioning = 5;
constexpr float kCelebrationClipSpeed = 0.9f;
constexpr float kCelebrationTurnRate = 20;
constexpr float kHuddleRadius = 2;

}  // namespace

const WayOfPicking& FindPickingAnimation(float ball_height) {
  for (const WayOfPicking& way : kWaysOfPicking) {
    // The rows run from the highest down, so the first match is the closest: a ball at 1.5 fails
    // 2.0 and takes the 1.0 row. Another order would pick wrong clips.
    if (ball_height >= way.from_height) return way;
  }
  // Reached by a ball below 0, which is gathered like one on the ground.
  return *std::rbegin(kWaysOfPicking);
}

void StepTowards(const Component& player, Vec3 point, float speed) {
  player.object().SetPosition(MoveTowards(player.object().position(), point, speed * player.frame_time()));
}

void CushionBall(BallScript& ball) {
  ball.body().uses_gravity = false;
  // A ball at speed 20 drifts on at 4, and without gravity it does not drop away from the hands.
  ball.body().SetVelocity(ball.body().velocity() / kCushioning);
}

void NoteWhereGathered(GameManagerHTC& manager, const BallScript& ball) {
  if (manager.BallEndPos == Vec3(0)) manager.BallEndPos = ball.position();
}

void StartCelebrationRun(Animator& player) {
  player.Fire("RunCelebration");
  player.speed = kCelebrationClipSpeed;
}

void SteerCelebrationRun(Animator& player, std::optional<Vec3>& destination) {
  if (!destination) return;
  if (glm::distance(player.object().position(), *destination) >= kHuddleRadius) {
    return TurnTowards(player.object(), *destination, kCelebrationTurnRate * player.frame_time());
  }
  player.Fire("FinishCelebration");
  // Emptied so that later steps return at once and the finish trigger fires a single time.
  destination.reset();
}

}  // namespace wickora

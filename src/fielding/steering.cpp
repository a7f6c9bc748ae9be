/*
 * Turns and places players on the field, and picks the point where a fielder can meet the ball.
 * RunToCutOff only steers through the caller's callbacks until he is close, so his own clip
 * carries him there.
 */
#include "fielding/steering.h"

#include "platform/scene/object.h"

namespace wickora {

namespace {

constexpr float kFarthestGroundPoint = 200;
constexpr float kOnThePointDistance = 1;

}  // namespace

void TurnTowards(Object& player, Vec3 point, float factor) {
  const Vec3 offset = point - player.position();
  // A point straight above or below gives no heading, so he keeps the one he has.
  if (offset.x == 0 && offset.z == 0) return;
  player.SetRotation(FromYaw(LerpAngle(YawOf(player.forward()), YawOf(offset), factor)));
}

void Face(Object& player, Vec3 point) { TurnTowards(player, point, 1); }

void MoveTowardsTarget(Object& object, Vec3 point, float step) {
  object.SetPosition(MoveTowards(object.position(), point, step));
}

std::optional<Vec3> NearestGroundPoint(Vec3 fielder, std::span<const Vec3> points) {
  std::optional<Vec3> nearest;
  // Points at 200 or farther don't count; with none nearer the result is empty.
  float lowest_distance = kFarthestGroundPoint;
  for (const Vec3& point : points) {
    const float distance = glm::distance(fielder, point);
    if (distance >= lowest_distance) continue;
    lowest_distance = distance;
    nearest = point;
  }
  return nearest;
}

void RunToCutOff(Object& fielder, Vec3 point, Vec3 ball, const CutOffRun& run) {
  if (glm::distance(fielder.position(), point) > kOnThePointDistance) return run.turn_towards(point);
  run.pull_up();
  run.turn_towards(ball);
  // Closes the last gap, of 1 unit at most.
  fielder.SetPosition(point);
}

}  // namespace wickora

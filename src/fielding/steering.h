#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/math.h"

namespace wickora {

class Object;

// Turns a player part of the way toward a point, about the vertical only. `factor` is a turn rate times the frame time.
void TurnTowards(Object& player, Vec3 point, float factor);

// Turns a player to a point at once.
void Face(Object& player, Vec3 point);

// Moves an object straight toward a point, by `step` at most.
void MoveTowardsTarget(Object& object, Vec3 point, float step);

// Where a fielder heads to cut the ball off: the nearest of its predicted ground points, the first among equals.
std::optional<Vec3> NearestGroundPoint(Vec3 fielder, std::span<const Vec3> points);

// Whether the ball has gone beyond a ground point, as seen from the middle of the pitch.
inline bool HasPassed(Vec3 ball, Vec3 point) { return glm::dot(point - ball, point) < 0; }

// What a fielder does in his own way on his run to cut the ball off.
struct CutOffRun {
  std::function<void(Vec3)> turn_towards;
  std::function<void()> pull_up;  // He stops running, if he was.
};

// Steers a fielder to the point where he means to cut the ball off. Within a stride of it, still ahead of the ball, he
// pulls up, turns to face the ball and stands exactly on the point to wait for it.
void RunToCutOff(Object& fielder, Vec3 point, Vec3 ball, const CutOffRun& run);

}  // namespace wickora

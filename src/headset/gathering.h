#pragma once

#include <optional>
#include <string_view>

#include "platform/math.h"

// What the headset match's fielders and its bowler do alike.
namespace wickora {

class Animator;
class BallScript;
class Component;
class GameManagerHTC;

// How a ball at some height is gathered.
struct WayOfPicking {
  float from_height;
  float PickingDistance_;
  std::string_view pick_up;  // The triggers for a ball that has bounced, and for one that has not.
  std::string_view on_the_full;
};
const WayOfPicking& FindPickingAnimation(float ball_height);

// Moves a player's object straight toward a point, as far as that speed takes it in this frame.
void StepTowards(const Component& player, Vec3 point, float speed);

// Makes the ball drift while the hands close on it.
void CushionBall(BallScript& ball);
// The first place at which a ball is gathered ends its line on the wagon wheel.
void NoteWhereGathered(GameManagerHTC& manager, const BallScript& ball);

// The run to whoever took a wicket. The clip carries the player; each step steers him, and on arrival clears
// `destination`.
void StartCelebrationRun(Animator& player);
void SteerCelebrationRun(Animator& player, std::optional<Vec3>& destination);

}  // namespace wickora

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"

// Small helpers that watch the ball.
namespace wickora {

class LineRenderer;

// Which of the three squares round the pitch a struck ball has crossed.
class SquareCollisionManager final : public Component {
 public:
  bool pitchSquareCrossed = false;
  bool innerSquareCrossed = false;
  bool outerSquareCrossed = false;
};

// On a trigger zone tagged "PitchSquare", "SmallSquare" or "LargeSquare", under a SquareCollisionManager.
class CheckBallMovement final : public Component {
 public:
  void OnTrigger(const Contact& contact) override;
};

// Carries a trail along with the struck ball.
class CopyPositionOfBall final : public Component {
 public:
  // `wants_trail` says whether that ball has switched its trail on.
  explicit CopyPositionOfBall(std::function<bool(const Object&)> wants_trail) : wants_trail_(std::move(wants_trail)) {}

  // Back to where it started.
  void Reset();

  void OnCreate() override;
  void OnFrame() override;

 private:
  std::function<bool(const Object&)> wants_trail_;
  Ref<Object> ball_Played_;
  Vec3 startPosition_{0};
};

// For debugging: shows and logs what lies along its object's right axis.
class BallRayCast final : public Component {
 public:
  float range = 100;
  std::uint32_t mask = ~0u;
  std::string hitInfo;  // The tag of the last thing hit.

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<LineRenderer> line_;
};

}  // namespace wickora

#pragma once

#include <array>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;

// A simple runner for trying out the running clips: he shuttles between two creases, and Space puts him back.
class RunScript final : public Component {
 public:
  enum class Position { TakeRightPosition, TakeLeftPosition };

  struct Links {
    Link<Animator> anim_;
    Link<Animator> BatsmanAnimator_;
    // Where he runs to, and back to, on either side of the pitch.
    std::array<Vec3, 2> LeftSideCreases_;
    std::array<Vec3, 2> RightSideCreases_;
    // Where he waits, by Position.
    std::array<Pose, 2> NonStrikerIdleTransform_;
  };
  Wiring<Links> links{this};

  float RunningSpeed_ = 5.5f;
  float rotationSpeed_ = 5;
  // Set it to start a run.
  bool Run_ = false;

  void Reset(Position position);
  void RotateTowardsTarget(Vec3 target);

  void OnStart() override { Reset(Position::TakeLeftPosition); }
  void OnFrame() override;

 private:
  void RunOn();

  bool on_right_side_ = true;
  bool CurrentlyRunning_ = false;
  bool GoingBack_ = false;
  bool OnlyOnce_ = false;  // He has completed a run.
};

}  // namespace wickora

#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

// Moves a batsman one step, unless he is already beyond the edge of his crease in that direction.
void StepAtCrease(Object& batsman, Vec3 step);

// Before the delivery the player slides the batsman sideways by dragging, or about his crease with a stick.
class MovePlayerBeforeShot final : public Component {
 public:
  // Drags move him; otherwise the stick does, if SwipeControl_ allows it.
  bool MoveOverTouch_ = true;
  bool SwipeControl_ = true;
  // A drag makes its one step when the finger lifts.
  bool detectSwipeOnlyAfterRelease = false;
  // The stick is moving him.
  bool CurrentlyMoving_ = false;

  void OnFrame() override;

 private:
  void FollowFingers();
  void CheckSwipe(Vec2 fingerDown);
  void FollowStick();

  // Where the finger was when it came down, or last made a step.
  Vec2 fingerUp{0};
};

// A simpler mover: a touch on either half of the screen moves the object that way, without bounds.
class MovePlayerBeforeShot_ final : public Component {
 public:
  float movingSpeed_ = 2;

  void OnFrame() override;
};

}  // namespace wickora

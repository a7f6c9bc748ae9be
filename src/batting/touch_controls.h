#pragma once

#include <array>
#include <functional>

#include "platform/scene/component.h"

namespace wickora {

class SmoothCameraOrbit;

// The second touch scheme, on its aiming arrow. One zone of the screen turns the arrow, one side-steps the batsman
// and one plays the stroke: up to loft it, down to keep it on the ground.
class TouchControls final : public Component {
 public:
  struct Links {
    Link<Object> Batsman_;
    // Optional, for a scene that waits at a ready button: while the player aims then, the chase camera turns from its
    // first target to its second.
    Ref<SmoothCameraOrbit> MainCamera_;
    Ref<Object> Readybtn_;
    std::array<Ref<Object>, 2> CameraTarget_;
  };
  Wiring<Links> links{this};

  // Practice hears that the player has used a zone, to take its instructions away.
  enum class Zone { Aim, SideStep, Shot };
  std::function<void(Zone)> on_zone_used;

  // The side-step zone is live.
  bool PlayerMovement_ = false;
  // A shot swipe was accepted in this frame, and which way it went.
  bool SwipeDetected = false;
  bool Lofted_ = false;
  // The arrow's yaw: 0 is to the left of the screen, 90 up it and 180 to the right.
  float CurrentAngleY_ = 0;

  bool AimsRight() const { return CurrentAngleY_ > 90 && CurrentAngleY_ <= 270; }
  // Also true for a swipe that came too soon to be accepted, as any may while time stands still.
  bool shot_zone_moved() const { return shot_zone_moved_; }

  void OnFrame() override;

 private:
  void TurnArrow();
  void PointCameraAt(int target);
  void SideStep();
  void ReadShotSwipe();
  void Report(Zone zone) const;

  bool OnlyOnce_ = false;  // The arrow has snapped to this drag.
  bool shot_zone_moved_ = false;
  float CountTime_ = 0;
};

}  // namespace wickora

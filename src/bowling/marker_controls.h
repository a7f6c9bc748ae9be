#pragma once

#include <functional>
#include <optional>

#include "bowling/random_spot.h"

// The ways in which a bowling player moves the pitching marker.
namespace wickora {

class Button;
class Camera;

inline constexpr PitchBox kAimingBox{-ground::kMarkerReachX, ground::kMarkerReachX, ground::kMarkerNearZ,
                                     ground::kMarkerFarZ};

// A finger anywhere on the drag area of this object pushes the marker: across the screen for the line, up it for the
// length. Disabled, it ignores fingers.
class MarkerDraggerScript : public Component {
 public:
  struct Links {
    Link<Object> marker;
  };
  Wiring<Links> links{this};

  PitchBox box = kAimingBox;
  // Told of every movement, so that a tutorial can give way.
  std::function<void()> on_aim;

  void OnCreate() override;
  void OnDisable() override { start_.reset(); }

 protected:
  virtual PitchBox Bounds() const { return box; }

 private:
  struct Start {
    Vec2 startTouchPosition;
    Vec3 markerStartTouchPosition;
  };

  void OnBeginDrag(Vec2 finger);
  void OnDrag(Vec2 finger);

  std::optional<Start> start_;
};

// The same, but no shorter than half way while the spinner's button is locked.
class MarkerDraggerScript_ final : public MarkerDraggerScript {
 public:
  Ref<Button> SpinnerBtn_;

 private:
  PitchBox Bounds() const override;
};

// On the marker: the remote's arrows, a game-pad or an on-screen stick move it.
class PitchingSpotControls final : public Component {
 public:
  float movementSpeed = 2.5f;  // Units a second at full deflection.
  PitchBox box = kAimingBox;
  bool move_ = true;
  // Told while an axis is deflected, also when the marker is frozen.
  std::function<void()> on_aim;

  void OnFrame() override;
};

// On a marker whose collider is tagged "Draggable": a finger that comes down on it carries it over the pitch.
class DragOverTouch final : public Component {
 public:
  struct Links {
    Link<Camera> camera;
  };
  Wiring<Links> links{this};

  void OnFrame() override;

 private:
  bool dragging = false;
  float dist = 0;  // How deep in the picture the marker lay when it was picked up.
};

}  // namespace wickora

#pragma once

#include "platform/scene/scene.h"

namespace wickora {

class Camera;
class Slider;
class Text;

// A rig for trying out cameras and balls: the horizontal axis turns it, and a right click shoots a ball at whatever
// is under the pointer.
class CameraRotaionTesting final : public Component {
 public:
  struct Links {
    Link<Camera> camera;
    Link<Text> SpeedText_;
    Link<Slider> slider_;
    Template Ball_;
    Link<Object> GeneratePoint_;
  };
  Wiring<Links> links{this};

  float NextBallGenerateTime_ = 1;  // Seconds between shots.
  float horizontalSpeed = 2;        // Degrees a second.

  void OnStart() override { countTime_ = NextBallGenerateTime_; }
  void OnFrame() override;

 private:
  void Shoot(Vec2 pointer, float speed);

  float countTime_ = 0;
};

}  // namespace wickora

#pragma once

#include "platform/math.h"
#include "platform/scene/scene.h"

namespace wickora {

// On a struck ball. The wall on the rope stops a six dead, so that it cannot escape unscored; what the viewer sees is a
// likeness that flies on into the stands.
class SixFlight final : public Component {
 public:
  static constexpr char kTag[] = "SixBall";

  // `dress` gives the likeness its looks.
  explicit SixFlight(std::function<void(Object&)> dress) : dress_(std::move(dress)) {}

  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void TakeOff();

  std::function<void(Object&)> dress_;
  Ref<Object> likeness_;
  Vec3 velocity_{0};
  bool in_the_air_ = true;
};

}  // namespace wickora

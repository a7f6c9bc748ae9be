#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

// Sweeps its widget to and fro, as a finger that shows a gesture. It keeps moving while time stands still.
class SweepingHint final : public Component {
 public:
  // `reach` is the farthest it gets from its place, in canvas units.
  explicit SweepingHint(Vec2 reach) : reach_(reach) {}

  void OnStart() override;
  void OnFrame() override;

 private:
  Vec2 reach_;
  Rect rest_;
};

}  // namespace wickora

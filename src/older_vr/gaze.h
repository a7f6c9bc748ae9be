#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

// On a flat screen nobody turns his head, so the camera on this object does: it follows a struck or thrown ball,
// closing in as that goes away, and then looks back down the pitch.
class Gaze final : public Component {
 public:
  Gaze(Vec3 resting_subject, float resting_lens) : resting_subject_(resting_subject), resting_lens_(resting_lens) {}

  void OnEnable() override;
  void OnLateFrame() override;

 private:
  const Object* FindBallToWatch() const;
  void TurnTo(Vec3 subject, float lens, float share);

  Vec3 resting_subject_;
  float resting_lens_;
  Vec3 last_seen_{0};
  float seconds_to_linger_ = 0;
};

}  // namespace wickora

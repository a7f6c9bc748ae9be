#pragma once

#include "batting/striker.h"

namespace wickora {

// The striker as the bowling device shows him: a replica of the other player's. He does nothing unless he is told, not
// even leave the ball, so a stroke is played however late its news comes.
class PeerBatsman final : public Striker {
 public:
  void PlayReplica(ShotName stroke, float speed, bool in_time);
  void HitReplica(Vec3 from, Vec3 impulse);
  void CallWide();

  void AdFakeForceOverBall(int direction_index) override;
  void OnFrame() override;
};

}  // namespace wickora

#pragma once

#include "core/words.h"
#include "platform/math.h"

namespace wickora {

class BallScript;
class Object;
class Random;

// How any computer batsman goes about one delivery, in a match or in practice.
class ComputerPlay {
 public:
  ComputerPlay() = default;
  // One stroke in five misses the ball.
  explicit ComputerPlay(Random& random);

  // One frame's step toward the pitching spot's line; false when he is in line already.
  bool PlayerAdjustment(Object& batsman, Vec3 spot, float frame_time);
  // True once, when the ball is near enough for him to start his stroke.
  bool TimeToPlay(float distance);
  // A ball that he is about to hit vanishes into the stroke, so that it cannot bowl him first.
  void HideBallForStroke(BallScript& ball, float distance, ShotName stroke) const;

  bool connects() const { return shotPlayingProbability_ != 0; }

  int shotPlayingProbability_ = 1;  // 0 is the miss.
  // How far to his leg side the ball will pitch.
  float DistanceX_with_player = 0;

 private:
  bool Ball_is_about_to_deliver = true;  // He has yet to play at it.
};

}  // namespace wickora

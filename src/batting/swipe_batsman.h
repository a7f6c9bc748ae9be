#pragma once

#include "batting/striker.h"

namespace wickora {

class BallThrowScript;
class TimingBar;
class TouchControls;

// The player's batsman in a match. A swipe, the second touch scheme or a remote's arrow plays the stroke; a ball that
// he does not play at, he leaves.
class SwipeScript final : public Striker {
 public:
  struct Links {
    Link<TimingBar> timing_bar;
    Link<TouchControls> Controls2_;
    Link<BallThrowScript> ballthrowScript_;  // He stops time for the tutorial on the first balls.
  };
  Wiring<Links> links{this};

  // Otherwise his strokes stay on the ground.
  bool LoftPressed_ = true;

  void AdFakeForceOverBall(int direction_index) override;
  void CallResetFunction() override;
  void OnFrame() override;

 private:
  void ReadControls(const BallScript& ball);
  bool ReadSwipe(const BallScript& ball);
  void ReadSecondScheme(const BallScript& ball);
  void ReadRemoteKeys(const BallScript& ball);

  bool MayPlay() const { return !DetectSwipeOnce_ && !WicketIsDown(); }
  void PlayShot(const BallScript& ball, float direction, bool same_hands);
  void DetectAccuracyInShot(const BallScript& ball);
  void LeaveTheBallFunc(const BallScript& ball);

  // He has played at this ball, or left it.
  bool DetectSwipeOnce_ = false;
  TimingGrade ShotAccuracy_ = TimingGrade::Perfect;
};

}  // namespace wickora

#pragma once

#include "bowling/swing_selector.h"
#include "platform/math.h"

namespace wickora {

class AutomaticBowling;
class BowlingGameManager;

// The bowling scene's swing selector, with the bowl button and the tutorial picture. Both show only while the innings
// awaits a delivery.
class SpeedoMeterScriptForGamePlay final : public SwingSelector {
 public:
  struct Links {
    Link<BowlingGameManager> bowlingManager_;
    Link<AutomaticBowling> bowler;
    Link<Object> Marker_;
    // The edition's own: a button on the phone, a prompt for the remote's OK on TV.
    Link<Object> BowlBtn_;
    Link<Object> BowlingDemoImg_;
  };
  Wiring<Links> links{this};

  // Bowls, if a delivery is awaited.
  void ReadyForBowlButton();
  // The player has begun to aim, and needs the tutorial no longer for this ball.
  void HideTutorial() { hide_ = true; }
  void Reset();

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool RemoteBowls();
  // Hands the chosen swing to the bowler.
  void DragAbleTimeOut();

  Vec3 StartPositionOfMarker_{0};
  bool hide_ = false;
};

}  // namespace wickora

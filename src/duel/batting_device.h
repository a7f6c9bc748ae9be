#pragma once

#include "duel/duel_innings.h"

namespace wickora {

class BallThrowScript;
class Widget;

// The innings on the device that bats. It decides everything, and tells the other device what it sees its actors do.
class BattingDevice final : public DuelInnings {
 public:
  struct Stage {
    Link<BallThrowScript> bowler;
    Link<Widget> waiting_prompt;
  };
  Wiring<Stage> stage{this};

  BattingDevice() : DuelInnings(/*bats=*/true) {}

  void Tell(duel::Event event);
  void OnLateFrame() override;

 private:
  // What the other device has heard of this ball.
  struct Told {
    std::optional<Vec3> guard;
    bool held = false;
    ShotName stroke = ShotName::None;
    bool hit = false;
    Delivery delivery;
  };

  void ServeBowlingDevice();
  void TellOfBatsman();
  void TellOfScore();
  void OnBallClosed() override;

  Told told_;
};

}  // namespace wickora

#pragma once

#include "batting/batsman.h"
#include "batting/computer_play.h"

namespace wickora {

class BowlingManually;

// The batsman at whom the player practises his bowling. He plays every ball on its merits and never runs.
class BatsmanAIPractice final : public Batsman {
 public:
  struct Links {
    Link<BowlingManually> BowlerPractice_;
    Link<Object> ballPitchPos_;
  };
  Wiring<Links> links{this};

  void AdFakeForceOverBall(int direction_index) override;
  void CallResetFunction() override;
  void OnStart() override { play_ = ComputerPlay(random()); }
  void OnFrame() override;

 private:
  void PlayShot() { PlayStroke(PlayYourShot()); }
  ShotName PlayYourShot();
  void WaitAfterBeingBowled();

  ComputerPlay play_;
  // Once in line he stays where he is.
  bool in_line_ = false;
  TaskId reset_{};
};

}  // namespace wickora

#pragma once

#include "fielding/chasing_field.h"
#include "platform/scene/scene.h"

namespace wickora {

class OlderInnings;

// The field of the game-pad match.
class FielderManagerOld final : public ChasingField {};

// A fielder of the game-pad match: he catches the ball, or picks it up and lobs it to the bowler.
class FilderAIOld final : public ChasingFielder {
 public:
  struct Links {
    Link<OlderInnings> innings;
    Link<Object> BallSpwnPoint_;  // In his hand.
    Template ball_;               // The ball that he holds and throws.
  };
  Wiring<Links> links{this};

  float MovingSpeed_ = 3;  // Units a second.

  // Clip events.
  void BallUthao();
  void SelectFilderNextIdleAnimation();

  void Reset() override;
  void OnFrame() override;

 private:
  void DistanceMeasurment(BallScript& ball);
  void ChaseOnTheGround(BallScript& ball);
  void ChaseInTheAir(BallScript& ball);
  void RunAt(const BallScript& ball);
  Object& TakeInHand(BallScript& ball);
  Routine SimulateProjectile(Ref<Object> bal_);

  bool saw_boundary_ = false;
};

}  // namespace wickora

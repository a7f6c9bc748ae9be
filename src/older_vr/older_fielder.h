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

  // Clip events.
  void BallUthao() { PickupFunction(); }
  void SelectFilderNextIdleAnimation();

  void Reset() override;
  void OnFrame() override;

 private:
  void DistanceMeasurment(BallScript& ball);
  void ChaseOnTheGround(BallScript& ball) override;
  void ChaseInTheAir(BallScript& ball) override;
  void RunAt(const BallScript& ball);
  void PickupFunction();
  Object& TakeInHand(BallScript& ball);
  Routine SimulateProjectile(Ref<Object> bal_);
  // Asks for the end of the ball.
  void CallResetFunction(float delay);

  bool saw_boundary_ = false;
};

}  // namespace wickora

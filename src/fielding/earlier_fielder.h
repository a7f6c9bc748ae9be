#pragma once

#include <string_view>

#include "fielding/chasing_field.h"
#include "platform/scene/scene.h"

// The earlier fielding set for a match scene. No scene of the game uses it: they have NewFielderAI.
namespace wickora {

class AudioSource;
class InningsManager;
class MatchBowler;
class NonStrikerBatsman;
class UmpireScriptVR;

class FielderManager final : public ChasingField {
 public:
  bool CatchTaken_ = false;

  void ResetPositionsOfFielders() override;
};

// His running clip carries him. He catches the ball, or picks it up, turns and throws it to the bowler.
class FilderAI final : public ChasingFielder {
 public:
  struct Links {
    Link<FielderManager> field;
    Link<InningsManager> manager_;
    Link<MatchBowler> Bowler_;
    Link<NonStrikerBatsman> nonStriker_;
    Link<Object> batsman;
    Link<UmpireScriptVR> umpire;  // He gives the catch at once; it is booked when the field resets.
    Link<Object> FakeBall_;       // The ball shown in his hand, from where he throws.
    Template ball_;               // The thrown ball.
    Link<AudioSource> source_;    // Holds the sound of a catch.
  };
  Wiring<Links> links{this};

  float ballPickingDistance_ = 2;

  // Clip events.
  void PickupFunction();
  void BallThrowFunc();
  void SelectFilderNextIdleAnimation();
  void SelecttCelebrationAnimation();

  void Reset() override;
  void OnFrame() override;

 private:
  void DistanceMeasurment(BallScript& ball);
  void ChaseOnTheGround(BallScript& ball) override;
  void ChaseInTheAir(BallScript& ball) override;
  // He pulls up: the ball has crossed the rope. The umpire and the innings deal with the boundary.
  void PullUp(const BallScript& ball);
  // The yaw from the target to him, 0 to 360.
  float GetAngle(Vec3 target) const;
  Routine RotateCharacterWithAnimaton(float angle, float Time);
  void MakeRotationOn() { NowRotateIt_ = true; }
  Routine SimulateProjectile(Ref<Object> bal);
  void GiveSomedelay();
  // The first request to fall due resets the field, which drops the others.
  void ResetFieldAfter(float seconds);
  // Books his catch, if he took one, and puts the field back. The catcher asks in the frame of the catch, before
  // anyone else, so his is the request that acts.
  void CallResetFunction();

  bool BallPicked_ = false;   // It is in his hand, or he has thrown it.
  bool Catching_ = false;     // He took the catch of this ball.
  bool NowRotateIt_ = false;  // He has turned for the throw, and faces the bowler.
};

// The turn before a throw, by the yaw from the ball to the fielder (0 to 360); empty when he needs none.
std::string_view TurnBeforeThrow(float angle);
// The catch for a ball at that height; empty when it is too high.
std::string_view CatchAtHeight(float height);

}  // namespace wickora

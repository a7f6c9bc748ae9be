#pragma once

#include <optional>

#include "core/words.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;
class BallScript;
class InningsManager;
class MatchBowler;
class NewFieldManager;
class NonStrikerBatsman;
class WicketKeeperScript;

// A fielder of a match: cuts the ball off, catches it or picks it up, and throws to the end where a run-out is on.
// His clips move him; the code only steers.
class NewFielderAI final : public Component {
 public:
  struct Links {
    Link<Animator> anim_;
    Link<InningsManager> manager_;
    Link<NewFieldManager> field;
    Link<NonStrikerBatsman> Batsman_;  // The striker's runner.
    Link<NonStrikerBatsman> non_striker;
    Link<MatchBowler> Bowler_;
    Link<WicketKeeperScript> Keeper_;
    Link<Object> Hands_;  // Where he holds the ball.
  };
  Wiring<Links> links{this};

  // `leg_side` is the half of the field that he covers, whichever hand the striker bats with.
  explicit NewFielderAI(bool leg_side) : LeftSide_(leg_side) {}

  // Gives up on this ball.
  void StopMe();
  // Lets him chase again after a stop.
  void Release();
  // A wicket has fallen.
  void Celebrate();
  void Reset();

  // Animation events.
  void BallUthao();  // The hand closes on the ball.
  void BallThrowFunc();
  void SelectFilderNextIdleAnimation();
  void SelecttCelebrationAnimation();

  void OnStart() override;
  void OnFrame() override;

 private:
  struct BallState {
    std::optional<Vec3> DecidedPos_;
    bool Stop_ = false;
    bool OnlyOnce_ = false;    // He has joined the runners.
    bool BallPicked_ = false;  // He has reached the ball.
    bool PickedUp_ = false;    // It is in his hand.
    bool Out_ = false;
    Ref<Object> TargetBall_;
    Vec3 BallPickPoint_{0};  // Where his hand will meet the ball.
    ThrowSide throw_side = ThrowSide::Bowler;
  };

  void BallFoundAndProceed(BallScript& ball);
  void DecideWhereTheBallIs(BallScript& ball);
  void FindNearestDistance(const BallScript& ball);
  void SteerToCutOff(const BallScript& ball, Vec3 point);
  void MoveTowardsBall(const BallScript& ball);
  void StartRunning();
  bool IsRunning() const;
  void RotateTowardsTarget(Vec3 point);

  // Gathering: a catch, or a pick-up.
  void BallPakarLO(BallScript& ball);
  void TakeCatch(BallScript& ball);
  void StoopForBall(BallScript& ball);
  void DrawBallIntoHand();

  void ThrowFunc();
  ThrowSide EndToThrowAt() const;
  Animator& Receiver() const;
  Vec3 ThrowCatchPoint() const;
  Routine SimulateProjectile(Ref<Object> ball);
  Routine ResetAfterAudio();
  void ResetForNewBall();
  void BeginCelebration();

  const bool LeftSide_;
  Quat InitailRotation_ = kNoRotation;
  BallState state_;
};

}  // namespace wickora

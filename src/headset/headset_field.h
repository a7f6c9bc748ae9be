#pragma once

#include <optional>
#include <vector>

#include "headset/gathering.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;
class BallScript_;
class FielderManager_;
class GameManagerHTC;

// A fielder of the headset match: cuts the ball off, gathers it, and only mimes the throw. His clips move him; the code
// steers.
class FilderAI_ final : public Component {
 public:
  struct Links {
    Link<GameManagerHTC> manager_;
    Link<Animator> anim_;
    Link<Object> Batsman_;
    Link<Object> fakeBall_;  // The ball in his hand.
  };
  Wiring<Links> links{this};

  bool LeftSide_ = false;        // He covers the leg side, whichever hand the striker bats with.
  bool BoundaryFieder_ = false;  // He is never called off for a nearer man.
  bool CouldCelebrateRun_ = true;
  Vec3 InitialPos_{0};  // Where every reset puts him.

  // Gives up on this ball.
  void StopMe();
  // Undoes that.
  void Resume() { state_.Stop_ = false; }
  // The client's verdict: he has caught the batsman out.
  void CatchOut();
  void Celebrate();
  void RunToCelebrate(Vec3 destination);
  void Reset();

  // Animation events.
  void BallUthao();  // The hand closes on the ball.
  void ThrowFunc();
  void SelectFilderNextIdleAnimation();
  void SelecttCelebrationAnimation();

  void OnCreate() override { StoreInitialPosition(); }
  void OnFrame() override;

 private:
  struct ThisBall {
    std::optional<Vec3> DecidedPos_;
    std::optional<Vec3> DestTransform_;           // Where he is running to celebrate.
    const WayOfPicking* WayOfPicking_ = nullptr;  // Set when he reaches the ball.
    Ref<BallScript_> TargetBall_;
    bool Stop_ = false;
    bool OnlyOnce_ = false;  // He has joined the runners.
    bool PickedUp_ = false;
    bool Out_ = false;
    float CountStopStime_ = 0;
  };

  GameManagerHTC& manager() const { return *links->manager_; }
  FielderManager_& field() const;
  Animator& anim() const { return *links->anim_; }
  bool IsRunning() const;

  void StoreInitialPosition();
  bool IsTheFieldsBall(const BallScript_& ball) const;
  void BallFoundAndProceed(BallScript_& ball);
  void DecideWhereTheBallIs(BallScript_& ball);
  void FindNearestDistance(const BallScript_& ball);
  void SteerToCutOff(const BallScript_& ball, Vec3 point);
  void MoveTowardsBall(const BallScript_& ball);
  void RotateTowardsTarget(Vec3 point);
  // Plays the catch or the pick-up.
  void BallPakarLO(BallScript_& ball);
  void BallDisappear();
  void BeginCelebration();
  void StopIfStraggling();
  void FinalStop();

  ThisBall state_;
  // How long he has stood with the ball not yet in his hands. A reset leaves it, so what was left over from an earlier
  // ball shortens his next wait.
  float countNotPickingTime_ = 0;
};

// Of runners registered with these distances to their points, in that order, the ones that the field calls off: each
// distance beyond the nearest two stops the first runner registered with it, so that of two equal distances only the
// first is called off.
std::vector<std::size_t> RunnersToCallOff(std::vector<float> distances);

// The field of the headset match: keeps track of who chases the ball, and gives orders to all nine fielders at once.
class FielderManager_ final : public Component {
 public:
  struct Links {
    std::vector<Ref<FilderAI_>> AllFielders_;
    Link<GameManagerHTC> manager_;
  };
  Wiring<Links> links{this};

  bool OneFielderReaches_ = false;

  void StopAllFielders();
  void StopOtherFielders(const FilderAI_& gatherer);
  // Lets everyone who has given up on the ball go after it again.
  void ResetFieldersStop();
  void FielderCelebration();
  // In a moment everyone runs to the catcher, or without one to the bowler.
  void ActiveCelebrationOfAllOtherFielders(Ref<FilderAI_> catcher = nullptr);
  // Puts every fielder back.
  void ResetAllFielders();
  // Does that and forgets the chase, ready for the next ball.
  void Reset();

  // A fielder has set off with `distance` to run. Soon after the first, all but the nearest two are called off.
  void CheckLesserDistance(FilderAI_& runner, float distance);

 private:
  struct Runner {
    Ref<FilderAI_> fielder;
    float distance;
  };

  // The pruning of the runners.
  void SubFunc();

  std::vector<Runner> RunningFielders;
};

}  // namespace wickora

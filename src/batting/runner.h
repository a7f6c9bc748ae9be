#pragma once

#include <functional>

#include "core/words.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;
class InningsManager;

// Runs one batsman between the creases. Striker and non-striker each carry one; the non-striker's counts the runs.
class NonStrikerBatsman final : public Component {
 public:
  enum class Role { Striker, NonStriker };
  explicit NonStrikerBatsman(Role role) : forward_(role == Role::Striker), role_(role) {}

  struct Links {
    Link<Animator> anim_;
    Link<NonStrikerBatsman> partner;
    Link<InningsManager> manager_;
    // Has the bowler or the keeper break the wicket at that end.
    std::function<void(ThrowSide)> BatsmanRunOut;
    // The computer's batsmen have no dive button.
    bool dives_unbidden;
  };
  Wiring<Links> links{this};

  // This runner sets off, turns back or dives. Each does nothing when he cannot.
  void TakeRun();
  void CancelRun();
  void DiveNow();

  // The throw has arrived at ThrowSide_: both stop, a man short of his ground is run out, and the runs are scored a
  // second later. Call it on either runner; only the first call of a ball counts.
  void StopRun();
  // The stop and the judgement alone.
  void ExecuteTheCurrentRun();
  // The ball has been picked up: they finish the run that they are on, and take no other.
  void YouShouldStopNow() { ball_.CompleteThisAIRun_ = true; }
  // Both stop and this runner is run out, wherever he is.
  void BatsmanOutMP();
  // A boundary stands in place of this ball's runs: they are taken back, and the man who faced is on strike again.
  void DiscountRunWhenBoundary();
  // Both pull up, unjudged, and run no more this ball: after a boundary, a wicket or a pick-up by bowler or keeper.
  void BothBatsmanStop();

  void ResetFunction();

  bool CanTakeRun() const;
  bool CanCancelRun() const { return ball_.Run_ && !ball_.RunCanceled_; }
  // Near enough to the crease for a dive to reach it.
  bool InDivingRange() const;
  bool running() const { return ball_.Run_; }
  bool has_run() const { return ball_.has_run; }
  bool dived() const { return ball_.DiveDone_; }

  // How far he is from the crease he runs to; 0 in his ground.
  float distanceZ_ = 0;
  // He runs, or will next run, toward the bowler's end.
  bool forward_;
  ThrowSide ThrowSide_ = ThrowSide::Bowler;
  bool GotOut_ = false;
  // Runs completed this ball, on the non-striker.
  int tempRun_ = 0;

  void OnFrame() override;

 private:
  struct ThisBall {
    bool Run_ = false;
    bool RunCanceled_ = false;
    bool DiveDone_ = false;
    bool CompleteThisAIRun_ = false;
    bool has_run = false;
    bool over = false;
    float lane_x = 0;
  };

  Vec3 Crease(bool bowlers_end) const;
  bool RunsToTheThrow() const { return forward_ == (ThrowSide_ == ThrowSide::Bowler); }
  NonStrikerBatsman& nonStri_() { return role_ == Role::NonStriker ? *this : *links->partner; }

  void ShouldTakeRun();
  // He has made his ground.
  void PohanchGya();
  void CountRun();
  void ChooseLane();
  // The judgement when the throw arrives; true when he is short of his ground.
  bool RunExectionGenral();
  void YouAreOut();
  // The score step.
  void DecideStrikerNow();
  void PullUp();
  void SlideHome();
  void TurnForTheRun();

  Role role_;
  ThisBall ball_;
};

}  // namespace wickora

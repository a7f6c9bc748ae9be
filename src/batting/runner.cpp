/*
 * Takes one batsman through the runs of a ball, with an object for each of the two men, linked as
 * partners. Calls set flags in ball_, and OnFrame then moves him until he is within a unit of the
 * crease, where PohanchGya ends the run and points him at the other end. Runs are counted in the
 * non-striker's tempRun_ alone, so shared steps go through nonStri_(). Once over is set no run can
 * start until ResetFunction, which has to come between balls.
 */
#include "batting/runner.h"

#include <utility>
#include "core/ground.h"
#include "fielding/steering.h"
#include "match/innings_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "presentation/commentary.h"
#include "presentation/replay_record.h"

namespace wickora {
namespace {

// Within this of the crease his bat is grounded.
constexpr float RunCompletionDistance_ = 1;
constexpr float kShortestDive = 2;
constexpr float kLongestDive = 7;
constexpr float kReachAtFullLength = 2.4f;
constexpr float kSlideSpeed = 11;  // Units a second.
constexpr float kTurnRate = 14;    // Of the remaining turn, a second.
// The batsmen run on either side of the pitch.
constexpr float kLaneX = 1.6f;
// After so many runs the batsmen are told to stop, although a further one still counts.
constexpr int kMostRuns = 4;
constexpr float kScoringDelay = 1;

}  // namespace

bool NonStrikerBatsman::CanTakeRun() const { return !ball_.over && !ball_.Run_; }

bool NonStrikerBatsman::InDivingRange() const {
  // distanceZ_ is as the last running frame left it. A man 2 units out is too near and one 5 units
  // out qualifies; at exactly 7 only a run to the striker's end does.
  return ball_.Run_ && distanceZ_ > kShortestDive &&
         (forward_ ? distanceZ_ < kLongestDive : distanceZ_ <= kLongestDive);
}

Vec3 NonStrikerBatsman::Crease(bool bowlers_end) const {
  return {ball_.lane_x, 0, bowlers_end ? -ground::kCreaseZ : ground::kCreaseZ};
}

void NonStrikerBatsman::TakeRun() {
  if (!CanTakeRun()) return;
  if (!ball_.has_run) ChooseLane();
  // A new run may be called while he still slides. The dive has already flipped forward_, so the
  // crease he made is the one behind him now, and he starts from there.
  if (ball_.DiveDone_) object().SetPosition(Crease(!forward_));
  ball_.DiveDone_ = false;
  ball_.Run_ = ball_.has_run = true;
  links->anim_->speed = 1;
  // Measures distanceZ_ at once. A throw judged before the next frame would otherwise find the 0
  // of the last run and take him to be home.
  ShouldTakeRun();
}

void NonStrikerBatsman::ChooseLane() {
  // Both runners go by the non-striker's side, so their lanes are opposite whoever starts first:
  // with the non-striker at x = 0.5, he takes 1.6 and the striker -1.6.
  const float non_strikers_lane = nonStri_().object().position().x < 0 ? -kLaneX : kLaneX;
  ball_.lane_x = role_ == Role::NonStriker ? non_strikers_lane : -non_strikers_lane;
}

void NonStrikerBatsman::CancelRun() {
  if (!CanCancelRun()) return;
  // PohanchGya flips this again when he is back, so his next run heads for the far end once more.
  forward_ = !forward_;
  ball_.RunCanceled_ = true;
}

void NonStrikerBatsman::DiveNow() {
  if (!ball_.Run_ || !RunsToTheThrow()) return;
  ball_.DiveDone_ = true;
  FireAndRecord(*links->anim_, "DragBat");
  links->manager_->commentary().BatsmanDive();
  // The run is complete at once, although his body is still short of the crease; SlideHome brings
  // it in over the next frames.
  PohanchGya();
}

void NonStrikerBatsman::OnFrame() {
  if (ball_.CompleteThisAIRun_ && !ball_.Run_ && !links->partner->running()) StopRun();
  if (!ball_.has_run) return;
  // Leaves before the turn, because forward_ already points to the next run and he would spin
  // round while sliding.
  if (ball_.DiveDone_) return SlideHome();
  if (ball_.Run_) ShouldTakeRun();
  TurnForTheRun();
}

void NonStrikerBatsman::ShouldTakeRun() {
  const Vec3 crease = Crease(forward_);
  distanceZ_ = std::abs(object().position().z - crease.z);
  if (distanceZ_ < RunCompletionDistance_) {
    FireAndRecord(*links->anim_, "Stop");
    return PohanchGya();
  }
  // Asked for in every frame, because a stroke is played to its end first.
  FireAndRecord(*links->anim_, nonStri_().tempRun_ < kMostRuns ? "Run" : "Stop");
  MoveTowardsTarget(object(), crease, ground::kRunnerSpeed * frame_time());
}

void NonStrikerBatsman::PohanchGya() {
  const bool counts = role_ == Role::NonStriker && !ball_.RunCanceled_;
  distanceZ_ = 0;
  forward_ = !forward_;
  ball_.Run_ = ball_.RunCanceled_ = false;
  if (counts) CountRun();
}

void NonStrikerBatsman::CountRun() {
  ++tempRun_;
  links->manager_->RunCompleted();
}

void NonStrikerBatsman::SlideHome() {
  const Vec3 crease = Crease(!forward_);
  const float short_by = glm::distance(object().position(), crease) - kReachAtFullLength;
  if (short_by <= 0) return;
  // From 5 units out he slides 2.6, and the smaller of the two steps keeps the last one from
  // carrying him too far.
  MoveTowardsTarget(object(), crease, std::min(short_by, kSlideSpeed * frame_time()));
}

void NonStrikerBatsman::TurnForTheRun() {
  object().SetRotation(Slerp(object().rotation(), FromYaw(forward_ ? 180 : 0), kTurnRate * frame_time()));
}

void NonStrikerBatsman::StopRun() {
  // The judgement sets over on both men, so a second call on either cannot queue the scoring
  // twice.
  if (ball_.over) return;
  ExecuteTheCurrentRun();
  After(kScoringDelay, [this] { DecideStrikerNow(); });
}

void NonStrikerBatsman::ExecuteTheCurrentRun() {
  if (ball_.over) return;
  NonStrikerBatsman& partner = *links->partner;
  // Both are judged before either stops, because PullUp clears the Run_ that the judgement reads.
  const bool short_of_ground = RunExectionGenral();
  const bool partner_short_of_ground = partner.RunExectionGenral();
  // A dive completes the run for both, however far the other man has still to go.
  NonStrikerBatsman& counter = nonStri_();
  // If the non-striker himself dived, his run is counted already. This serves the striker's dive
  // while the non-striker is still running and has not turned back.
  if (counter.links->partner->dived() && counter.CanCancelRun()) counter.CountRun();
  BothBatsmanStop();
  if (short_of_ground) return YouAreOut();
  if (partner_short_of_ground) partner.YouAreOut();
}

void NonStrikerBatsman::DecideStrikerNow() { links->manager_->ScoreCompletedRuns(); }

void NonStrikerBatsman::BatsmanOutMP() {
  BothBatsmanStop();
  if (!GotOut_) YouAreOut();
}

void NonStrikerBatsman::DiscountRunWhenBoundary() {
  if (std::exchange(nonStri_().tempRun_, 0) > 0) links->manager_->DiscountCompletedRuns();
}

bool NonStrikerBatsman::RunExectionGenral() {
  // A dive sets distanceZ_ to 0 and ends the run, so the next line finds him home: at 5 units he
  // is in, at 8 he is out. DiveNow refuses when he runs away from the throw.
  if (links->dives_unbidden && distanceZ_ >= RunCompletionDistance_ && distanceZ_ < kLongestDive) DiveNow();
  return ball_.Run_ && distanceZ_ >= RunCompletionDistance_ && RunsToTheThrow();
}

void NonStrikerBatsman::YouAreOut() {
  GotOut_ = true;
  links->BatsmanRunOut(ThrowSide_);
  links->manager_->PlayerGotOut(DismissalKind::RunOut);
  links->manager_->SoundManagement(SoundCue::Roar);
}

void NonStrikerBatsman::BothBatsmanStop() {
  PullUp();
  links->partner->PullUp();
}

void NonStrikerBatsman::PullUp() {
  if (ball_.Run_) FireAndRecord(*links->anim_, "Stop");
  ball_.Run_ = false;
  ball_.over = true;
}

void NonStrikerBatsman::ResetFunction() {
  // Drops a scoring step still waiting from the last ball, which would otherwise land in the new
  // one.
  CancelTasks();
  ball_ = {};
  distanceZ_ = 0;
  tempRun_ = 0;
  GotOut_ = false;
  forward_ = role_ == Role::Striker;
  ThrowSide_ = ThrowSide::Bowler;
  links->anim_->Reset();
}

}  // namespace wickora

/*
 * Turns a decision into the umpire's signal, its prop and, for a boundary, the clearing up.
 * Runners, where there are any, stop at once; after two seconds the ball goes and they are reset,
 * and after three the keeper is sent back.
 */
#include "older_vr/older_umpire.h"

#include "batting/runner.h"
#include "fielding/umpire.h"
#include "older_vr/older_keeper.h"
#include "platform/animation/animator.h"

namespace wickora {
namespace {

// Seconds from a boundary.
constexpr float kBallLiesBeyondTheRope = 2;
constexpr float kRunnersAreSentBack = 2;
constexpr float kKeeperIsSentBack = 3;

}  // namespace

void UmpireScriptVROld::RecieveMessagesForDecision(UmpireDecision Message) {
  links->anim_->Fire(Word(Message));
  // These have no prop, and must leave before the decision's value is used as an index into the
  // three DecisionObjects_.
  if (Message == UmpireDecision::Wide || Message == UmpireDecision::NoBall) return;
  ShowDecisionProp(links->DecisionObjects_[static_cast<std::size_t>(Message)], *links->BoundaryPlace_);
  if (Message == UmpireDecision::Out) return;
  if (Object* ball = scene().FindWithTag("Ball")) ball->DestroyAfter(kBallLiesBeyondTheRope);
  StopRunningForRun();
  Run(ResetAfterSomeTime(kKeeperIsSentBack));
}

void UmpireScriptVROld::StopRunningForRun() {
  auto* runner = scene().Find<NonStrikerBatsman>();
  if (!runner) return;
  runner->BothBatsmanStop();
  runner->DiscountRunWhenBoundary();
  After(kRunnersAreSentBack, [this] { ResetNonStrikerEnd(); });
}

void UmpireScriptVROld::ResetNonStrikerEnd() {
  scene().ForEach<NonStrikerBatsman>([](NonStrikerBatsman& runner) { runner.ResetFunction(); });
}

Routine UmpireScriptVROld::ResetAfterSomeTime(float Time) {
  co_await Seconds{Time};
  links->keeper->MoveBack_ = true;
}

}  // namespace wickora

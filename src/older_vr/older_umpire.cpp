#include "older_vr/older_umpire.h"

#include "fielding/umpire.h"
#include "older_vr/older_keeper.h"
#include "platform/animation/animator.h"

namespace wickora {
namespace {

// Seconds from a boundary.
constexpr float kBallLiesBeyondTheRope = 2;
constexpr float kKeeperIsSentBack = 3;

}  // namespace

void UmpireScriptVROld::RecieveMessagesForDecision(UmpireDecision Message) {
  links->anim_->Fire(Word(Message));
  if (Message == UmpireDecision::Wide || Message == UmpireDecision::NoBall) return;
  ShowDecisionProp(links->DecisionObjects_[static_cast<std::size_t>(Message)], *links->BoundaryPlace_);
  if (Message == UmpireDecision::Out) return;
  if (Object* ball = scene().FindWithTag("Ball")) ball->DestroyAfter(kBallLiesBeyondTheRope);
  After(kKeeperIsSentBack, [this] { links->keeper->MoveBack_ = true; });
}

}  // namespace wickora

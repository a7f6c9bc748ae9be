/*
 * Turns one decision into an animation trigger, a prop at one of two places and the step that
 * follows. A four stops the batsmen, a four or six asks the innings manager for a replay, and a
 * wide returns to the play view after 2.4 seconds.
 */
#include "fielding/umpire.h"

#include "batting/runner.h"
#include "match/innings_manager.h"
#include "platform/animation/animator.h"

namespace wickora {

namespace {

constexpr float kPropSeconds = 3;
constexpr float kBoundarySignalSeconds = 2;
constexpr float kWideSignalSeconds = 2.4f;

}  // namespace

void ShowDecisionProp(const Template& prop, Object& place) {
  Object& copy = place.scene().Spawn(prop, place.position(), place.rotation());
  copy.SetParent(&place);
  copy.DestroyAfter(kPropSeconds);
}

void UmpireScriptVR::RecieveMessagesForDecision(UmpireDecision Message) {
  links->anim_->Fire(Word(Message));
  // A no-ball ends here: the four props are indexed by the decision's value, and none is for it.
  if (Message == UmpireDecision::NoBall) return;
  Object& place = Message == UmpireDecision::Out ? *links->OutPlace_ : *links->BoundaryPlace_;
  ShowDecisionProp(links->DecisionObjects_[static_cast<std::size_t>(Message)], place);

  if (Message == UmpireDecision::Four) StopRunningForRun();
  if (Message == UmpireDecision::Four || Message == UmpireDecision::Six) {
    links->manager->OutReplay(kBoundarySignalSeconds);
  } else if (Message == UmpireDecision::Wide) {
    After(kWideSignalSeconds, [this] { WideBallFunc(); });
  }
}

void UmpireScriptVR::StopRunningForRun() { links->runner->BothBatsmanStop(); }

void UmpireScriptVR::WideBallFunc() { links->manager->ActiveDesiredScene(GameSceneIndex::Play); }

}  // namespace wickora

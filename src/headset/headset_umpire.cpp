/*
 * Turns the decisions that reach the umpire into signals, crowd movement, flames and fireworks.
 * RecieveMessagesForDecision signals wides and no-balls and starts the all-out ending, while
 * CreateInstantEffects signals fours, sixes and dismissals and sets off the show around them.
 */
#include "headset/headset_umpire.h"

#include <utility>

#include "fielding/crowd.h"
#include "headset/headset_match.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr float kSecondsOfBallAfterSix = 0.8f;
constexpr float kSecondsOfBallAfterFour = 2;
constexpr float kSecondsOfFireworks = 7;

}  // namespace

void UmpireScriptVR_::IdleStandingFunc() {
  object().SetPose(links->UmpireIdlePosition_);
  links->anim_->Fire("Static");
}

void UmpireScriptVR_::RecieveMessagesForDecision(UmpireDecision Message) {
  if (Message == UmpireDecision::Wide || Message == UmpireDecision::NoBall) {
    links->anim_->Fire(Word(Message));
  } else if (Message == UmpireDecision::Out && links->manager_->TotalWcketsFall_ >= GameManagerHTC::kWickets) {
    links->manager_->AllOut();
  }
}

void UmpireScriptVR_::CreateInstantEffects(UmpireDecision decision) {
  engine().Shared<CrowdMood>().AnimateCrowd_ = true;
  const bool six = decision == UmpireDecision::Six;
  const bool boundary = six || decision == UmpireDecision::Four;
  // A signal already under way carries on.
  if (boundary || decision == UmpireDecision::Out) links->anim_->Fire(Word(decision));
  // Only a boundary removes the ball, after a delay that leaves it in view for a while; a
  // dismissal leaves it alone.
  if (Object* ball = scene().FindWithTag("Ball"); ball && boundary) {
    ball->DestroyAfter(six ? kSecondsOfBallAfterSix : kSecondsOfBallAfterFour);
  }
  CreateFireEffects();
}

void UmpireScriptVR_::CreateFireEffects() {
  // The flames never go out, so they are lit only once.
  if (!std::exchange(fires_lit_, true)) {
    for (const Object* place : links->FirePositionsContainer->children()) {
      scene().Spawn(links->FireEffect, place->position(), place->rotation());
    }
  }
  for (std::size_t i = 0; const Object* place : links->FireWorksContainer->children()) {
    scene()
        .Spawn(links->fireWorks.at(i++), place->position(), FromEuler({-90, 0, 0}))
        .DestroyAfter(kSecondsOfFireworks);
  }
}

}  // namespace wickora

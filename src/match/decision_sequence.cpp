#include "match/decision_sequence.h"

#include "bowling/match_bowler.h"
#include "fielding/umpire.h"
#include "match/innings_manager.h"
#include "match/scorecards.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

// Seconds.
constexpr float kBoundarySignalDelay = 2;
constexpr float kOutSignalDelay = 5;
constexpr float kWicketReplayDelay = 8;
constexpr float kOutSceneDelay = 0.5f;
constexpr float kOutSceneLength = 6;

}  // namespace

void DecisionSequence::FollowBoundary(UmpireDecision decision) {
  holds_ball_ = true;
  ShowUmpireAfterSomeTime(kBoundarySignalDelay, decision);
}

void DecisionSequence::FollowWicket() {
  holds_ball_ = true;
  ShowUmpireAfterSomeTime(kOutSignalDelay, UmpireDecision::Out);
  OutReplay(kWicketReplayDelay);
}

void DecisionSequence::ShowUmpireAfterSomeTime(float delay, UmpireDecision decision) {
  After(delay, [this, decision] { ShowUmpire(decision); });
}

void DecisionSequence::ShowUmpire(UmpireDecision decision) {
  links->manager->ActiveDesiredScene(GameSceneIndex::Umpire);
  links->umpire->RecieveMessagesForDecision(decision);
}

void DecisionSequence::OutReplay(float delay) {
  After(delay, [this] { CompleteReplay(); });
}

void DecisionSequence::CompleteReplay() {
  if (BallScript* ball = BallInPlay(scene())) ball->object().Destroy();
  Run(ResetAfterAudio());
}

Routine DecisionSequence::ResetAfterAudio() {
  co_await Until([this] { return !links->manager->commentary().Speaking() && !links->manager->PanelShowing(); });
  engine().SetTimeScale(1);
  links->manager->ActiveDesiredScene(GameSceneIndex::Play);
  if (links->manager->delivery().dismissal) {
    After(kOutSceneDelay, [this] { ShowBatsmanOutScene(); });
  } else {
    ReleaseBall();
  }
}

void DecisionSequence::ShowBatsmanOutScene() {
  out_scene_showing_ = true;
  links->striker_model->SetActive(false);
  links->manager->ActiveDesiredScene(GameSceneIndex::BatsmanOut);
  links->batsmanStat_->ShowStats();
  links->manager->commentary().InningsOver();
  for (const auto& stumps : links->stumps) stumps->Fire("ReBuild");
  After(kOutSceneLength, [this] { ExitTheBatsmanOutScene(); });
}

void DecisionSequence::ExitTheBatsmanOutScene() {
  if (!out_scene_showing_) return;
  out_scene_showing_ = false;
  links->striker_model->SetActive(true);
  links->manager->ActiveDesiredScene(GameSceneIndex::Play);
  ReleaseBall();
}

void DecisionSequence::ReleaseBall() {
  CancelTasks();
  holds_ball_ = false;
  links->bowler->SkipBtnFunc();
}

}  // namespace wickora

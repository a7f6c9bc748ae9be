/*
 * Plays out a boundary or a wicket as a chain of delayed tasks. A wicket schedules its signal and
 * its replay at once, while a boundary schedules only the signal and waits for a call to
 * OutReplay. Both then pass through CompleteReplay, wait for the commentators, and end the ball
 * directly or by way of the walk back. The hold taken at the start is given up only in
 * ReleaseBall.
 */
#include "match/decision_sequence.h"

#include "bowling/match_bowler.h"
#include "core/camera_numbers.h"
#include "fielding/umpire.h"
#include "match/innings_manager.h"
#include "match/innings_rules.h"
#include "match/scorecards.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "presentation/commentary.h"
#include "presentation/replay_player.h"

namespace wickora {
namespace {

// Seconds.
constexpr float kBoundarySignalDelay = 2;
constexpr float kBowlersCloseUpDelay = 1.4f;
constexpr float kRecordingAfterWicket = 3;
constexpr float kOutSignalDelay = 5;
constexpr float kWicketReplayDelay = 8;
constexpr float kOutSceneDelay = 0.5f;
constexpr float kOutSceneLength = 6;

}  // namespace

void DecisionSequence::StartRecording() { links->replay_->RecordNewBall(); }

void DecisionSequence::ResetReplay() { links->replay_->Reset(); }

void DecisionSequence::FollowBoundary(UmpireDecision decision) {
  holds_ball_ = true;
  MsgForReplay_ = Word(decision);
  links->replay_->MarkTheMoment(kBoundarySignalDelay);
  ShowUmpireAfterSomeTime(kBoundarySignalDelay, decision);
}

void DecisionSequence::FollowWicket() {
  holds_ball_ = true;
  // The delivery must already carry its dismissal, which is read here unchecked.
  MsgForReplay_ = Word(*links->manager->delivery().dismissal);
  links->replay_->MarkTheMoment(kRecordingAfterWicket);
  ShowUmpireAfterSomeTime(kOutSignalDelay, UmpireDecision::Out);
  // Counted from the wicket like the signal: the umpire shows at 5 s and the replay starts at 8 s,
  // which leaves him 3 s.
  OutReplay(kWicketReplayDelay);
  if (links->manager->ball().WicketHit_) {
    After(kBowlersCloseUpDelay, [this] { links->manager->ActiveDesiredCamera(kBowlerCamera); });
  }
}

void DecisionSequence::ShowUmpireAfterSomeTime(float delay, UmpireDecision decision) {
  After(delay, [this, decision] { ShowUmpire(decision); });
}

void DecisionSequence::ShowUmpire(UmpireDecision decision) {
  links->manager->ActiveDesiredScene(GameSceneIndex::Umpire);
  links->umpire->RecieveMessagesForDecision(decision);
}

void DecisionSequence::OutReplay(float delay) {
  After(delay, [this] { ShowReplay(); });
}

void DecisionSequence::ShowReplay() {
  if (BallScript* ball = BallInPlay(scene())) ball->object().Destroy();
  // Two players could not skip a replay together.
  if (links->manager->rules().two_devices || !links->replay_->StartReplay(MsgForReplay_)) return CompleteReplay();
  links->umpire_view->SetActive(false);
}

// ShowReplay comes here at once when there is nothing to replay, so the ball still gets ended.
void DecisionSequence::CompleteReplay() { Run(ResetAfterAudio()); }

void DecisionSequence::Skip() {
  links->replayManager_->SkipBtnFunc();
  ExitTheBatsmanOutScene();
}

Routine DecisionSequence::ResetAfterAudio() {
  // Waiting for the panel as well keeps the next line from starting time again beneath it.
  co_await Until([this] { return !links->manager->commentary().Speaking() && !links->manager->PanelShowing(); });
  engine().SetTimeScale(1);
  links->manager->ActiveDesiredScene(GameSceneIndex::Play);
  if (links->manager->delivery().dismissal) {
    // The replay's last picture stays up until then.
    After(kOutSceneDelay, [this] { ShowBatsmanOutScene(); });
  } else {
    ReleaseBall();
  }
}

void DecisionSequence::ShowBatsmanOutScene() {
  out_scene_showing_ = true;
  ResetReplay();
  links->manager->ActiveDesiredScene(GameSceneIndex::BatsmanOut);
  links->batsmanStat_->ShowStats();
  links->manager->commentary().InningsOver();
  for (const auto& stumps : links->stumps) stumps->Fire("ReBuild");
  out_scene_ends_at_ = engine().time() + kOutSceneLength;
  After(kOutSceneLength, [this] { ExitTheBatsmanOutScene(); });
}

void DecisionSequence::ExitTheBatsmanOutScene() {
  // Both the timer and Skip lead here, and only the first of them may end the ball.
  if (!out_scene_showing_) return;
  out_scene_showing_ = false;
  links->manager->ActiveDesiredScene(GameSceneIndex::Play);
  ReleaseBall();
  if (!links->manager->rules().new_batsman_called_from_walk_back) return;
  links->manager->commentary().NewbatsmanComes();
  // Skipped: the walk back's own end still comes, and calls him once more.
  const double left = out_scene_ends_at_ - engine().time();
  // Scheduled after ReleaseBall, which would have cancelled it. Skipped 2 s into the 6 s walk
  // back, this leaves a call 4 s later.
  if (left > 0) After(static_cast<float>(left), [this] { links->manager->commentary().NewbatsmanComes(); });
}

void DecisionSequence::ReleaseBall() {
  // Drops whatever signal, replay or scene end is still pending, so that none of them breaks into
  // the next ball.
  CancelTasks();
  holds_ball_ = false;
  ResetReplay();
  links->bowler->SkipBtnFunc();
}

}  // namespace wickora

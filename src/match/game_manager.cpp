/*
 * Drives the deliveries of the two kinds of innings on top of InningsManager. When the player
 * bats, timers lead from one ball to the run-up and on to his input; when he bowls, nothing starts
 * until he presses the button. BeginDelivery guards both ways in.
 */
#include "match/game_manager.h"

#include "batting/striker.h"
#include "match/decision_sequence.h"
#include "match/innings_rules.h"
#include "platform/scene/engine.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

// Seconds.
constexpr float kTimeBetweenBalls = 1;
constexpr float kShotInputDelay = 3;
constexpr float kBowlerChangedMessageTime = 3;
constexpr float kStandStillBetweenOvers = 2;

}  // namespace

GameManager::GameManager() : InningsManager(kBattingInnings) {}

void GameManager::ReadyForNextBall() {
  controls->take_guard();
  After(kTimeBetweenBalls, [this] { ReadyButton(); });
}

void GameManager::ReadyButton() {
  if (!BeginDelivery()) return;
  SoundManagement(SoundCue::RunUp);
  // Input opens 4 s after the call for the next ball: 1 s until the run-up and 3 s of it.
  After(kShotInputDelay, [this] { ActiveSwipeScript(); });
}

void GameManager::ActiveSwipeScript() {
  // Asked again because the delivery may have ended during the delay.
  if (DeliveryUnderWay()) controls->open_shot_input();
}

void GameManager::OnFrame() {
  InningsManager::OnFrame();
  if (engine().time_scale() == 0) controls->hide_timing_bar();
}

// Nobody comes on to bowl in an innings that the over has ended.
void GameManager::CheckBowlingChange() {
  if (InningsIsComplete(figures(), total_overs(), TargetScore())) return;
  const int next = NextBowler(figures(), bowling_side().players, total_overs());
  // The same man carries on, so no message is shown.
  if (next == figures().bowler) return;
  ChangeBowler(next);
  BowlerChangedMsg_->SetActive(true);
  After(kBowlerChangedMessageTime, [this] { BowlerChangedTextDisabled(); });
}

void GameManager::BowlerChangedTextDisabled() { BowlerChangedMsg_->SetActive(false); }

BowlingGameManager::BowlingGameManager() : InningsManager(kBowlingInnings) {}

bool BowlingGameManager::ReadyButtonFunc() {
  if (!BeginDelivery()) return false;
  // Reached only once the delivery has begun, so a press at another time changes nothing.
  ball().PlayerCouldAdjustPoition_ = true;
  links->Batsman_->SetEnabled(true);
  return true;
}

void BowlingGameManager::skipCommentart() { commentary().audioQueue.clear(); }

void BowlingGameManager::ResetReplay() { links->decisions->ResetReplay(); }

void BowlingGameManager::ActivePlayingScene() { ActiveDesiredScene(GameSceneIndex::Play); }

void BowlingGameManager::SkipUmpireSignal() {
  // A reset now would empty the recorders before the replay that is still to come.
  if (links->decisions->holds_ball()) return;
  ResetReplay();
  ActivePlayingScene();
}

// Also when the over has ended the innings: the panel that follows at once keeps time standing after the 2 s.
void BowlingGameManager::PauseBetweenOvers() { Run(StandStill()); }

Routine BowlingGameManager::StandStill() {
  engine().SetTimeScale(0);
  // Real seconds, because game time stands still and a wait in it would not end.
  co_await RealSeconds{kStandStillBetweenOvers};
  if (!PanelShowing()) engine().SetTimeScale(1);
}

}  // namespace wickora

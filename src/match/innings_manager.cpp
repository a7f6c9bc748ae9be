// The life of a ball: what the actors report, and how the ball is closed.
#include "match/innings_manager.h"

#include "batting/runner.h"
#include "batting/shot_model.h"
#include "batting/striker.h"
#include "bowling/match_bowler.h"
#include "core/camera_numbers.h"
#include "core/play_status.h"
#include "fielding/field_manager.h"
#include "fielding/wicket_keeper.h"
#include "match/decision_sequence.h"
#include "match/innings_rules.h"
#include "match/match_panels.h"
#include "match/match_views.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "presentation/commentary.h"
#include "presentation/match_sounds.h"

namespace wickora {

// ReadyForNextBall() comes last because an override may call BeginDelivery() from it, which needs
// the stage to be Waiting already and should find the striker's hand and the play camera settled.
void InningsManager::ResetExtraFunc() {
  stage_ = Stage::Waiting;
  DecideLeftHandedOrRightHanded();
  ActiveDesiredCamera(kPlayCamera);
  ReadyForNextBall();
}

// Refused unless a ball is awaited and no panel shows. A second call for the same ball finds the
// stage at InPlay and returns false, so neither the run-up nor the watchdog is started twice.
bool InningsManager::BeginDelivery() {
  if (!AwaitsDelivery() || PanelShowing()) return false;
  stage_ = Stage::InPlay;
  engine().SetTimeScale(1);
  remarks_.IntroduceDelivery();
  links->decisions->StartRecording();
  links->bowler_->StartRunUp();
  links->KeeperScript_->BeReady();
  watchdog_ = After(rules_.watchdog_seconds, [this] { OnRemoveLoopHole(); });
  return true;
}

// Does not close the ball itself but has the bowler skip to its end. Nothing happens once the end
// has been claimed, or while the decision sequence is holding the ball for a boundary or a wicket.
void InningsManager::OnRemoveLoopHole() {
  if (!TakesReports() || links->decisions->holds_ball()) return;
  ++engine().Shared<PlayStatus>().watchdogs;
  links->bowler_->SkipBtnFunc();
}

// Asks for DeliveryUnderWay() and not TakesReports(), so the release is recorded even where
// HeedsReports() is false.
void InningsManager::BallBowled() {
  if (DeliveryUnderWay()) scorer_.BallBowled();
}

void InningsManager::WideCalled() {
  if (TakesReports() && scorer_.Wide()) commentary().ExtraBalls.seventh_shown = true;
}

void InningsManager::RunCompleted() {
  if (TakesReports()) scorer_.RunCompleted();
}

// Does not test the stage, unlike the other reports, so the batsmen's runs can still go on the
// board after the end of the ball has been claimed.
void InningsManager::ScoreCompletedRuns() {
  if (!HeedsReports() || !delivery().bowled || delivery().dead()) return;
  scorer_.ScoreCompletedRuns();
  remarks_.RemarkOnRuns();
}

void InningsManager::StumpsHit(BallScript& /*ball*/) {
  if (!TakesReports() || delivery().dead()) return;
  // Set before the dismissal, so that whatever PlayerGotOut() sets going can already see that the
  // wicket was hit.
  ball_.WicketHit_ = true;
  PlayerGotOut(DismissalKind::WicketOut);
  SoundManagement(SoundCue::Stumps);
  SoundManagement(SoundCue::Roar);
}

void InningsManager::BoundaryReached(BallScript& ball, int runs) { ScoreBoundary(runs, ball.HittedWithBat_); }

void InningsManager::ScoreBoundary(int runs, bool off_the_bat) {
  if (!TakesReports() || !scorer_.Boundary(runs, off_the_bat)) return;
  const bool six = runs == 6;
  links->NonStrikerScript_->BothBatsmanStop();
  remarks_.RemarkOnBoundary();
  SoundManagement(six ? SoundCue::Roar : SoundCue::Four);
  links->decisions->FollowBoundary(six ? UmpireDecision::Six : UmpireDecision::Four);
}

// Dismiss() must come first: RemarkOnWicket() reads the dismissal it records, and its refusal
// keeps a second report from starting the celebrations again.
void InningsManager::PlayerGotOut(DismissalKind kind) {
  if (!TakesReports() || !scorer_.Dismiss(kind, CurrentBowler().Name_)) return;
  remarks_.RemarkOnWicket();
  StopPlayAndCelebrate();
  links->decisions->FollowWicket();
}

void InningsManager::StopPlayAndCelebrate() {
  links->NonStrikerScript_->BothBatsmanStop();
  links->FieldManager_->StopAllFielders();
  links->bowler_->StopFielding();
  links->FieldManager_->FielderCelebration();
  links->KeeperScript_->anim().Fire("Celebrate");
  links->Batsman_->anim().Fire("Exit");
  links->bowler_->anim().Fire("Celebrate");
}

// Moving to Ending makes a second claim fail and shuts out the reports that are guarded by
// TakesReports().
bool InningsManager::ClaimEndOfBall() {
  if (!TakesReports() || links->decisions->holds_ball()) return false;
  stage_ = Stage::Ending;
  return true;
}

// Works only after a successful ClaimEndOfBall(). Both ways out of it leave the Ending stage, so a
// repeated call returns at once.
void InningsManager::CloseBall() {
  if (stage_ != Stage::Ending) return;
  Cancel(watchdog_);
  links->decisions->ResetReplay();
  // Outstanding runs are scored before the summing up, which puts the ball's final run count on
  // the strip.
  scorer_.ScoreCompletedRuns();
  remarks_.SumUpBall();
  // Both facts are copied before scorer_.CloseBall(), since delivery() refers to the scorer's own
  // state and they must describe the ball being closed.
  const bool was_bowled = delivery().bowled;
  const bool wicket_fell = delivery().dismissal.has_value();
  const std::optional<OverSummary> over = scorer_.CloseBall();
  ball_ = {};
  if (was_bowled) ++links->bowler_->ballIndex_;
  // The over is changed before OnBallClosed(), so that the hook sees the strike and bowler with
  // which the next ball starts.
  if (over) ChangeTheOver(*over);
  OnBallClosed();
  ResetMainCameraPosition();
  if (InningsIsComplete(figures(), total_overs_, TargetScore_)) {
    EndInnings();
  } else {
    if (wicket_fell) remarks_.WelcomeNewBatsman();
    ResetExtraFunc();
  }
}

// The strike changes even when the over ends the innings, so that a save made at the break holds the right striker.
void InningsManager::ChangeTheOver(OverSummary over) {
  remarks_.ReviewOver(over);
  // The over just closed is already counted: in a five-over innings the fifth gives 5 < 5, false,
  // so no bowler is chosen and only the rule can still change the strike.
  const bool overs_remain = figures().CountOvers_ < total_overs_;
  if (overs_remain || rules_.strike_changes_after_last_over) scorer_.ChangeStrikersAfterOver();
  if (overs_remain) {
    CheckBowlingChange();
    PauseBetweenOvers();
  }
}

// Replaces the scorer as a whole, so anything it held about a delivery goes with the old one.
void InningsManager::AdoptFigures(const InningsFigures& figures) { scorer_ = Scorer(figures, rules_.strike_moves); }

void InningsManager::ChangeBowler(int id) {
  // The scorer changes first because CurrentBowler() looks up the man by figures().bowler.
  scorer_.ChangeBowler(id);
  links->bowler_->BowlingTypeSelctionButton(CurrentBowler().BowlingStyle_);
}

// Repeated before each ball because the strike may have changed. A record with neither "L" nor "R"
// leaves the hand as it was, Right at the start.
void InningsManager::DecideLeftHandedOrRightHanded() {
  const std::string& hand = batting_side_.Player(figures().striker()).BattingHand_;
  if (hand == "L") BatsmanHand_ = BattingHand::Left;
  if (hand == "R") BatsmanHand_ = BattingHand::Right;
  links->commonScript_->BattingHandSetting(BatsmanHand_);
}

void InningsManager::ActiveDesiredCamera(int index) {
  if (index == kThrowCamera && rules_.player_bats) ResetMainCameraPosition();
  links->views->ActiveDesiredCamera(index);
}

void InningsManager::OnFrame() { remarks_.AnnounceMilestone(); }

void InningsManager::ShowUmpire(UmpireDecision decision) { links->decisions->ShowUmpire(decision); }
void InningsManager::OutReplay(float delay) { links->decisions->OutReplay(delay); }
bool InningsManager::PlayViewShowing() const { return links->views->showing() == GameSceneIndex::Play; }
bool InningsManager::PanelShowing() const { return links->panels->showing(); }
void InningsManager::ActiveDesiredScene(GameSceneIndex scene) { links->views->ActiveDesiredScene(scene); }
void InningsManager::ResetMainCameraPosition() { links->views->ResetMainCameraPosition(); }

void InningsManager::SoundManagement(SoundCue cue) {
  // Each set of rules mutes one cue: Applause when the player bats, RunUp when he bowls.
  if (cue != rules_.silent_cue) links->sounds->Play(cue);
}

}  // namespace wickora

/*
 * Keeps the score of one innings and decides what follows each ball. BallBowled opens a ball, the
 * actors' reports count only while it is open, and ResetForNewBall closes it, then moves on to the
 * second innings, the result or the next ball. The target lives in the engine's shared OlderMatch,
 * so it outlasts the change of scene between the innings.
 */
#include "older_vr/older_innings.h"

#include <fmt/format.h>

#include <utility>

#include "batting/batsman.h"
#include "core/scene_names.h"
#include "match/innings_figures.h"
#include "match/match_settings.h"
#include "older_vr/older_fielder.h"
#include "older_vr/older_keeper.h"
#include "older_vr/older_umpire.h"
#include "platform/scene/engine.h"
#include "platform/ui/widget.h"
#include "presentation/older_vr_commentary.h"

namespace wickora {

void OlderInnings::OnStart() {
  const int target = engine().Shared<OlderMatch>().TargetScore_;
  cast->board.TargetBar_->SetActive(target != 0);
  cast->board.TargetText_->text = fmt::format("TARGET : {}", target);
  cast->board.totalOversText_->text = fmt::format("({})", TotalOvers(engine()));
  ShowScore();
}

void OlderInnings::OnFrame() {
  if (input().Take(Key::Pad0)) ShowCamera(cast->Cameras_[0]->active() ? 1 : 0);
  if (input().Take(Key::Escape)) Leave();
}

void OlderInnings::ShowCamera(int index) {
  cast->Cameras_[0]->SetActive(index == 0);
  cast->Cameras_[1]->SetActive(index == 1);
  if (cast->BodyParts_) cast->BodyParts_->SetActive(index == 1);
}

void OlderInnings::Leave() {
  engine().LoadScene(scene_names::kVrMainMenu);
  if (TeamSelectionMainMEnu* settings = FindMatchSettings(scene())) settings->object().Destroy();
}

void OlderInnings::BallBowled() {
  ball_in_play_ = true;
  wide_called_ = false;
  CountBalls(1);
}

// A wide is a run, and the ball is bowled again. The batsmen call it only once the ball can no longer hit the stumps,
// so it stands.
void OlderInnings::WideCalled() {
  // The exchange stands last, so a report that the first two tests reject leaves wide_called_
  // untouched. It lets a wide count once per ball, however often it is called.
  if (!ball_in_play_ || WicketHit_ || std::exchange(wide_called_, true)) return;
  cast->umpire->RecieveMessagesForDecision(UmpireDecision::Wide);
  ++CountScore_;
  // Takes back the ball that BallBowled counted at the release. CountBalls also redraws the board,
  // so the run has to be added before it.
  CountBalls(-1);
}

void OlderInnings::CatchTaken() {
  if (!ball_in_play_) return;
  ++TotalWcketsFall_;
  ShowScore();
}

void OlderInnings::StumpsHit(BallScript& /*ball*/) {
  if (!ball_in_play_ || std::exchange(WicketHit_, true)) return;
  cast->umpire->RecieveMessagesForDecision(UmpireDecision::Out);
  ++TotalWcketsFall_;
  ShowScore();
}

void OlderInnings::BoundaryReached(BallScript& /*ball*/, int runs) {
  if (!ball_in_play_) return;
  cast->umpire->RecieveMessagesForDecision(runs == 6 ? UmpireDecision::Six : UmpireDecision::Four);
  CountScore_ += runs;
  ShowScore();
  // With the player batting the ball closes here, and later reports and requests are ignored.
  // Otherwise it stays open until a request falls due, such as the fielders' own after a boundary.
  if (player_bats_) ResetForNewBall();
}

void OlderInnings::CountBalls(int change) {
  // Working in total balls lets a change carry across an over in both directions: with six to the
  // over, a wide at 1.0 gives 6 - 1 = 5, shown as 0.5.
  const int balls = CountOvers_ * kBallsInAnOver + CountBalls_ + change;
  CountOvers_ = balls / kBallsInAnOver;
  CountBalls_ = balls % kBallsInAnOver;
  ShowScore();
}

void OlderInnings::ShowScore() {
  cast->board.TotalScore_->text = fmt::format("{}/{}", CountScore_, TotalWcketsFall_);
  cast->board.OversBowledText_->text = fmt::format("{}.{}", CountOvers_, CountBalls_);
}

void OlderInnings::EndBallAfter(float seconds) {
  if (ball_in_play_) After(seconds, [this] { ResetForNewBall(); });
}

void OlderInnings::ResetForNewBall() {
  if (!std::exchange(ball_in_play_, false)) return;
  // Drops the requests still waiting from EndBallAfter, which would otherwise cut the next ball
  // short. It has to come before ResetExtraFunc, which may schedule a task on this same component.
  CancelTasks();
  int& target = engine().Shared<OlderMatch>().TargetScore_;
  const bool overs_bowled = CountOvers_ >= TotalOvers(engine());
  if (target == 0 && overs_bowled) {
    // One more than the first innings made: after 45 the target is 46, and a chase that stops at
    // 45 loses.
    target = CountScore_ + 1;
    engine().LoadScene(player_bats_ ? scene_names::kBowlingVr : scene_names::kBattingVr);
  } else if (target != 0 && (overs_bowled || CountScore_ >= target)) {
    ShowResult(CountScore_ >= target);
  } else {
    WicketHit_ = false;
    ResetExtraFunc();
  }
}

void OlderInnings::ShowResult(bool chaser_won) {
  // The chaser is whoever bats in this innings, so the player wins by batting in a successful
  // chase or by bowling in a failed one.
  cast->board.YouWonText_->text = chaser_won == player_bats_ ? "YOU WON!!" : "YOU LOOSE!!";
  cast->board.result_panel->SetActive(true);
  cast->commentator->HowWasBall(CommentryManager::Remark::MatchOver);
  engine().SetTimeScale(0);
}

void OlderInnings::ResetActors() {
  RemoveAllBalls(scene());
  cast->batsman->CallResetFunction();
  cast->keeper->NewReset();
  cast->fieldManager_->ResetPositionsOfFielders();
  cast->umpire->CancelTasks();
}

}  // namespace wickora

/*
 * Applies the events of one delivery to the innings figures. BallBowled opens the delivery, the
 * calls in between record what happens, and CloseBall settles it and clears the state for the
 * next. Most calls in between are ignored unless the ball is live.
 */
#include "match/scorer.h"

#include <utility>

namespace wickora {

Scorer::Scorer(InningsFigures figures, StrikeMoves strike_moves)
    : figures_(std::move(figures)), strike_moves_(strike_moves) {}

bool Scorer::BallBowled() {
  if (delivery_.bowled) return false;
  before_delivery_ = figures_;
  delivery_ = {.bowled = true, .faced_slot = figures_.CurrentlyPlayingPlayerIndex_};
  figures_.CountBall();
  return true;
}

bool Scorer::Wide() {
  if (!live() || delivery_.wide) return false;
  delivery_.wide = true;
  figures_.CountWide(man_who_faced());
  return true;
}

void Scorer::RunCompleted() {
  if (!live()) return;
  ++delivery_.runs_completed;
  if (strike_moves_ == StrikeMoves::WithEachRun) figures_.SwapStrike();
}

void Scorer::ScoreCompletedRuns() {
  if (!live()) return;
  // Only runs not yet on the board are added: with 1 scored and 3 completed, this yields 2. A
  // repeated call yields 0 and leaves the strike alone.
  const int runs = delivery_.runs_completed - std::exchange(delivery_.runs_scored, delivery_.runs_completed);
  figures_.AddRuns(runs, man_who_faced());
  if (strike_moves_ == StrikeMoves::WhenScored && runs % 2 == 1) figures_.SwapStrike();
}

void Scorer::DiscountCompletedRuns() {
  // Does not ask for a live ball, since a boundary has already made it dead when the runs before
  // it must come off.
  if (!delivery_.bowled || delivery_.dismissal) return;
  figures_.AddRuns(-delivery_.runs_scored, man_who_faced());
  figures_.CurrentlyPlayingPlayerIndex_ = delivery_.faced_slot;
  delivery_.runs_completed = delivery_.runs_scored = 0;
}

bool Scorer::Boundary(int runs, bool off_the_bat) {
  if (!live()) return false;
  delivery_.boundary = runs;
  figures_.AddRuns(runs, off_the_bat ? std::optional(man_who_faced()) : std::nullopt);
  return true;
}

bool Scorer::Dismiss(DismissalKind kind, std::string_view bowler_name) {
  if (!live()) return false;
  const bool run_out = kind == DismissalKind::RunOut;
  if (run_out) {
    ScoreCompletedRuns();
  } else {
    figures_.CurrentlyPlayingPlayerIndex_ = delivery_.faced_slot;
  }
  // Set after the run-out's runs are scored; a dismissal makes the ball dead, and
  // ScoreCompletedRuns would then refuse them.
  delivery_.dismissal = kind;
  figures_.GotOutBatsman(run_out ? kRunOut : bowler_name);
  return true;
}

std::optional<OverSummary> Scorer::CloseBall() {
  ScoreCompletedRuns();
  figures_.SetNextStriker();
  delivery_ = {};
  return figures_.OverIsComplete() ? std::optional(figures_.CloseOver()) : std::nullopt;
}

}  // namespace wickora

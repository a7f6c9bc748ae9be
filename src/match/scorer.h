#pragma once

#include <optional>
#include <string_view>

#include "core/words.h"
#include "match/innings_figures.h"

namespace wickora {

// What the scorer has seen of the delivery in hand.
struct Delivery {
  bool bowled = false;
  int faced_slot = 0;  // Runs, boundaries and catches belong to him, wherever the strike has moved since.
  bool wide = false;
  int runs_completed = 0;
  int runs_scored = 0;
  int boundary = 0;  // 4 or 6 once the ball has crossed the rope.
  std::optional<DismissalKind> dismissal;

  // After a boundary or a wicket nothing more can happen off this ball.
  bool dead() const { return boundary > 0 || dismissal; }
};

// When a run moves the strike: as the batsmen cross, or when the ball's runs go on the board.
enum class StrikeMoves { WithEachRun, WhenScored };

// The laws of scoring. Events may arrive late, twice or out of order; each counts at most once, and the operations
// that can refuse an event say whether they took it.
class Scorer {
 public:
  Scorer() = default;
  Scorer(InningsFigures figures, StrikeMoves strike_moves);

  const InningsFigures& figures() const { return figures_; }
  // The figures as they stood between the last ball and this one: never half a ball.
  const InningsFigures& after_last_ball() const { return delivery_.bowled ? before_delivery_ : figures_; }
  const Delivery& delivery() const { return delivery_; }

  bool BallBowled();
  bool Wide();
  void RunCompleted();
  // Puts the completed runs on the board, if they are not there yet.
  void ScoreCompletedRuns();
  // Takes this ball's completed runs back, scored or not, and with them the change of strike.
  void DiscountCompletedRuns();
  // Runs that were run before a boundary do not count.
  bool Boundary(int runs, bool off_the_bat);
  // A run-out keeps the completed runs and takes the batsman now on strike; any other kind takes the man who faced.
  bool Dismiss(DismissalKind kind, std::string_view bowler_name);
  // Settles the runs, replaces a dismissed batsman and closes a complete over, whose summary is the result.
  std::optional<OverSummary> CloseBall();

  void ChangeStrikersAfterOver() { figures_.SwapStrike(); }
  void ChangeBowler(int id) { figures_.bowler = id; }

 private:
  int man_who_faced() const { return figures_.at_crease[delivery_.faced_slot]; }
  bool live() const { return delivery_.bowled && !delivery_.dead(); }

  InningsFigures figures_;
  InningsFigures before_delivery_;
  Delivery delivery_;
  StrikeMoves strike_moves_ = StrikeMoves::WithEachRun;
};

}  // namespace wickora

/*
 * Does the arithmetic of the scorer's book and judges whether a given book could be real. A
 * delivery is counted first, and then corrected as a wide or given its runs or wicket; the new
 * batsman comes in after the wicket is booked, and the over is closed after its sixth ball. Each
 * step changes the side's totals and the players' lines together, which is what AddsUp relies on.
 */
#include "match/innings_figures.h"

#include <fmt/format.h>

#include <algorithm>

namespace wickora {
namespace {

// Far beyond any real figure, and small enough for every sum of them to fit an int.
constexpr int kLargestFigure = 100'000;

bool Within(int value, int low, int high) { return low <= value && value <= high; }
bool IsPlayer(int id) { return Within(id, 0, kPlayersPerSide - 1); }
bool IsCount(int value) { return Within(value, 0, kLargestFigure); }

bool IsPossibleLine(const BattingFigures& line) { return IsCount(line.runs) && IsCount(line.balls); }

bool IsPossibleLine(const BowlingFigures& line) {
  return IsCount(line.overs) && Within(line.balls, 0, kBallsInAnOver - 1) && IsCount(line.runs) &&
         Within(line.wickets, 0, kWicketsInAnInnings);
}

bool HasPossibleCounts(const InningsFigures& figures, int total_overs) {
  // Between two balls a sixth ball has already closed its over, so 5 is the most. In a 5-over
  // innings 4.5 and 5.0 can stand, but 5.1 cannot.
  const int most_balls = figures.CountOvers_ < total_overs ? kBallsInAnOver - 1 : 0;
  // Bounding the marks from before this over by the totals keeps ThisOver from going negative.
  return IsCount(figures.CountScore_) && Within(figures.TotalWcketsFall_, 0, kWicketsInAnInnings) &&
         Within(figures.CountOvers_, 0, total_overs) && Within(figures.CountBalls_, 0, most_balls) &&
         Within(figures.TotalScoreBeforeThisOver_, 0, figures.CountScore_) &&
         Within(figures.TotalWicketsBeforeThisOver_, 0, figures.TotalWcketsFall_) &&
         Within(figures.bowlers_wickets_this_over, 0, figures.TotalWcketsFall_);
}

bool HasPossiblePlayers(const InningsFigures& figures) {
  const auto [first, second] = figures.at_crease;
  // The IDs and the slot are checked first, because InSlot below uses them as indices.
  if (!IsPlayer(first) || !IsPlayer(second) || first == second || !IsPlayer(figures.bowler) ||
      !Within(figures.CurrentlyPlayingPlayerIndex_, 0, 1)) {
    return false;
  }
  // After the last wicket nobody replaces the dismissed man, so he may still occupy a slot.
  return figures.AllOut() || (!figures.InSlot(0).out() && !figures.InSlot(1).out());
}

}  // namespace

OverSummary InningsFigures::ThisOver() const {
  return {.runs = CountScore_ - TotalScoreBeforeThisOver_, .wickets = TotalWcketsFall_ - TotalWicketsBeforeThisOver_};
}

int InningsFigures::Extras() const {
  int extras = CountScore_;
  // With 50 on the board and 46 made by the batsmen, 4 extras remain.
  for (const BattingFigures& line : batting) extras -= line.runs;
  return extras;
}

std::string InningsFigures::ScoreText() const { return fmt::format("{}/{}", CountScore_, TotalWcketsFall_); }

std::string InningsFigures::RoundTheScore() const {
  // Three overs and four balls read "3.4"; three overs and six balls read "4.0", since CountOvers_
  // rises only in CloseOver.
  return OverIsComplete() ? fmt::format("{}.0", CountOvers_ + 1) : fmt::format("{}.{}", CountOvers_, CountBalls_);
}

std::optional<int> InningsFigures::NextBatsman() const {
  // The dismissed man still holds his slot here and counts too. With 4 and 6 at the crease and 5
  // yet to bat, 5 comes in; a lower ID that was passed over is used only when nobody later is
  // left.
  const int from = std::min(at_crease[0], at_crease[1]);
  std::optional<int> passed_over;
  for (int id = 0; id < kPlayersPerSide; ++id) {
    if (batting[id].out() || id == at_crease[0] || id == at_crease[1]) continue;
    if (id > from) return id;
    if (!passed_over) passed_over = id;
  }
  return passed_over;
}

bool InningsFigures::HasPossibleLines() const {
  const auto possible = [](const auto& line) { return IsPossibleLine(line); };
  return std::ranges::all_of(batting, possible) && std::ranges::all_of(bowling, possible);
}

bool InningsFigures::IsPossible(int total_overs) const {
  // The lines are bounded first, so that the sum in Extras() stays within an int.
  return HasPossibleLines() && HasPossibleCounts(*this, total_overs) && HasPossiblePlayers(*this) && Extras() >= 0 &&
         std::ranges::count_if(batting, &BattingFigures::out) == TotalWcketsFall_;
}

bool InningsFigures::AddsUp() const {
  int faced = 0, bowled = 0, conceded = 0, taken = 0;
  for (const BattingFigures& line : batting) faced += line.balls;
  for (const BowlingFigures& line : bowling) {
    bowled += line.overs * kBallsInAnOver + line.balls;
    conceded += line.runs;
    taken += line.wickets;
  }
  const int legal_balls = CountOvers_ * kBallsInAnOver + CountBalls_;
  // Wides leave no ball in any line but do count against the bowler, so balls and runs must match
  // exactly. Wickets may fall short, because run-outs are credited to no bowler.
  return faced == legal_balls && bowled == legal_balls && conceded == CountScore_ && taken <= TotalWcketsFall_;
}

void InningsFigures::CountBall() {
  bowling[bowler].balls = ++CountBalls_;
  ++batting[striker()].balls;
}

void InningsFigures::CountWide(int batsman) {
  // The delivery must have been counted by CountBall before: a wide as the third ball takes the
  // count from 3 back to 2 and the score up by 1.
  bowling[bowler].balls = --CountBalls_;
  --batting[batsman].balls;
  AddRuns(1, std::nullopt);
}

void InningsFigures::AddRuns(int runs, std::optional<int> batsman) {
  CountScore_ += runs;
  bowling[bowler].runs += runs;
  if (batsman) batting[*batsman].runs += runs;
}

void InningsFigures::GotOutBatsman(std::string_view dismissed_by) {
  // Books the man on strike, so the strike must not change before this call.
  batting[striker()].dismissed_by = dismissed_by;
  ++TotalWcketsFall_;
  if (dismissed_by == kRunOut) return;
  ++bowling[bowler].wickets;
  ++bowlers_wickets_this_over;
}

bool InningsFigures::SetNextStriker() {
  const std::optional<int> next = NextBatsman();
  for (int& batsman : at_crease) {
    if (!next || !batting[batsman].out()) continue;
    // Only the slot's occupant changes, so the newcomer takes the strike if the dismissed man had
    // it.
    batsman = *next;
    return true;
  }
  return false;
}

OverSummary InningsFigures::CloseOver() {
  // Taken before the marks below move up to the totals, after which it would be zero.
  const OverSummary summary = ThisOver();
  ++CountOvers_;
  CountBalls_ = 0;
  ++bowling[bowler].overs;
  bowling[bowler].balls = 0;
  TotalScoreBeforeThisOver_ = CountScore_;
  TotalWicketsBeforeThisOver_ = TotalWcketsFall_;
  bowlers_wickets_this_over = 0;
  return summary;
}

}  // namespace wickora

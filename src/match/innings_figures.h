#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/player_data.h"

namespace wickora {

inline constexpr int kBallsInAnOver = 6;
inline constexpr int kWicketsInAnInnings = 10;

// What the scorecard says in place of a bowler's name when a batsman was run out.
inline constexpr std::string_view kRunOut = "runout";

// One batsman's line of the scorecard.
struct BattingFigures {
  int runs = 0;
  int balls = 0;
  std::string dismissed_by;  // A bowler's name or `kRunOut`; empty while he is not out.

  bool out() const { return !dismissed_by.empty(); }
  bool operator==(const BattingFigures&) const = default;
};

// One bowler's line of the scorecard, over the whole innings.
struct BowlingFigures {
  int overs = 0;
  int balls = 0;  // Legal balls of the over he is in the middle of.
  int runs = 0;
  int wickets = 0;

  bool operator==(const BowlingFigures&) const = default;
};

// The runs and wickets of one over.
struct OverSummary {
  int runs = 0;
  int wickets = 0;
};

// The scorer's book of one innings: a plain value that can be copied, saved, sent and compared.
// Players are known by their IDs. The two batsmen at the crease occupy slots 0 and 1.
struct InningsFigures {
  int CountScore_ = 0;
  int TotalWcketsFall_ = 0;
  int CountOvers_ = 0;  // Completed overs.
  int CountBalls_ = 0;  // Legal balls of this over; 6 until the over is closed.

  std::array<int, 2> at_crease{0, 1};
  int CurrentlyPlayingPlayerIndex_ = 0;  // The slot on strike.
  int bowler = kPlayersPerSide - 1;

  int TotalScoreBeforeThisOver_ = 0;
  int TotalWicketsBeforeThisOver_ = 0;
  int bowlers_wickets_this_over = 0;  // Run-outs are not his.

  std::array<BattingFigures, kPlayersPerSide> batting{};
  std::array<BowlingFigures, kPlayersPerSide> bowling{};

  bool operator==(const InningsFigures&) const = default;

  int striker() const { return at_crease[CurrentlyPlayingPlayerIndex_]; }
  const BattingFigures& InSlot(int slot) const { return batting[at_crease[slot]]; }
  bool AllOut() const { return TotalWcketsFall_ >= kWicketsInAnInnings; }
  bool OverIsComplete() const { return CountBalls_ >= kBallsInAnOver; }
  OverSummary ThisOver() const;
  // Runs that no batsman made.
  int Extras() const;
  // Runs and wickets, as in "56/3".
  std::string ScoreText() const;
  // Overs and balls, as in "3.4"; the sixth ball already reads as the next over.
  std::string RoundTheScore() const;
  // The first man yet to bat who is listed after the senior batsman; else the first of all.
  std::optional<int> NextBatsman() const;
  // Whether a real innings of that many overs could stand like this between two balls.
  bool IsPossible(int total_overs) const;
  // The same of each player's line, taken by itself.
  bool HasPossibleLines() const;
  // Whether the players' lines, which must be possible ones, account for the side's balls, runs and wickets.
  bool AddsUp() const;

  // Counts a delivery to the striker.
  void CountBall();
  // Takes the last delivery back from the over and from `batsman`, and gives one extra.
  void CountWide(int batsman);
  // Adds runs to the total and against the bowler; without a batsman they are extras.
  void AddRuns(int runs, std::optional<int> batsman);
  void SwapStrike() { CurrentlyPlayingPlayerIndex_ = 1 - CurrentlyPlayingPlayerIndex_; }
  // Gives the striker out to the bowler of that name, or run out for `kRunOut`.
  void GotOutBatsman(std::string_view dismissed_by);
  // Puts the next batsman into a dismissed man's slot. False when nobody comes in.
  bool SetNextStriker();
  // Closes a complete over and says what it yielded. Strike and bowler stay as they are.
  OverSummary CloseOver();
};

}  // namespace wickora

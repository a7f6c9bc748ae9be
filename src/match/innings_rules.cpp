/*
 * Holds the two rule sets, one for an innings in which the player bats and one for an innings in
 * which he bowls, and the decisions that follow from the figures alone. The functions keep no
 * state and change nothing, so they can be asked at any point. The manager asks after each closed
 * ball whether the innings is complete, while the panels take their wording and the coins from
 * here.
 */
#include "match/innings_rules.h"

#include <ranges>

#include "core/scene_names.h"

namespace wickora {

// The entries of results stand in the order of MatchResult, Won, Tied, Lost, because Wording()
// uses the enum value as index. Each innings names the other's scene as its next_scene.
const InningsRules kBattingInnings{
    .player_bats = true,
    .next_scene = scene_names::kBowling,
    .strike_moves = StrikeMoves::WithEachRun,
    .strike_changes_after_last_over = false,
    .watchdog_seconds = 24,  // With the second between two balls, 25 from the end of the last.
    .all_out_delay = 2,
    .first_ball_remark_every_over = false,
    .new_batsman_called_from_walk_back = true,
    .remarks_on_dots_and_byes = true,
    .result_cuts_commentary_short = false,
    .silent_cue = SoundCue::Applause,
    .saves_on_pause = true,
    .target_prefix = "TARGET : ",
    .target_suffix = " RUNS ",
    .result_overs_prefix = "Runs in ",
    .innings_break_heading = "First Inning Completed ",
    .results = {{{.heading = "Second Inning Completed", .trophy = true, .tells_coins = true},
                 {.heading = "Second Inning Completed"},
                 {.heading = "Second Inning Completed "}}},
};

const InningsRules kBowlingInnings{
    .player_bats = false,
    .next_scene = scene_names::kBatting,
    .strike_moves = StrikeMoves::WhenScored,
    .strike_changes_after_last_over = true,
    .watchdog_seconds = 16,
    .all_out_delay = 0,
    .first_ball_remark_every_over = true,
    .new_batsman_called_from_walk_back = false,
    .remarks_on_dots_and_byes = false,
    .result_cuts_commentary_short = true,
    .silent_cue = SoundCue::RunUp,
    .saves_on_pause = false,
    .target_prefix = "Target :",
    .target_suffix = " RUNS",
    .result_overs_prefix = " in ",
    .innings_break_heading = "First inning  Completed ",
    .results = {{{.heading = "Second Inning Completed ", .trophy = true, .tells_coins = true},
                 {.heading = "Second Inning  Completed -", .tells_coins = true},
                 {.heading = "Second Inning  Completed", .trophy = true}}},
};

// Without the test for target > 0, a first innings would be complete at 0 runs. With a target of
// 121, a score of 120 plays on and 121 ends it.
bool InningsIsComplete(const InningsFigures& figures, int total_overs, int target) {
  return figures.CountOvers_ >= total_overs || figures.AllOut() || (target > 0 && figures.CountScore_ >= target);
}

// The tie is tested first, as a score one short would otherwise count as a failed chase. Chasing
// 121, a score of 120 ties; 122 is Won if the player bats and Lost if he bowls.
MatchResult ResultOfChase(int score, int target, bool player_bats) {
  if (score == target - 1) return MatchResult::Tied;
  return (score >= target) == player_bats ? MatchResult::Won : MatchResult::Lost;
}

int CoinsFor(MatchResult result) {
  // In the order of MatchResult, whose value is the index.
  constexpr std::array kCoins{1000, 500, 0};
  return kCoins[static_cast<int>(result)];
}

std::optional<OverHonours> HonoursOf(OverSummary over) {
  struct Band {
    int runs_from;
    int most_wickets;
    std::optional<OverHonours> honours;
  };
  // The first band that fits decides, so the order matters. 12 runs for 2 wickets honours the
  // batting side; 9 for 2 falls to the last band and honours nobody; 9 for 3, or 7 for none, fits
  // no band and goes to the bowlers.
  static constexpr Band kBands[] = {
      {18, kWicketsInAnInnings, OverHonours::BattingSide},
      {12, 2, OverHonours::BattingSide},
      {8, 1, OverHonours::BattingSide},
      {8, 2, std::nullopt},
  };
  for (const Band& band : kBands) {
    if (over.runs >= band.runs_from && over.wickets <= band.most_wickets) return band.honours;
  }
  return OverHonours::BowlingSide;
}

bool HasOversLeft(const BowlingFigures& bowler, int total_overs) {
  constexpr int kBowlersSharingTheOvers = 5;
  // Multiplies where a division would round down to nothing in a short match: with two overs in
  // all, 0 < 2 still lets a man bowl one. With ten, a bowler on 2 is done, as 10 < 10 is false.
  return bowler.overs * kBowlersSharingTheOvers < total_overs;
}

int NextBowler(const InningsFigures& figures, const PlayerList& bowling_side, int total_overs) {
  // Runs from the end of the list towards the front and leaves out the first entry altogether.
  for (const PlayerPtr& player : bowling_side | std::views::drop(1) | std::views::reverse) {
    const bool has_overs_left = HasOversLeft(figures.bowling[player->ID_], total_overs);
    if (player->ID_ != figures.bowler && Bowls(*player) && has_overs_left) return player->ID_;
  }
  return figures.bowler;
}

}  // namespace wickora

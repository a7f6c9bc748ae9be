#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "match/scorer.h"
#include "match/side.h"

namespace wickora {

// How a match ended for the player's side.
enum class MatchResult { Won, Tied, Lost };

// How a scene words and decorates one result.
struct ResultWording {
  std::string_view heading;
  std::optional<bool> trophy = false;  // Shown or hidden; when empty, left as the panel was built.
  bool tells_coins = false;
};

// Everything in which an innings with the bat differs from one with the ball, apart from how it is controlled.
struct InningsRules {
  bool player_bats;
  bool two_devices = false;
  std::string_view next_scene;
  StrikeMoves strike_moves;
  bool strike_changes_after_last_over;  // Else only while overs remain.
  float watchdog_seconds;
  float all_out_delay;  // Seconds from the last man's walk to the innings break.
  bool first_ball_remark_every_over;
  // The new batsman is announced whenever the walk back ends, and again when its time runs out after a skip; else once,
  // as the ball after a wicket closes, and only while the innings goes on.
  bool new_batsman_called_from_walk_back;
  bool remarks_on_dots_and_byes;
  bool result_cuts_commentary_short;
  SoundCue silent_cue;
  bool saves_on_pause;
  std::string_view target_prefix;  // Around the target on the score bar.
  std::string_view target_suffix;
  std::string_view result_overs_prefix;  // Between score and overs on the result card.
  std::string_view innings_break_heading;
  std::array<ResultWording, 3> results;

  const ResultWording& Wording(MatchResult result) const { return results[static_cast<int>(result)]; }
};

extern const InningsRules kBattingInnings;
extern const InningsRules kBowlingInnings;

// Whether no more balls are to be bowled. `target` is 0 in a first innings.
bool InningsIsComplete(const InningsFigures& figures, int total_overs, int target);
// The result of a completed chase.
MatchResult ResultOfChase(int score, int target, bool player_bats);
int CoinsFor(MatchResult result);

// The side that the commentators name first when they look back on an over; none after an even one.
enum class OverHonours { BattingSide, BowlingSide };
std::optional<OverHonours> HonoursOf(OverSummary over);

// Nobody may bowl more than his fifth of the overs.
bool HasOversLeft(const BowlingFigures& bowler, int total_overs);

// The computer's bowler for the next over: from the foot of the list up, another man with overs left. When there is
// none, the current bowler goes on.
int NextBowler(const InningsFigures& figures, const PlayerList& bowling_side, int total_overs);

}  // namespace wickora

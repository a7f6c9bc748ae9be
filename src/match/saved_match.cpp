/*
 * Saves an unfinished match to its mode's file and restores it from there. VisitValues walks the
 * fields of a SavedMatch for both directions, with Writer filling a value table and Reader taking
 * values out of one. What is read counts only if no value was missing and IsPossible accepts the
 * whole; PrepareToResume then puts it into the match settings and the shared first innings, for
 * the scene that plays on.
 */
#include "match/saved_match.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "match/match_settings.h"
#include "match/side.h"
#include "platform/scene/engine.h"
#include "platform/storage/save_store.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr std::string_view kModes[] = {"QuickPlay", "T20", "50Overs", "Test", "MultiPlayer"};

bool PlayerBats(const SavedMatch& match) { return match.LevelName == scene_names::kBatting; }

// The two blocks of one innings. Each holds a side's seven values a player: its part in this innings and the other.
template <class Figures, class Visit>
void VisitBlocks(Figures& innings, Figures& other, bool player_bats, Visit& visit) {
  const auto visit_block = [&visit](std::string_view block, auto& batting, auto& bowling) {
    for (int id = 0; id < kPlayersPerSide; ++id) {
      // A tag is made of figure, player and block, such as "RunConceded3OppoBowling".
      const auto tag = [&](std::string_view figure) { return fmt::format("{}{}{}", figure, id, block); };
      visit(tag("BallsBowled"), bowling[id].balls);
      visit(tag("RunConceded"), bowling[id].runs);
      visit(tag("WicketsTaken"), bowling[id].wickets);
      visit(tag("OversBowled"), bowling[id].overs);
      visit(tag("TotalScore"), batting[id].runs);
      visit(tag("BallsPlayed"), batting[id].balls);
      visit(tag("BowledByBowler"), batting[id].dismissed_by);
    }
  };
  // The side now batting pairs its batting here with its bowling in the other innings; the
  // fielding side does the reverse. With the player batting, the two blocks are MyBatting and
  // OppoBowling.
  visit_block(player_bats ? "MyBatting" : "OppoBatting", innings.batting, other.bowling);
  visit_block(player_bats ? "OppoBowling" : "MyBowling", other.batting, innings.bowling);
}

// The format, written once for both directions: calls `visit(tag, value)` for every value of the file.
template <class Match, class Visit>
void VisitValues(Match& match, Visit visit) {
  auto& innings = match.innings;
  visit("ModeName", match.ModeName);
  // LevelName and TargetScore must be visited before the blocks: when reading, PlayerBats and the
  // chase test below use the values just taken from the file.
  visit("LevelName", match.LevelName);
  visit("TargetScore", match.TargetScore);
  visit("StadiumIndex", match.StadiumIndex);
  visit("MyTeamIndex", match.MyTeamIndex);
  visit("VersusTeamIndex", match.VersusTeamIndex);
  visit("Striker1Index", innings.at_crease[0]);
  visit("Striker2Index", innings.at_crease[1]);
  visit("TotalOvers", match.TotalOvers);
  visit("CurrentOvers", innings.CountOvers_);
  visit("TotalBalls", innings.CountBalls_);
  visit("TotalScore", innings.CountScore_);
  visit("TotalWicketsFall", innings.TotalWcketsFall_);
  VisitBlocks(innings, match.first_innings, PlayerBats(match), visit);
  // A chase also stores the blocks under the first innings' names. With the player chasing,
  // MyBowling repeats the values of MyBatting, and OppoBatting those of OppoBowling; on reading,
  // the later block wins.
  if (match.TargetScore != 0) VisitBlocks(match.first_innings, innings, !PlayerBats(match), visit);
  visit("BowlerID", innings.bowler);
  visit("KitIndex", match.KitIndex);
  visit("SlotOnStrike", innings.CurrentlyPlayingPlayerIndex_);
  visit("ScoreBeforeOver", innings.TotalScoreBeforeThisOver_);
  visit("WicketsBeforeOver", innings.TotalWicketsBeforeThisOver_);
  visit("BowlerWicketsInOver", innings.bowlers_wickets_this_over);
  visit("Opener1Index", match.openers[0]);
  visit("Opener2Index", match.openers[1]);
  visit("DeliveriesThisOver", match.deliveries_this_over);
  for (int i = 0; auto& slot : match.strip.slots) visit(fmt::format("BallMark{}", i++), slot);
}

struct Writer {
  ValueTable& values;

  void operator()(std::string_view tag, int value) const { values.SetInt(tag, value); }
  void operator()(std::string_view tag, const std::string& value) const { values.SetText(tag, value); }
  void operator()(std::string_view tag, const OverBallStrip::Slot& slot) const {
    // A dot ball without a label is stored as "0", which Reader turns back into a dot. Text and
    // colour share one tag.
    values.SetText(tag, slot.dot && slot.label.empty() ? "0" : slot.label);
    values.SetInt(tag, static_cast<int>(slot.colour));
  }
};

struct Reader {
  const ValueTable& values;
  // VisitValues takes its visitor by value, so this is a reference: the outcome has to reach
  // ReadSavedMatch.
  bool& complete;

  void operator()(std::string_view tag, int& value) const { Take(values.FindInt(tag), value); }
  void operator()(std::string_view tag, std::string& value) const { Take(values.FindText(tag), value); }
  void operator()(std::string_view tag, OverBallStrip::Slot& slot) const {
    int colour = 0;
    Take(values.FindText(tag), slot.label);
    Take(values.FindInt(tag), colour);
    // The colour later indexes a table, so a stored 9 becomes Black and -1 becomes 0. Only a
    // missing colour spoils the save.
    slot.colour = static_cast<StripColour>(std::clamp(colour, 0, static_cast<int>(StripColour::Black)));
    slot.dot = slot.label == "0";
    if (slot.dot) slot.label.clear();
  }

  template <class T>
  void Take(const std::optional<T>& found, T& value) const {
    complete = complete && found;
    value = found.value_or(value);
  }
};

// Only the innings in progress has to add up, as the first one keeps just its players' lines. The
// openers are checked as the men at the crease of otherwise default figures, which borrows the
// crease rules of InningsFigures.
bool IsPossible(const SavedMatch& match) {
  return (match.LevelName == scene_names::kBatting || match.LevelName == scene_names::kBowling) &&
         IsTeamIndex(match.MyTeamIndex) && IsTeamIndex(match.VersusTeamIndex) && match.TotalOvers >= 1 &&
         match.TotalOvers <= kMostOvers && match.TargetScore >= 0 && match.innings.IsPossible(match.TotalOvers) &&
         match.innings.AddsUp() && match.first_innings.HasPossibleLines() &&
         InningsFigures{.at_crease = match.openers}.IsPossible(1);
}

}  // namespace

// A name outside kModes gets no file, and the three callers then leave the store untouched.
std::string GetMode(std::string_view mode_name) {
  return std::ranges::count(kModes, mode_name) > 0 ? fmt::format("{}.save", mode_name) : "";
}

void WriteSavedMatch(Engine& engine, const SavedMatch& match) {
  const std::string file = GetMode(match.ModeName);
  if (file.empty()) return;
  ValueTable values;
  VisitValues(match, Writer{values});
  engine.Shared<SaveStore>().Write(file, values);
}

std::optional<SavedMatch> ReadSavedMatch(Engine& engine, std::string_view mode_name) {
  const std::string file = GetMode(mode_name);
  const std::optional<ValueTable> values = file.empty() ? std::nullopt : engine.Shared<SaveStore>().Load(file);
  // Having no table to read gives no match without a warning here; a table that fails the checks
  // below is logged.
  if (!values) return std::nullopt;
  SavedMatch match;
  bool complete = true;
  VisitValues(match, Reader{*values, complete});
  if (complete && IsPossible(match)) return match;
  engine.log().Warning("{} holds no match that can be resumed", file);
  return std::nullopt;
}

void DeleteSavedMatch(Engine& engine, std::string_view mode_name) {
  const std::string file = GetMode(mode_name);
  if (!file.empty()) engine.Shared<SaveStore>().Delete(file);
}

void PrepareToResume(TeamSelectionMainMEnu& settings, const SavedMatch& match) {
  settings.LoadPreviousGame_ = true;
  settings.StadiumIndex_ = match.StadiumIndex;
  settings.MyTeamIndex_ = match.MyTeamIndex;
  settings.VersusTeamIndex_ = match.VersusTeamIndex;
  settings.IndexOfCharacterKit_ = match.KitIndex;
  settings.Striker1Index_ = match.openers[0];
  settings.Striker2Index_ = match.openers[1];
  settings.StrikeBowler_ = match.innings.bowler;
  settings.SetOversRemotely(match.TotalOvers);
  // This call and the next go by the team indexes set above.
  settings.NextBtnCustomiztion();
  settings.ReadPlayersFromSheets();

  // The side batting now fielded first, so the roles are swapped. The figures go in after
  // ReadPlayersFromSheets, which would otherwise replace the records they are copied to.
  const PlayerList& batted_first = PlayerBats(match) ? settings.OpponentTeamData_ : settings.MyTeamData_;
  const PlayerList& bowled_first = PlayerBats(match) ? settings.MyTeamData_ : settings.OpponentTeamData_;
  CopyToRecords(match.first_innings, batted_first, bowled_first);
  settings.engine().Shared<FirstInnings>() = {.TargetScore_ = match.TargetScore};
}

}  // namespace wickora

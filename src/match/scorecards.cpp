/*
 * Formats innings figures as text and copies them into the widgets wired to each card. The score
 * card reads the players' records, so those must be filled before MyStart runs; the other cards
 * read the figures held by the innings manager at the moment of the call. Nothing refreshes a card
 * by itself, so each call shows a snapshot.
 */
#include "match/scorecards.h"

#include <fmt/format.h>

#include "core/teams.h"
#include "match/innings_manager.h"
#include "match/innings_rules.h"
#include "platform/scene/engine.h"
#include "platform/ui/widget.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

std::string RunsAndBalls(int runs, int balls) { return fmt::format("{}({})", runs, balls); }

// A half is rounded up, as a scorer would.
std::string TwoDecimals(int dividend, int divisor) {
  // Whole-number rounding: adding the divisor before dividing by twice the divisor lifts a half
  // upwards. 28 / 6 gives 5606 / 12 = 467, printed "4.67"; 1 / 8 gives 208 / 16 = 13, printed
  // "0.13". The divisor must not be zero, which the callers check first.
  const long hundredths = (200L * dividend + divisor) / (2L * divisor);
  return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

// An empty field means not out and stays blank. A run-out is printed as it stands, because no
// bowler is credited with it.
std::string DismissalText(const PlayerData& batsman) {
  const std::string& by = batsman.BowledByBowler;
  return by.empty() || by == kRunOut ? by : "b " + by;
}

std::string OversText(const PlayerData& bowler) {
  // Overs and odd balls are pooled before being split again. With six-ball overs, 3 overs and 2
  // balls are 20 balls, hence "3.2", while 18 balls print as plain "3".
  const int balls = bowler.OverBowledByBowler_ * kBallsInAnOver + bowler.BowlsBowledByBowler_;
  return balls % kBallsInAnOver == 0 ? std::to_string(balls / kBallsInAnOver)
                                     : fmt::format("{}.{}", balls / kBallsInAnOver, balls % kBallsInAnOver);
}

void ShowSide(const Side& side, Picture& flag, Text& name) {
  flag.texture = side.flag;
  name.text = TeamAt(side.team).full_name;
}

}  // namespace

std::string EconomyText(const PlayerData& bowler) {
  const int balls = bowler.OverBowledByBowler_ * kBallsInAnOver + bowler.BowlsBowledByBowler_;
  // This keeps a zero divisor out of TwoDecimals, and gives a bowler without runs the full "0.00",
  // which the stripping below would shorten.
  if (bowler.RunCoceededByThisBowler_ < 1 || balls < 1) return "0.00";
  const std::string text = TwoDecimals(bowler.RunCoceededByThisBowler_ * kBallsInAnOver, balls);
  // Drops the zero before the point: 3 runs off 36 balls are 18 / 36, so "0.50" becomes ".50".
  return text.starts_with('0') ? text.substr(1) : text;
}

void ScoreCardScript::MyStart() {
  const InningsManager& manager = *links->manager;
  // The sides swap roles between innings, so reversing flips the choice. In the chase, the first
  // innings' batting card needs the side that is bowling now, and its bowling card the side that
  // is batting now.
  const bool bats_now = (kind_ == Kind::Batting) != ReverseStats_;
  const Side& side = bats_now ? manager.batting_side() : manager.bowling_side();
  ShowSide(side, *links->FlagOfBattingTeam_, *links->NameOfBattingTeam_);
  if (kind_ == Kind::Batting) {
    FetchBatsman(side.players);
  } else {
    FetchBowlers(side.players);
  }
}

// The player's ID picks the row, so the card follows the batting order whatever the order of the
// list. If two records share an ID, the later one fills the row. An ID beyond the wired rows
// throws.
void ScoreCardScript::FetchBatsman(const PlayerList& players) {
  for (const PlayerPtr& player : players) {
    const auto& cells = links->AllPlayers_.at(player->ID_).cells;
    // The dismissal is tested too, so a man run out without facing still shows "0(0)". One who is
    // in but has neither faced nor scored stays blank.
    const bool has_batted = player->TotalScore_ > 0 || player->BaLLPlayedTotal_ > 0 || !player->BowledByBowler.empty();
    cells[0]->text = player->Name_;
    cells[1]->text = DismissalText(*player);
    cells[2]->text = has_batted ? RunsAndBalls(player->TotalScore_, player->BaLLPlayedTotal_) : "";
  }
}

void ScoreCardScript::FetchBowlers(const PlayerList& players) {
  // Rows are filled from the top without gaps, so hiding them all first keeps bowlers of an
  // earlier, longer list from staying on the card.
  for (const Row& row : links->AllPlayers_) row.object->SetActive(false);
  std::size_t next_row = 0;
  for (const PlayerPtr& player : players) {
    if (!Bowls(*player)) continue;
    const Row& row = links->AllPlayers_.at(next_row++);
    row.object->SetActive(true);
    row.cells[0]->text = player->Name_;
    row.cells[1]->text = OversText(*player);
    row.cells[2]->text = std::to_string(player->RunCoceededByThisBowler_);
    row.cells[3]->text = std::to_string(player->WicketsTakenByThisBowler_);
    row.cells[4]->text = EconomyText(*player);
  }
}

// Reads whoever is on strike, so call it after the dismissal is recorded and before the ball is
// closed, when the next batsman takes the place.
void BatsmanOutStats::ShowStats() {
  const InningsManager& manager = *links->manager;
  const int id = manager.figures().striker();
  const BattingFigures& line = manager.figures().batting[id];
  links->TeamFlag_->texture = manager.batting_side().flag;
  links->PlayerName_->text = manager.batting_side().Player(id).Name_;
  links->PlayerScore_->text = RunsAndBalls(line.runs, line.balls);
  links->outText_->text = manager.commentary().outText_;
  links->BowlerName_->text = line.dismissed_by;
  // Runs per hundred balls: 45 off 30 is 4500 / 30, "150.00". A man run out without facing has no
  // balls to divide by.
  links->StrikeRateText_->text = "STRIKE RATE: " + (line.balls < 1 ? "0.00" : TwoDecimals(100 * line.runs, line.balls));
}

void CopyValues::ShowValues() {
  const InningsManager& manager = *links->manager;
  const InningsFigures& figures = manager.figures();
  const bool all_overs_bowled = figures.CountOvers_ >= manager.total_overs();
  links->ScoreWithOvers_->text =
      fmt::format("{} in {} OVERS", figures.ScoreText(),
                  all_overs_bowled ? std::to_string(manager.total_overs()) : figures.RoundTheScore());
  ShowSide(manager.batting_side(), *links->MyTeamFlag_, *links->PlayingCountryName_);
  ShowSide(manager.bowling_side(), *links->OpponentTeamFlag_, *links->BowlingTeamName_);
  links->Target_->text = manager.IsChase() ? fmt::format("Target :{} RUNS", manager.TargetScore()) : "Yet To Bat.";
}

// Adds one to the score of the current innings, so it is right only while the first innings'
// figures are still in place: 120 gives a target of 121.
void CopyValues::SetTheTarget() {
  links->Target_->text = fmt::format("TARGET :{}{}", links->manager->figures().CountScore_ + 1,
                                     links->manager->rules().two_devices ? "" : " RUNS");
}

void SecondInningData::GetCOuntryData(const Side* winner) {
  engine().SetTimeScale(0);
  const InningsManager& manager = *links->manager;
  links->WinningText->text =
      winner ? fmt::format("{} HAS WON THE MATCH ", TeamAt(winner->team).full_name) : "MATCH TIED!!";
  links->scorewithover_->text = fmt::format("{}{}{}", manager.figures().ScoreText(),
                                            manager.rules().result_overs_prefix, manager.figures().RoundTheScore());
  // In a tie the flag is hidden, and its old texture is left alone.
  links->countryFlag_->Show(winner != nullptr);
  if (winner) links->countryFlag_->texture = winner->flag;
}

}  // namespace wickora

/*
 * Judges single balls and whole scorecards from the texts on the screen. A Spectator reads the
 * score bar when it is created, follows the ball in every SeeFrame and rereads the bar at each
 * sixth; Report then compares the first reading with the last that counted. MatchTally adds up the
 * resulting BallReports. ScorecardsAddUp is a separate check, on the two cards of the pause panel.
 */
#include "driver/spectator.h"

#include <algorithm>
#include <cstdio>
#include "match/innings_figures.h"

namespace wickora {
namespace {

// The two numbers of "12/3", "2.4" or "17(9)"; one that is missing is 0.
std::pair<int, int> NumbersIn(const std::string& text) {
  int first = 0, second = 0;
  // %*c skips whichever separator is there. Parsing stops at the first mismatch and leaves the
  // rest at 0, so "45" gives 45 and 0.
  std::sscanf(text.c_str(), "%d%*c%d", &first, &second);
  return {first, second};
}

// Adds up each of the two numbers over a column of the scorecard that shows.
std::pair<int, int> ColumnTotal(const View& view, std::string_view heading) {
  std::pair<int, int> total;
  for (const auto& [name, text] : view.texts) {
    if (!name.starts_with("Row") || !name.ends_with(heading)) continue;
    total.first += NumbersIn(text).first;
    total.second += NumbersIn(text).second;
  }
  return total;
}

std::optional<Board> ReadBoard(const View& view) {
  Board board;
  bool showing = false;
  for (const auto& [name, text] : view.texts) {
    const auto [first, second] = NumbersIn(text);
    if (name == "TotalScore_") {
      showing = true;
      board.runs = first;
      board.wickets = second;
    } else if (name == "OversBowledText_") {
      board.legal_balls = 6 * first + second;
    } else if (name == "Player1ScoreText_" || name == "Player2ScoreText_") {
      board.batsmens_runs += first;
      board.balls_faced += second;
    } else if (name == "Batsman1Text_" || name == "Batsman2Text_") {
      board.stars += text.starts_with('*');
      // The star is left out, so a change of strike keeps this string the same while a new name
      // alters it.
      board.batsmen += text.substr(text.starts_with('*'));
    }
  }
  return showing ? std::optional(board) : std::nullopt;
}

// Runs off the bat are the batsmen's; a boundary that never touched it, and a wide, are nobody's.
bool AddsUp(const Board& before, const Board& after, bool struck) {
  const int runs = after.runs - before.runs;
  const int credited = after.batsmens_runs - before.batsmens_runs;
  // A wide worth one run passes with 1 run, 0 credited and both ball counts unchanged. A struck
  // four needs all 4 credited.
  return after.stars == 1 && after.balls_faced - before.balls_faced == after.legal_balls - before.legal_balls &&
         (struck ? credited == runs : credited <= runs);
}

}  // namespace

std::optional<Vec3> BallReport::PitchedAt() const {
  const auto bounced = std::ranges::find_if(flight, [](const View::Ball& ball) { return ball.bounces > 0; });
  return bounced == flight.end() ? std::nullopt : std::optional(bounced->position);
}

std::optional<int> BallReport::EighthOfGround() const {
  if (stroke.size() < 4) return std::nullopt;
  // Takes the direction from the first position to the middle one. Adding 360 keeps a negative yaw
  // from being cut toward zero: -90 gives 270 / 45 = 6, while 100 gives 460 / 45, cut to 10, and
  // then 2.
  return static_cast<int>((YawOf(stroke[stroke.size() / 2] - stroke.front()) + 360) / 45) % 8;
}

void MatchTally::Add(const BallReport& ball) {
  ++balls;
  legal_balls += ball.legal;
  wides += !ball.legal;
  runs += ball.runs;
  dots += ball.runs == 0 && ball.how_out.empty();
  singles += ball.legal && ball.runs == 1;
  twos += ball.legal && ball.runs == 2;
  threes += ball.legal && ball.runs == 3;
  fours += ball.legal && ball.runs == 4;
  sixes += ball.runs == 6;
  wickets += !ball.how_out.empty();
  bowled += ball.how_out == "Bowled";
  caught += ball.how_out.ends_with("Catch");
  run_out += ball.how_out == "Run Out";
  watchdogs += ball.watchdog;
  bad_boards += !ball.board_adds_up;
}

std::string MatchTally::Summary() const {
  return fmt::format(
      "{} balls, {:.1f} an over, a wicket every {:.0f}: {} dots, {} singles, {} twos, {} threes, {} fours, {} sixes, "
      "{} wides; {} bowled, "
      "{} caught, {} run out; {} watchdogs, {} bad boards, {} errors",
      balls, RunsAnOver(), 1.0 * legal_balls / wickets, dots, singles, twos, threes, fours, sixes, wides, bowled,
      caught, run_out, watchdogs, bad_boards, errors);
}

// The members are set in declaration order, view_ first, because the others read it. value()
// throws if the score bar is not showing, so create a Spectator only while it is.
Spectator::Spectator(Driver& game)
    : game_(game),
      view_(game.Look()),
      watchdogs_before_(view_.watchdogs),
      before_(ReadBoard(view_).value()),
      after_(before_) {}

bool Spectator::SeeFrame() {
  if (const auto ball = game_.Ball()) {
    if (report_.flight.empty()) report_.marker = PlaceOf(game_, "BowlingSpot(Clone)");
    ball->struck ? report_.stroke.push_back(ball->position) : report_.flight.push_back(*ball);
  }
  if (++frames_ % kFramesBetweenLooks != 0) return false;

  view_ = game_.Look();
  // A new batsman's figures belong to the next ball.
  if (const auto board = ReadBoard(view_); board && board->batsmen == before_.batsmen) after_ = *board;
  const auto out_card = std::ranges::find(view_.texts, "outText_", &View::Text::name);
  const bool out_card_showing = out_card != view_.texts.end();
  if (out_card_showing) report_.how_out = out_card->text;
  // Counts appearances of the card, not looks at it: seen at three looks in a row, it adds one.
  report_.out_scenes += out_card_showing && !out_card_showing_;
  out_card_showing_ = out_card_showing;
  return true;
}

BallReport Spectator::Report() const {
  BallReport report = report_;
  report.runs = after_.runs - before_.runs;
  report.legal = after_.legal_balls > before_.legal_balls;
  report.watchdog = view_.watchdogs > watchdogs_before_;
  // after_ stands still once a new batsman is named, so the star is checked on the latest view as
  // well. If the bar is gone by then, after_ is used instead.
  report.board_adds_up = AddsUp(before_, after_, report.struck()) && ReadBoard(view_).value_or(after_).stars == 1 &&
                         after_.wickets - before_.wickets == report.out_scenes;
  return report;
}

Vec3 PlaceOf(Driver& game, std::string_view object) {
  return Ref<Object>(game.engine().scene().Find(object))->position();
}

bool ScorecardsAddUp(Driver& game, const std::function<void()>& turn_to_bowlers) {
  const std::string total = game.TextOf("ScoreWithOvers_").value();
  const auto [runs, wickets] = NumbersIn(total);
  // For "45/3 in 7.2" the text after " in " is "7.2", which makes 44 legal balls.
  const auto [overs, balls] = NumbersIn(total.substr(total.find(" in ") + 4));
  // Has to be read before turn_to_bowlers changes the card, as both cards have a RUNS column.
  const View batsmen = game.Look();
  const auto [batsmens_runs, balls_faced] = ColumnTotal(batsmen, "RUNS");
  const auto run_outs = std::ranges::count(batsmen.texts, kRunOut, &View::Text::text);

  turn_to_bowlers();
  const View bowlers = game.Look();
  const auto [overs_bowled, balls_bowled] = ColumnTotal(bowlers, "OVERS");
  const int legal_balls = 6 * overs + balls;
  // Runs that did not come off the bat leave the batsmen short of the total, but the bowlers' runs
  // must match it. Run outs are no bowler's wicket, so they are added from the batsmen's card.
  return batsmens_runs <= runs && balls_faced == legal_balls && ColumnTotal(bowlers, "RUNS").first == runs &&
         6 * overs_bowled + balls_bowled == legal_balls && ColumnTotal(bowlers, "WICKETS").first + run_outs == wickets;
}

bool InningsOver(Driver& game) { return game.TextOf("MainTextOnPausePanel_") || game.TextOf("YouWonText_"); }

}  // namespace wickora

#include "driver/scripted_bowler.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "match/match_settings.h"
#include "platform/ui/widget.h"

namespace wickora {
namespace {

constexpr char kMarker[] = "BowlingSpot(Clone)";
constexpr float kPixelsPerUnit = 20;
constexpr float kCloseEnough = 0.05f;
constexpr int kFramesBetweenLooks = 6;
constexpr int kLongestWait = 90 * Driver::kFramesPerSecond;

// The score bar, as read off the screen.
struct Board {
  int runs = 0, wickets = 0, legal_balls = 0;
  int batsmens_runs = 0, balls_faced = 0, stars = 0;
  std::string batsmen;
};

std::optional<Board> ReadBoard(const View& view) {
  Board board;
  bool showing = false;
  for (const auto& [name, text] : view.texts) {
    int first = 0, second = 0;
    std::sscanf(text.c_str(), "%d%*c%d", &first, &second);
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
      board.batsmen += text.substr(text.starts_with('*'));
    }
  }
  return showing ? std::optional(board) : std::nullopt;
}

// Runs off the bat are the batsmen's; a boundary that never touched it, and a wide, are nobody's.
bool AddsUp(const Board& before, const Board& after, bool struck) {
  const int runs = after.runs - before.runs;
  const int credited = after.batsmens_runs - before.batsmens_runs;
  return after.stars == 1 && after.balls_faced - before.balls_faced == after.legal_balls - before.legal_balls &&
         (struck ? credited == runs : credited <= runs);
}

Swing Mirrored(Swing swing) {
  return swing == Swing::Straight ? swing : swing == Swing::Left ? Swing::Right : Swing::Left;
}

Swing AnySwing(Random& random) { return static_cast<Swing>(random.Int(0, 3)); }

}  // namespace

std::optional<Vec3> BallReport::PitchedAt() const {
  const auto bounced = std::ranges::find_if(flight, [](const View::Ball& ball) { return ball.bounces > 0; });
  return bounced == flight.end() ? std::nullopt : std::optional(bounced->position);
}

void BowlingTally::Add(const BallReport& ball) {
  ++balls;
  legal_balls += ball.legal;
  wides += !ball.legal;
  runs += ball.runs;
  dots += ball.runs == 0 && ball.how_out.empty();
  singles += ball.legal && ball.runs == 1;
  fours += ball.legal && ball.runs == 4;
  sixes += ball.runs == 6;
  wickets += !ball.how_out.empty();
  bowled += ball.how_out == "Bowled";
  caught += ball.how_out.ends_with("Catch");
  run_out += ball.how_out == "Run Out";
  watchdogs += ball.watchdog;
  bad_boards += !ball.board_adds_up;
}

std::string BowlingTally::Summary() const {
  return fmt::format(
      "{} balls, {:.1f} an over, a wicket every {:.0f}: {} dots, {} singles, {} fours, {} sixes, {} wides; {} bowled, "
      "{} caught, {} run out; {} watchdogs, {} bad boards, {} errors",
      balls, RunsAnOver(), 1.0 * legal_balls / wickets, dots, singles, fours, sixes, wides, bowled, caught, run_out,
      watchdogs, bad_boards, errors);
}

ScriptedBowler::ScriptedBowler(const BowlingMatch& match)
    : controls_(match.controls),
      game_({.edition = match.controls == BowlingControls::Remote ? Edition::Tv : Edition::Phone, .seed = match.seed}) {
  game_.settings().SetInt(keys::kControls, controls_ == BowlingControls::Sticks);
  TeamSelectionMainMEnu& teams = MatchSettingsOrDefault(game_.engine().scene());
  game_.Step();
  game_.settings().SetInt(keys::kTotalOvers, match.overs);
  for (const auto& player : teams.MyTeamData_) {
    if (player->ID_ == teams.StrikeBowler_) player->BowlingStyle_ = StyleWord(match.bowler);
  }
  game_.engine().OpenScene(scene_names::kBowling);
  game_.Step();
}

Vec3 ScriptedBowler::PlaceOf(std::string_view object) {
  return Ref<Object>(game_.engine().scene().Find(object))->position();
}

bool ScriptedBowler::CanBowl() {
  return game_.engine().time_scale() == 1 &&
         game_.CanPress(controls_ == BowlingControls::Remote ? "bowlingbtnTv" : "BowlBtn_");
}

bool ScriptedBowler::InningsOver() { return game_.TextOf("MainTextOnPausePanel_") || game_.TextOf("YouWonText_"); }

bool ScriptedBowler::AwaitBall() {
  for (int frame = 0; frame < kLongestWait; frame += kFramesBetweenLooks) {
    if (CanBowl()) return true;
    if (InningsOver()) return false;
    if (game_.CanPress("SkipBtn"))
      controls_ == BowlingControls::Remote ? game_.TapKey(Key::Return) : game_.Press("SkipBtn");
    game_.Step(kFramesBetweenLooks);
  }
  throw std::runtime_error("the bowl button never came");
}

void ScriptedBowler::Aim(BallPlan plan) {
  if (PlaceOf("Batsman").x < 0) plan = {-plan.line, plan.length, Mirrored(plan.swing)};
  const Vec3 spot{plan.line, 0, plan.length};
  controls_ == BowlingControls::Touch ? DragMarker(spot) : SteerMarker(spot);
  ChooseSwing(plan.swing);
}

void ScriptedBowler::DragMarker(Vec3 spot) {
  const Vec3 way = (spot - PlaceOf(kMarker)) * kPixelsPerUnit * game_.input().canvas_scale();
  const Vec2 middle = game_.input().window_size() / 2.0f;
  game_.Swipe(middle, middle + Vec2(way.x, -way.z));
}

void ScriptedBowler::SteerMarker(Vec3 spot) {
  for (const Vec3& axis : {kRight, kForward}) {
    const auto way_left = [&] { return glm::dot(spot - PlaceOf(kMarker), axis); };
    const float sign = way_left() < 0 ? -1 : 1;
    Nudge("MarkerStick", Vec2(axis.x, axis.z) * sign, [&] { return way_left() * sign < kCloseEnough; });
  }
}

void ScriptedBowler::ChooseSwing(Swing swing) {
  if (controls_ == BowlingControls::Touch) return game_.Press(fmt::format("ArrowButton1_{}", static_cast<int>(swing)));
  game_.Wait(0.3f);
  const Vec2 direction = swing == Swing::Straight ? Vec2(0, 1) : Vec2(swing == Swing::Right ? 1 : -1, 0);
  Nudge("SwingStick", direction, [frames = 0]() mutable { return frames++ > 0; });
}

// Holds a stick, or the remote's arrow, in one direction.
void ScriptedBowler::Nudge(std::string_view stick, Vec2 direction, const std::function<bool()>& until) {
  constexpr float kLongestHold = 5;
  if (controls_ == BowlingControls::Remote) {
    const Key key = direction.x > 0 ? Key::Right : direction.x < 0 ? Key::Left : direction.y > 0 ? Key::Up : Key::Down;
    game_.input().ReportKey(key, true);
    game_.StepUntil(until, kLongestHold);
    game_.input().ReportKey(key, false);
  } else {
    const Rect pad = Ref<Object>(game_.engine().scene().Find(stick))->Get<Widget>()->bounds();
    const Vec2 thumb = (pad.centre() + direction * Vec2(0.4f, -0.4f) * pad.size()) * game_.input().canvas_scale();
    game_.input().ReportTouch(0, TouchPhase::Began, thumb);
    game_.StepUntil(until, kLongestHold);
    game_.input().ReportTouch(0, TouchPhase::Ended, thumb);
  }
  game_.Step(2);
}

void ScriptedBowler::PressBowl() {
  if (controls_ != BowlingControls::Remote) return game_.Press("BowlBtn_");
  game_.TapKey(Key::Return);
  game_.Step(2);
}

BallReport ScriptedBowler::Watch() {
  BallReport report{.marker = PlaceOf(kMarker)};
  View view = game_.Look();
  const int watchdogs_before = view.watchdogs;
  const Board before = ReadBoard(view).value();
  Board after = before;
  bool out_card_showing = false;

  for (int frame = 1; frame < kLongestWait; ++frame) {
    game_.Step();
    if (each_frame) each_frame();
    if (const auto ball = game_.Ball()) ball->struck ? void(report.struck = true) : report.flight.push_back(*ball);
    if (frame % kFramesBetweenLooks != 0) continue;

    view = game_.Look();
    // A new batsman's figures belong to the next ball.
    if (const auto board = ReadBoard(view); board && board->batsmen == before.batsmen) after = *board;
    const auto out_card = std::ranges::find(view.texts, "outText_", &View::Text::name);
    if (out_card != view.texts.end()) report.how_out = out_card->text;
    report.out_scenes += out_card != view.texts.end() && !out_card_showing;
    out_card_showing = out_card != view.texts.end();
    if (CanBowl() || InningsOver()) break;
  }
  report.runs = after.runs - before.runs;
  report.legal = after.legal_balls > before.legal_balls;
  report.watchdog = view.watchdogs > watchdogs_before;
  report.board_adds_up = AddsUp(before, after, report.struck) && ReadBoard(view).value_or(after).stars == 1 &&
                         after.wickets - before.wickets == report.out_scenes;
  return report;
}

BallReport ScriptedBowler::Bowl(const BallPlan& plan) {
  Aim(plan);
  PressBowl();
  return Watch();
}

BallPlan VariedBall(Random& random) { return {random.Float(-1.1f, 0.7f), random.Float(0, 7), AnySwing(random)}; }

BallPlan GoodBall(Random& random) { return {random.Float(-0.2f, 0.05f), random.Float(5.5f, 6.8f), Swing::Straight}; }

BallPlan BadBall(Random& random) { return {random.Float(-1.7f, 1.7f), random.Float(-1, 2), AnySwing(random)}; }

void BowlSpell(BowlingMatch match, const BowlingPlan& plan, int balls, BowlingTally& tally) {
  Random whim(match.seed);
  for (; balls > 0; ++match.seed) {
    ScriptedBowler player(match);
    for (; balls > 0 && player.AwaitBall(); --balls) tally.Add(player.Bowl(plan(whim)));
    tally.errors += player.game().errors();
  }
}

}  // namespace wickora

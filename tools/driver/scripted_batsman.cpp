/*
 * Drives the batting scene through touches or remote keys and reports each ball from what the
 * screen shows. The constructor writes the settings and team data first and opens the scene last.
 * From then on AwaitBall and Face take turns: one steps frames until the score bar is up, the
 * other carries out a StrokePlan while a Spectator records. CheckScorecards fits in after Face,
 * and BatSpell runs the cycle over as many innings as its ball count needs.
 */
#include "driver/scripted_batsman.h"

#include <stdexcept>
#include <utility>

#include "core/ground.h"
#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "match/match_settings.h"

namespace wickora {
namespace {

constexpr float kLongestWait = 90;  // Seconds.
constexpr Vec2 kFlick{40, 0};       // Pixels in one frame.
// Each further run needs the ball this much farther away.
constexpr float kFartherForAnotherRun = 26;
// A ball that moves less than this between two looks has been stopped.
constexpr float kRolling = 0.6f;

// The hand goes to the whole of one's own side and the style to the whole opposing side, so the
// wish holds whoever bats or bowls. An unset option leaves the players as they were.
void ChooseHandsAndStyles(TeamSelectionMainMEnu& teams, const BattingMatch& match) {
  for (const auto& player : teams.MyTeamData_) {
    if (match.hand) player->BattingHand_ = match.hand == BattingHand::Left ? "L" : "R";
  }
  for (const auto& player : teams.OpponentTeamData_) {
    if (match.bowler) player->BowlingStyle_ = StyleWord(*match.bowler);
  }
}

}  // namespace

ScriptedBatsman::ScriptedBatsman(const BattingMatch& match)
    : controls_(match.controls),
      game_({.edition = match.controls == BattingControls::Remote ? Edition::Tv : Edition::Phone, .seed = match.seed}) {
  game_.settings().SetInt(keys::kControls, controls_ == BattingControls::SecondScheme);
  TeamSelectionMainMEnu& teams = MatchSettingsOrDefault(game_.engine().scene());
  // The edited teams have to outlive the change of scene below, or the hands and styles chosen
  // here would be lost.
  teams.object().KeepAcrossScenes();
  ChooseHandsAndStyles(teams, match);
  game_.settings().SetInt(keys::kTotalOvers, match.overs);
  game_.engine().OpenScene(scene_names::kBatting);
}

bool ScriptedBatsman::BowlerAtMark() {
  const float z = PlaceOf(game_, "Bowler").z;
  return z == ground::kPaceRunUpZ || z == ground::kSpinRunUpZ;
}

bool ScriptedBatsman::AwaitBall() {
  for (int frame = 0; frame < kLongestWait * Driver::kFramesPerSecond; ++frame) {
    game_.Step();
    if (InningsOver(game_)) return false;
    // A side that is all out waits a moment for the break.
    if (const auto score = game_.TextOf("TotalScore_"); score && !score->ends_with("/10")) return true;
    if (game_.CanPress("SkipBtn")) Press("SkipBtn");
  }
  throw std::runtime_error("play never began");
}

BallReport ScriptedBatsman::Face(const StrokePlan& plan) {
  // A batsman at positive x has his leg side to the right, one at negative x to the left. So
  // leg_side with x below 0 gives false, which is a flick to the left.
  const bool right = plan.leg_side == (PlaceOf(game_, "Batsman").x > 0);
  if (controls_ == BattingControls::SecondScheme) AimArrow(right);
  Spectator spectator(game_);
  bool bowled = false, played = plan.leave;
  Running running;
  for (int frame = 0; frame < kLongestWait * Driver::kFramesPerSecond; ++frame) {
    const std::optional<View::Ball> ball = game_.Ball();
    bowled |= ball.has_value();
    // With time stopped and a ball in view, the stroke is played whatever the plan says of
    // leaving, width or distance, since the ball would come no nearer.
    const bool tutorial = game_.engine().time_scale() == 0 && ball;
    if (tutorial || (ball && !played && ground::kCreaseZ - ball->position.z <= plan.distance)) {
      if (tutorial || std::abs(ball->position.x) < plan.too_wide) PlayStroke(plan.leg_side, right);
      played = true;
    }
    game_.Step();
    if (each_frame) each_frame();
    // SeeFrame stands first because it must run in every frame. Until a ball has been seen the
    // bowler may still be at his mark, and the test below would end the watch at once.
    if (!spectator.SeeFrame() || !bowled) continue;
    if (BowlerAtMark() || InningsOver(game_)) return spectator.Report();
    CallRuns(plan, running);
  }
  throw std::runtime_error("the ball never ended");
}

bool ScriptedBatsman::CheckScorecards() {
  const auto use = [this](std::string_view button, Key key) {
    controls_ == BattingControls::Remote ? game_.TapKey(key) : game_.Press(button);
    game_.Step(2);
  };
  const bool at_the_break = InningsOver(game_);
  if (!at_the_break) use("pausebtn_", Key::Escape);
  const bool add_up = ScorecardsAddUp(game_, [&] { use("ScoreCardBtn1", Key::Right); });
  if (!at_the_break) use("ContinueBtnPausePanel_", Key::Return);
  return add_up;
}

Vec2 ScriptedBatsman::OnScreen(float across, float down) { return game_.input().window_size() * Vec2(across, down); }

void ScriptedBatsman::AimArrow(bool right) {
  const Vec2 start = OnScreen(1 / 6.0f, 0.5f);
  game_.Swipe(start, start + (right ? kFlick : -kFlick), 1);
}

// The finger comes down in one frame and moves in the next.
void ScriptedBatsman::PlayStroke(bool leg_side, bool right) {
  if (controls_ == BattingControls::Remote) return game_.TapKey(leg_side ? Key::Right : Key::Left);
  // In the second scheme AimArrow has already given the direction, so the stroke is a plain upward
  // flick on the right of the screen. Otherwise the flick itself points left or right.
  const bool zones = controls_ == BattingControls::SecondScheme;
  const Vec2 start = OnScreen(zones ? 5 / 6.0f : 0.5f, 0.5f);
  const Vec2 end = start + (zones ? Vec2(0, -kFlick.x) : right ? kFlick : -kFlick);
  game_.input().ReportTouch(1, TouchPhase::Began, start);
  game_.input().ReportTouch(1, TouchPhase::Moved, end);
  game_.input().ReportTouch(1, TouchPhase::Ended, end);
}

// Presses at most one button per look: diving goes before turning back, and that before running.
void ScriptedBatsman::CallRuns(const StrokePlan& plan, Running& running) {
  if (plan.dives && game_.CanPress("DiveBtn_")) return Press("DiveBtn_");
  const bool midway = std::abs(PlaceOf(game_, "Batsman").z) < 3;
  if (plan.turns_back && midway && game_.CanPress("DontRunBtn_")) return Press("DontRunBtn_");
  const std::optional<View::Ball> ball = game_.Ball();
  if (!ball) return;
  const bool rolls_on = glm::distance(ball->position, std::exchange(running.ball_last_seen, ball->position)) > kRolling;
  // With run_beyond at 20, the first run needs more than 20, the second more than 46 and the third
  // more than 72.
  const float far_enough = plan.run_beyond + kFartherForAnotherRun * static_cast<float>(running.runs_called);
  if (rolls_on && glm::distance(ball->position, ground::kStrikerStance) > far_enough && game_.CanPress("RunBtn_")) {
    Press("RunBtn_");
    ++running.runs_called;
  }
}

// The remote has only OK, which skips and runs.
void ScriptedBatsman::Press(std::string_view button) {
  if (controls_ != BattingControls::Remote) return game_.Press(button);
  if (button != "SkipBtn" && button != "RunBtn_") return;
  game_.TapKey(Key::Return);
  game_.Step(2);
}

StrokePlan VariedStroke(Random& random) {
  // The members are drawn in the order written, so moving one changes the plans a seed yields. The
  // distance is a sum of two draws, from 2 to 12, and favours the middle.
  return {.leave = random.Chance(0.08f),
          .leg_side = random.Chance(0.5f),
          .too_wide = random.Float(0.9f, 1.6f),
          .distance = random.Float(1, 6) + random.Float(1, 6),
          .run_beyond = random.Float(4, 13),
          .turns_back = random.Chance(0.05f),
          .dives = random.Chance(0.5f)};
}

void BatSpell(BattingMatch match, int balls, MatchTally& tally, const std::function<void(const BallReport&)>& each) {
  // One generator serves all the innings, so a new innings goes on with fresh plans instead of
  // repeating the first ones.
  Random whim(match.seed);
  for (; balls > 0; ++match.seed) {
    ScriptedBatsman player(match);
    for (; balls > 0 && player.AwaitBall(); --balls) {
      BallReport ball = player.Face(VariedStroke(whim));
      ball.board_adds_up &= player.CheckScorecards();
      tally.Add(ball);
      if (each) each(ball);
    }
    tally.errors += player.game().errors();
  }
}

}  // namespace wickora

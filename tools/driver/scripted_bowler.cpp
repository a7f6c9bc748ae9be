/*
 * Bowls by touch, sticks or remote and reports each ball from the screen. AwaitBall waits for the
 * bowl button; Bowl then aims, presses and watches, in that order, and the watch ends when the
 * button is back or the innings is over. Aiming moves the marker first and picks the swing second.
 * BowlSpell repeats this and starts another match when an innings ends with balls still to bowl.
 */
#include "driver/scripted_bowler.h"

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
constexpr int kLongestWaitToBowl = 90 * Driver::kFramesPerSecond;

Swing Mirrored(Swing swing) {
  return swing == Swing::Straight ? swing : swing == Swing::Left ? Swing::Right : Swing::Left;
}

Swing AnySwing(Random& random) { return static_cast<Swing>(random.Int(0, 3)); }

}  // namespace

ScriptedBowler::ScriptedBowler(const BowlingMatch& match)
    : controls_(match.controls),
      game_({.edition = match.controls == BowlingControls::Remote ? Edition::Tv : Edition::Phone, .seed = match.seed}) {
  game_.settings().SetInt(keys::kControls, controls_ == BowlingControls::Sticks);
  TeamSelectionMainMEnu& teams = MatchSettingsOrDefault(game_.engine().scene());
  teams.object().KeepAcrossScenes();
  game_.Step();
  game_.settings().SetInt(keys::kTotalOvers, match.overs);
  for (const auto& player : teams.MyTeamData_) {
    if (player->ID_ == teams.StrikeBowler_) player->BowlingStyle_ = StyleWord(match.bowler);
  }
  game_.engine().OpenScene(scene_names::kBowling);
  game_.Step();
}

bool ScriptedBowler::CanBowl() {
  // The button may be there while time is stopped or slowed, and that does not count.
  return game_.engine().time_scale() == 1 &&
         game_.CanPress(controls_ == BowlingControls::Remote ? "bowlingbtnTv" : "BowlBtn_");
}

bool ScriptedBowler::AwaitBall() {
  for (int frame = 0; frame < kLongestWaitToBowl; frame += Spectator::kFramesBetweenLooks) {
    if (CanBowl()) return true;
    if (InningsOver(game_)) return false;
    if (game_.CanPress("SkipBtn"))
      controls_ == BowlingControls::Remote ? game_.TapKey(Key::Return) : game_.Press("SkipBtn");
    game_.Step(Spectator::kFramesBetweenLooks);
  }
  throw std::runtime_error("the bowl button never came");
}

void ScriptedBowler::Aim(BallPlan plan) {
  // For a batsman at negative x, a line of 0.5, length 4 and Swing::Right become -0.5, 4 and
  // Swing::Left.
  if (PlaceOf(game_, "Batsman").x < 0) plan = {-plan.line, plan.length, Mirrored(plan.swing)};
  const Vec3 spot{plan.line, 0, plan.length};
  controls_ == BowlingControls::Touch ? DragMarker(spot) : SteerMarker(spot);
  ChooseSwing(plan.swing);
}

void ScriptedBowler::DragMarker(Vec3 spot) {
  // If the spot is half a unit to the right and one unit further on, the finger moves 10 pixels
  // right and 20 up at canvas scale 1. Screen y grows downward, hence the minus below. The swipe
  // carries only this difference, so it can start mid-screen.
  const Vec3 way = (spot - PlaceOf(game_, kMarker)) * kPixelsPerUnit * game_.input().canvas_scale();
  const Vec2 middle = game_.input().window_size() / 2.0f;
  game_.Swipe(middle, middle + Vec2(way.x, -way.z));
}

void ScriptedBowler::SteerMarker(Vec3 spot) {
  for (const Vec3& axis : {kRight, kForward}) {
    const auto way_left = [&] { return glm::dot(spot - PlaceOf(game_, kMarker), axis); };
    const float sign = way_left() < 0 ? -1 : 1;
    // The sign is fixed before the hold, so passing the spot makes the product negative and ends
    // the hold too. Starting at -0.5 with sign -1, the product falls from 0.5 to under 0.05.
    Nudge("MarkerStick", Vec2(axis.x, axis.z) * sign, [&] { return way_left() * sign < kCloseEnough; });
  }
}

void ScriptedBowler::ChooseSwing(Swing swing) {
  // The number in the button's name is the enum's value: Swing::Left presses ArrowButton1_2.
  // Reordering the enum would press another button.
  if (controls_ == BowlingControls::Touch) return game_.Press(fmt::format("ArrowButton1_{}", static_cast<int>(swing)));
  game_.Wait(0.3f);
  const Vec2 direction = swing == Swing::Straight ? Vec2(0, 1) : Vec2(swing == Swing::Right ? 1 : -1, 0);
  // Answers false when first asked and true the next time, which makes this a brief push.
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
    // Four tenths of the pad's size from its centre keeps the thumb inside the edge, which is at
    // five tenths. On a pad 100 high, direction (0, 1) lands 40 above the centre before scaling.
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
  Spectator spectator(game_);
  for (int frame = 1; frame < kLongestWaitToBowl; ++frame) {
    game_.Step();
    if (each_frame) each_frame();
    // The first look comes at the sixth frame. The bowl button has to be gone by then, or the
    // watch would end before the ball is seen through.
    if (spectator.SeeFrame() && (CanBowl() || InningsOver(game_))) break;
  }
  return spectator.Report();
}

BallReport ScriptedBowler::Bowl(const BallPlan& plan) {
  Aim(plan);
  PressBowl();
  return Watch();
}

BallPlan VariedBall(Random& random) { return {random.Float(-1.1f, 0.7f), random.Float(0, 7), AnySwing(random)}; }

BallPlan GoodBall(Random& random) { return {random.Float(-0.2f, 0.05f), random.Float(5.5f, 6.8f), Swing::Straight}; }

BallPlan BadBall(Random& random) { return {random.Float(-1.7f, 1.7f), random.Float(-1, 2), AnySwing(random)}; }

void BowlSpell(BowlingMatch match, const BowlingPlan& plan, int balls, MatchTally& tally) {
  // Outlives the single match, so that a new innings goes on with fresh plans.
  Random whim(match.seed);
  for (; balls > 0; ++match.seed) {
    ScriptedBowler player(match);
    for (; balls > 0 && player.AwaitBall(); --balls) tally.Add(player.Bowl(plan(whim)));
    tally.errors += player.game().errors();
  }
}

}  // namespace wickora

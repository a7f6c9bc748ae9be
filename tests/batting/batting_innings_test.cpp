/*
 * Plays batting innings with a scripted batsman and checks the scores, strokes, camera and states
 * that come out. The usual round is AwaitBall, then Face with a plan, which returns a BallReport
 * of flight, stroke and runs. A test that must watch or alter the game during the ball sets
 * each_frame before calling Face. The camera test alone skips the script and calls the bowler's
 * methods on a stepped scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "bowling/computer_bowler.h"
#include "core/ground.h"
#include "core/settings_keys.h"
#include "driver/scripted_batsman.h"
#include "platform/animation/animator.h"
#include "presentation/camera_rigs.h"
#include "support/test_game.h"

namespace wickora {
namespace {

constexpr BattingControls kAllControls[] = {BattingControls::Swipe, BattingControls::SecondScheme,
                                            BattingControls::Remote};

TEST(BattingInningsTest, EveryControlSchemePlaysAWholeGameOfCricket) {
  MatchTally tally;
  std::set<int> eighths;
  // The seed counter lives beside the range loop, so the three schemes get seeds 10, 20 and 30.
  for (int seed = 1; const BattingControls controls : kAllControls) {
    const int runs_before = tally.runs;
    BatSpell({.controls = controls, .overs = 5, .seed = 10ull * seed++}, 100, tally, [&](const BallReport& ball) {
      if (const std::optional<int> eighth = ball.EighthOfGround()) eighths.insert(*eighth);
    });
    // The tally runs on through all the schemes, so each one's runs are the difference from the
    // count taken before it.
    EXPECT_GT(tally.runs - runs_before, 30);
  }
  SCOPED_TRACE(tally.Summary());
  // These are totals over the three schemes: a kind of ball may be absent from one of them as long
  // as another brings it.
  for (const int count : {tally.dots, tally.singles, tally.twos, tally.fours, tally.sixes, tally.wides, tally.bowled,
                          tally.caught, tally.run_out}) {
    EXPECT_GT(count, 0);
  }
  // A set keeps each eighth once, so this counts different directions and not strokes: six of the
  // eight must be reached.
  EXPECT_GE(eighths.size(), 6u);
  EXPECT_EQ(tally.bad_boards, 0);
  EXPECT_EQ(tally.errors, 0);
  // Fewer than one ball in fifty may need the watchdog. With 300 balls, 5 pass (250 < 300) and 6
  // do not. Multiplying avoids the rounding of an integer division.
  EXPECT_LT(tally.watchdogs * 50, tally.balls);
}

TEST(BattingInningsTest, AnInningsInWhichNothingIsPlayedEnds) {
  ScriptedBatsman player({.overs = 1});
  player.game().settings().SetInt(keys::kBattingDemo, 1);
  EXPECT_TRUE(player.game().StepUntil([&] { return InningsOver(player.game()); }, 300));
  EXPECT_EQ(player.game().Look().watchdogs, 0);
}

TEST(BattingInningsTest, ALeftHandersStrokeMirrorsARightHanders) {
  for (const bool leg_side : {false, true}) {
    std::vector<Vec3> strokes[2];
    for (const BattingHand hand : {BattingHand::Left, BattingHand::Right}) {
      ScriptedBatsman player({.controls = BattingControls::Remote, .hand = hand, .bowler = BowlerTypes_::RightMedium});
      player.game().settings().SetInt(keys::kBattingDemo, 1);
      player.AwaitBall();
      // The same ball to each, and the same draws for the stroke.
      const float side = hand == BattingHand::Left ? -1 : 1;
      // The hook uses the marker without a null check, so it is set only after AwaitBall.
      // Reseeding on each frame keeps the two hands in step even if one has made more draws than
      // the other in earlier frames.
      player.each_frame = [&game = player.game(), side] {
        game.engine().scene().Find("BowlingSpot(Clone)")->SetPosition({-0.2f * side, ground::kMarkerHeight, 4.5f});
        game.engine().random() = Random(7);
      };
      // The comparison serves as the index: left goes to 0 and right to 1.
      strokes[hand == BattingHand::Right] = player.Face({.leg_side = leg_side, .distance = 7.5f}).stroke;
    }
    // Index 20 is read below, so each stroke needs at least 21 points; the assertion stops the
    // test before a read past the end.
    ASSERT_GT(std::min(strokes[0].size(), strokes[1].size()), 20u);
    // Measuring from each stroke's own start leaves only the travel. Turning the sign of x then
    // mirrors it: (-3, 1, 5) becomes (3, 1, 5).
    const Vec3 left = strokes[0][20] - strokes[0][0], right = strokes[1][20] - strokes[1][0];
    EXPECT_LT(glm::distance(left * Vec3(-1, 1, 1), right), 0.3f);
    // Without this, two strokes that both ignored leg_side would still mirror each other and pass.
    if (leg_side) {
      EXPECT_GT(right.x, 2);
    }
  }
}

TEST(BattingInningsTest, EachPlacementOfALeftArmerTakesThePlayCameraAcrossAndASpinnerLeavesTheChaseAlone) {
  TestGame game({.scene = "Batting"});
  game.Step();
  BallThrowScript& bowler = *game.engine().scene().Find<BallThrowScript>();
  SmoothCameraOrbit& chase = *bowler.stage->chase;
  const float side = chase.object().local_position().x;
  // With a side of 0, side and -side would be equal and the crossing below would prove nothing.
  ASSERT_NE(side, 0);

  bowler.BowlingTypeSelctionButton("Left-arm fast");
  // The first placement takes the camera across and the second brings it back. The chase is
  // switched off before each, so finding it on shows that the placement did it.
  for (const float expected : {-side, side}) {
    chase.SetEnabled(false);
    bowler.StartForNewBall();
    EXPECT_EQ(chase.object().local_position(), Vec3(expected, 4.77f, -36));
    EXPECT_TRUE(chase.enabled());
  }
  bowler.BowlingTypeSelctionButton("Right-arm offbreak");
  // Both states are tried, since a placement that forced the chase on or off would agree with one
  // of them by chance.
  for (const bool chasing : {false, true}) {
    chase.SetEnabled(chasing);
    bowler.StartForNewBall();
    EXPECT_EQ(chase.object().local_position(), Vec3(side, 5.8f, -20));
    EXPECT_EQ(chase.enabled(), chasing);
  }
}

TEST(BattingInningsTest, TheBatWaitsForASlowBall) {
  ScriptedBatsman player({.bowler = BowlerTypes_::RightLegSpinner});
  player.game().settings().SetInt(keys::kBattingDemo, 1);
  int struck = 0;
  for (const float distance : {10.5f, 9.5f, 8.0f, 7.0f, 6.0f, 4.5f}) {
    ASSERT_TRUE(player.AwaitBall());
    const BallReport ball = player.Face({.leg_side = true, .distance = distance, .run_beyond = 99});
    if (!ball.struck()) continue;
    ++struck;
    // The last point of the flight and the first of the stroke must lie within 1.6 along the
    // pitch, or the ball has jumped to the bat.
    EXPECT_NEAR(ball.flight.back().position.z, ball.stroke.front().z, 1.6f) << distance;
  }
  // Balls he misses are skipped above, so without this count the test could pass with nothing
  // struck.
  EXPECT_GE(struck, 3);
}

TEST(BattingInningsTest, ARemoteStrokeIsNotFollowedByALeave) {
  ScriptedBatsman player({.controls = BattingControls::Remote, .bowler = BowlerTypes_::RightMedium});
  player.game().settings().SetInt(keys::kBattingDemo, 1);
  player.AwaitBall();
  const Animator& batsman = *player.game().engine().scene().Find("Batsman")->Get<Animator>();
  std::set<std::string> states;
  player.each_frame = [&] { states.insert(batsman.state()); };
  player.Face({.distance = 14});
  EXPECT_FALSE(states.contains("Leave"));
  // The second ball proves that "Leave" is a state the animator really reports; otherwise the
  // check above would pass on a wrong name.
  player.Face({.leave = true});
  EXPECT_TRUE(states.contains("Leave"));
}

TEST(BattingInningsTest, ARunThatIsCalledBackScoresNothingHoweverTheButtonsArePressed) {
  ScriptedBatsman player({.seed = 3});
  player.game().settings().SetInt(keys::kBattingDemo, 1);
  Driver& game = player.game();
  int called_back = 0;
  while (called_back < 4 && player.AwaitBall()) {
    bool ran = false;
    // The call is turned back, renewed and turned back again. Each button is looked up just before
    // it is pressed, since the press before may have taken it away.
    player.each_frame = [&] {
      if (!game.CanPress("DontRunBtn_")) return;
      ran = true;
      game.Wait(0.3f);
      for (const char* button : {"DontRunBtn_", "RunBtn_", "DontRunBtn_"}) {
        if (game.CanPress(button)) game.Press(button);
      }
    };
    const BallReport ball = player.Face({.distance = 8.7f, .run_beyond = 0});
    // Balls on which no run was offered, or that made four or more, say nothing about a call back
    // and are not counted.
    if (!ran || ball.runs >= 4) continue;
    ++called_back;
    EXPECT_EQ(ball.runs, 0);
  }
  EXPECT_EQ(called_back, 4);
}

TEST(BattingInningsTest, NoMashingHangsAnInnings) {
  constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Return, Key::Space, Key::Pad0, Key::B};
  for (const BattingControls controls : kAllControls) {
    ScriptedBatsman player({.controls = controls, .overs = 2});
    Driver& game = player.game();
    Random whim(11);
    int acts = 0;
    // The cap turns a hang into a failure: an innings that never ends stops at 8000 acts and fails
    // the check below.
    for (; acts < 8000 && !InningsOver(game); ++acts) {
      const View view = game.Look();
      const Vec2 finger{whim.Float(0, 1280), whim.Float(120, 720)};
      if (!view.buttons.empty() && whim.Chance(0.3f)) {
        const std::string& button = whim.Pick(view.buttons).name;
        // The pause button can still be picked, but that turn then presses nothing. The name
        // refers into view, which lives until the turn is over.
        if (button != "pausebtn_") game.Press(button);
      }
      game.TapKey(whim.Pick(kKeys));
      game.Swipe(finger, finger + Vec2(whim.Float(-99, 99), whim.Float(-99, 99)), whim.Int(0, 4));
    }
    EXPECT_LT(acts, 8000);
    EXPECT_EQ(game.errors(), 0);
  }
}

}  // namespace
}  // namespace wickora

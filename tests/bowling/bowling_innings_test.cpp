/*
 * Bowls through a scripted bowler and checks scores, marker, swing, repeatability, pausing,
 * dismissals and the tutorial. A ball takes two steps, AwaitBall and then Bowl with a plan, and
 * comes back as a BallReport. Whole spells add their balls to a MatchTally, while tests of a
 * single ball use FirstBall, which starts a new match each time. Tests that must act during a ball
 * hook each_frame.
 */
#include <gtest/gtest.h>

#include "batting/computer_batsman.h"
#include "core/settings_keys.h"
#include "driver/scripted_bowler.h"
#include "support/temporary_folder.h"

namespace wickora {
namespace {

constexpr BowlerTypes_ kPace = BowlerTypes_::RightMedium;
constexpr BowlerTypes_ kSpin = BowlerTypes_::RightOffSpinner;

// Each call begins a new match, so two balls compared this way differ only in the match settings
// and plan passed in.
BallReport FirstBall(const BowlingMatch& match, const BallPlan& plan) {
  ScriptedBowler player(match);
  player.AwaitBall();
  return player.Bowl(plan);
}

// The ball's line as it passes that length.
float LineAt(const BallReport& ball, float z) {
  // Takes the first recorded position at or past z, with no interpolation between frames.
  const auto seen = std::ranges::find_if(ball.flight, [z](const View::Ball& at) { return at.position.z >= z; });
  // NAN makes every < comparison false, so a ball that never got that far cannot satisfy one.
  return seen == ball.flight.end() ? NAN : seen->position.x;
}

TEST(BowlingInnings, WholeInningsAreBowledWithEveryControlAndEveryKindOfBallOccurs) {
  MatchTally tally;
  BowlSpell({BowlingControls::Touch, kPace, 10, 1}, VariedBall, 75, tally);
  BowlSpell({BowlingControls::Remote, BowlerTypes_::LeftMedium, 10, 11}, VariedBall, 75, tally);
  BowlSpell({BowlingControls::Remote, kSpin, 10, 21}, VariedBall, 75, tally);
  BowlSpell({BowlingControls::Sticks, BowlerTypes_::LeftLegSpinner, 10, 31}, VariedBall, 75, tally);
  SCOPED_TRACE(tally.Summary());
  // The four spells share one tally, so each kind of ball has to turn up only once among them.
  for (const int count :
       {tally.dots, tally.singles, tally.fours, tally.sixes, tally.wides, tally.bowled, tally.caught}) {
    EXPECT_GT(count, 0);
  }
  EXPECT_EQ(tally.bad_boards, 0);
  EXPECT_EQ(tally.errors, 0);
  EXPECT_LT(tally.watchdogs * 50, tally.balls);
}

TEST(BowlingInnings, GoodBowlingDoesBetterThanBad) {
  MatchTally good, bad;
  // Both spells use the same default match, which leaves the plan as the only difference.
  BowlSpell({}, GoodBall, 90, good);
  BowlSpell({}, BadBall, 90, bad);
  EXPECT_LT(good.RunsAnOver(), bad.RunsAnOver());
  EXPECT_GT(good.wickets, bad.wickets);
}

TEST(BowlingInnings, EveryControlPlacesTheMarkerAndTheBallPitchesThere) {
  for (const auto controls : {BowlingControls::Touch, BowlingControls::Sticks, BowlingControls::Remote}) {
    const BallReport ball = FirstBall({.controls = controls}, {.line = -0.8f, .length = 3});
    // Only the distance from the middle is compared, so the marker may stand on either side.
    EXPECT_NEAR(std::abs(ball.marker.x), 0.8f, 0.15f);
    EXPECT_NEAR(ball.marker.z, 3, 0.15f);
    // value() throws if the ball never pitched, which fails the test too.
    EXPECT_LT(glm::distance(ball.PitchedAt().value(), ball.marker), 1.1f);
  }
}

TEST(BowlingInnings, PaceSwingsInTheAirAndSpinTurnsOnlyAfterPitching) {
  for (const BowlerTypes_ kind : {kPace, kSpin}) {
    const auto bowl = [kind](Swing swing) { return FirstBall({.bowler = kind}, {0, 2, swing}); };
    const BallReport straight = bowl(Swing::Straight), right = bowl(Swing::Right), left = bowl(Swing::Left);
    // The ball is aimed to pitch at length 2, so 1 is before the bounce and 4.5 after it. Exact
    // equality is fair for spin: up to the bounce both balls fly alike.
    EXPECT_EQ(LineAt(right, 1) == LineAt(left, 1), kind == kSpin);
    // The product is negative only when right and left end on opposite sides of the straight ball:
    // 0.2 and -0.2 give -0.04, while 0.2 and 0.1 give 0.02.
    EXPECT_LT((LineAt(right, 4.5f) - LineAt(straight, 4.5f)) * (LineAt(left, 4.5f) - LineAt(straight, 4.5f)), -0.01f);
  }
}

TEST(BowlingInnings, TheSameSeedAndInputPlayTheSameDrawnOrNot) {
  const TemporaryFolder folder;
  const auto trace_of = [&](bool drawn) {
    ScriptedBowler player({.seed = 5});
    std::vector<Vec3> trace;
    int frame = 0;
    player.each_frame = [&] {
      // Saves a picture on frames 190, 990, 1790 and so on, in the drawn run only.
      if (drawn && ++frame % 800 == 190) player.game().Shot(folder.path() / "frame.png");
      const auto ball = player.game().Ball();
      // Frames without a ball are recorded too, so a ball that appears one frame late also makes
      // the traces differ.
      trace.push_back(ball ? ball->position : Vec3(0));
    };
    Random whim(5);
    for (int ball = 0; ball < 4 && player.AwaitBall(); ++ball) player.Bowl(VariedBall(whim));
    return trace;
  };
  // A plain true or false keeps a failure from printing two long lists of positions.
  EXPECT_TRUE(trace_of(true) == trace_of(false));
}

TEST(BowlingInnings, OnTvBowlingGoesOnAfterAPauseAndOkBowlsOnlyOneBall) {
  ScriptedBowler player({.controls = BowlingControls::Remote});
  Driver& game = player.game();
  player.AwaitBall();
  // Escape pauses the game, and Return is the OK that resumes it.
  for (const Key key : {Key::Escape, Key::Return}) {
    game.TapKey(key);
    game.Wait(1);
  }
  ASSERT_TRUE(game.CanPress("bowlingbtnTv")) << "the OK that resumes must not bowl";

  // Twelve presses over three seconds are far more than one ball needs, yet the board must show
  // just one.
  for (int press = 0; press < 12; ++press) {
    player.PressBowl();
    game.Wait(0.25f);
  }
  game.StepUntil([&] { return game.Ball().has_value(); }, 2);
  game.Step(2);
  EXPECT_EQ(game.TextOf("OversBowledText_"), "0.1");
  EXPECT_FALSE(game.CanPress("bowlingbtnTv"));
}

TEST(BowlingInnings, TheBatsmansOwnOutStepTakesOneWicketHoweverOftenItIsRaised) {
  ScriptedBowler player({});
  player.AwaitBall();
  // Raises the step on every frame that has a ball in play, so a wicket counted for each call
  // would show up in the checks below.
  player.each_frame = [&game = player.game()] {
    if (game.Ball()) game.engine().scene().Find<BatsmanAI>()->OutFunc();
  };
  const BallReport ball = player.Bowl({});
  EXPECT_EQ(ball.how_out, "Bowled");
  EXPECT_EQ(ball.out_scenes, 1);
  EXPECT_TRUE(ball.board_adds_up);
}

TEST(BowlingInnings, TheTutorialGivesWayToAimingAndEndsAfterThreeBalls) {
  ScriptedBowler player({});
  Driver& game = player.game();
  // AwaitBall comes first, so the board is read when the next ball is due. The loop ends once it
  // shows three balls.
  while (player.AwaitBall() && game.TextOf("OversBowledText_") != "0.3") {
    EXPECT_TRUE(game.Shows("DRAG TO AIM"));
    // Aiming alone must clear the prompt, which is why it is checked before the ball is bowled.
    player.Aim({});
    EXPECT_FALSE(game.Shows("DRAG TO AIM"));
    player.Bowl({});
  }
  EXPECT_FALSE(game.Shows("DRAG TO AIM"));
  EXPECT_EQ(game.settings().GetInt(keys::kBowlingDemo), 1);
}

}  // namespace
}  // namespace wickora

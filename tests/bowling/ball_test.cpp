/*
 * Sends balls into a built stadium and checks where they pitch, what they hit and what they
 * report. The fixture is itself the judge given to the templates, so a ball's reports land in its
 * counters and the striker's hand is whatever the test has set. Most tests use Launch, which sets
 * the velocity outright. The pitching test calls AdjustRelease and then ReleaseBall, in that
 * order, because the first sets the release point and speed that the second uses.
 */
#include "bowling/ball.h"

#include "art/props.h"
#include "bowling/ball_templates.h"
#include "bowling/release.h"
#include "bowling/release_tables.h"
#include "core/ground.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "scenes/bowling_props.h"
#include "scenes/stadium.h"
#include "support/test_game.h"

namespace wickora {
namespace {

// An empty stadium, and a judge who notes what he is told.
class BallTest : public testing::Test, public BallJudge {
 public:
  void StumpsHit(BallScript&) override { ++stumps_hits; }
  void BoundaryReached(BallScript&, int runs) override { boundaries.push_back(runs); }
  BattingHand StrikerHand() const override { return hand; }

  BallScript& Launch(const Template& kind, Vec3 from, Vec3 velocity) {
    // Clears earlier balls first, so that none of them can add to the counters during the next
    // one's flight.
    RemoveAllBalls(scene);
    BallScript& ball = *scene.Spawn(kind, from).Get<BallScript>();
    ball.body().SetVelocity(velocity);
    return ball;
  }

  TestGame game{[](Scene&) {}};
  Scene& scene = game.engine().scene();
  Stadium stadium = BuildStadium(scene);
  // The judge is handed over before hand and the counters below are initialised, so no ball may be
  // sent until the fixture is complete.
  BallTemplates balls = MakeBallTemplates({.judge = this});
  BattingHand hand = BattingHand::Right;
  int stumps_hits = 0;
  std::vector<int> boundaries;
};

TEST_F(BallTest, EverySpinAndMediumKindPitchesNearTheMarker) {
  const BowlingEnd end = AddBowlingEnd(scene);
  // Walks the enumerators by number, so the order in which the kinds are declared decides which
  // are covered.
  for (int kind_index = static_cast<int>(BowlerTypes_::RightMedium); kind_index < 8; ++kind_index) {
    const auto kind = static_cast<BowlerTypes_>(kind_index);
    // A step of 0.25 is exact in binary, so the loop does reach 7. That makes 37 lengths on 5
    // lines, or 185 spots for each kind.
    for (float z = -2; z <= 7; z += 0.25f) {
      for (const float x : {-1.7f, -0.6f, 0.0f, 0.6f, 1.7f}) {
        const Vec3 spot{x, ground::kMarkerHeight, z};
        float speed = 0;
        AdjustRelease(kind, spot, end.ReleasePoint(kind), speed, game.engine().random());
        BallScript& ball = ReleaseBall(balls.delivered, end.ReleasePoint(kind), spot, speed);
        // Starts far from any spot, so a ball that has not bounced within 3 seconds fails the
        // distance check.
        Vec3 pitched{100};
        ball.on_first_bounce = [&] { pitched = ball.position(); };
        game.StepUntil([&] { return ball.Hitted_with_Pitch; }, 3);
        // The tables' shortest band, which no marker reaches, strays a little further at its corners.
        const float allowed = z >= ground::kMarkerNearZ ? 1.1f : 1.3f;
        EXPECT_LT(glm::distance(pitched, spot), allowed) << StyleWord(kind) << " at " << x << ", " << z;
        // The callback holds a reference to pitched, which dies with this pass, so the ball must
        // be gone before then.
        RemoveAllBalls(scene);
      }
    }
  }
}

TEST_F(BallTest, ASpotOutsideTheBandsKeepsThePreviousRelease) {
  Object& release = scene.Create("Release");
  float speed = 0;
  // Sets a known release at length 7, the last one inside the bands. The six calls that follow, at
  // 7.01 and -2.01, must leave its speed and angles alone.
  AdjustRelease(BowlerTypes_::RightLegSpinner, {0, 0, 7}, release, speed, game.engine().random());
  for (const BowlerTypes_ kind : {BowlerTypes_::RightFast, BowlerTypes_::LeftMedium, BowlerTypes_::LeftOffSpinner}) {
    for (const float z : {7.01f, -2.01f}) AdjustRelease(kind, {1, 0, z}, release, speed, game.engine().random());
  }
  EXPECT_FLOAT_EQ(speed, 1.3f);
  EXPECT_LT(glm::distance(release.euler(), Vec3(308, 4.5f, 0)), 0.01f);
}

TEST_F(BallTest, TheFastestBallNeverPassesThroughTheStumps) {
  for (int i = 0; i < 40; ++i) {
    // Stands the stumps up again; otherwise the state left by the previous ball would satisfy the
    // check below.
    stadium.striker_stumps.Fire("ReBuild");
    // A ball at 38 can cover more than a stump's thickness in one step. Forty starts 0.02 apart,
    // from 2 to 2.78, shift where the steps fall around the stumps.
    BallScript& ball = Launch(balls.delivered, {0, 0.7f, 2 + 0.02f * i}, {0, 0, 38});
    game.Wait(0.3f);
    ASSERT_TRUE(ball.HittedWithWicket_) << i;
    ASSERT_TRUE(stadium.striker_stumps.IsIn("StumpAnim_02"));
  }
  EXPECT_GE(stumps_hits, 40);
}

TEST_F(BallTest, ABoundaryIsReportedOnceAsSixOnTheFullAndFourOtherwise) {
  for (const Vec3& velocity : {Vec3(30, 20, 0), Vec3(60, 0, 0), Vec3(-20, 40, 5)}) {
    Launch(balls.struck, {0, 1, 6}, velocity);
    game.Wait(15);
  }
  // Comparing the whole list also catches a second report from the same ball, which would make it
  // longer than three.
  EXPECT_EQ(boundaries, std::vector({6, 4, 6}));
}

TEST_F(BallTest, AStruckBallPredictsItsLineAndSideForEitherHand) {
  for (const BattingHand striker : {BattingHand::Right, BattingHand::Left}) {
    hand = striker;
    BallScript& ball = Launch(balls.struck, {0, 1, 6}, {25, 1, 0});
    ASSERT_TRUE(game.StepUntil([&] { return ball.PointFound_; }, 0.5f));
    // The ball goes the same way both times, so only the striker's hand can change the side.
    EXPECT_EQ(ball.LeftSide_, striker == BattingHand::Right);
    ASSERT_EQ(ball.dir_.size(), 10u);
    // The line ends on the ground 70 beyond the ball, still at z 6: with the ball at x 2, its last
    // point is near (72, 0, 6).
    EXPECT_LT(glm::distance(ball.dir_.back(), Vec3(ball.position().x + 70, 0, 6)), 0.5f);
  }
}

}  // namespace
}  // namespace wickora

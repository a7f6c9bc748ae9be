/*
 * Drives the bowler, ball, batsman, keeper and fielders of a headset match directly and checks how
 * they move and what they count. A typical test calls Deliver to release a ball, Hit to replace it
 * with a struck one, and then steps the game until no ball is in play. The actors share one scene
 * and one manager, so Deliver resets both manager and bowler before each new ball. The release
 * table and the choice of runners to call off are tested as plain functions, without a delivery.
 */
#include "bowling/release_tables.h"
#include "core/settings_keys.h"
#include "headset/headset_ball.h"
#include "headset/headset_batsman.h"
#include "headset/headset_bowler.h"
#include "headset/headset_field.h"
#include "headset/headset_keeper.h"
#include "headset/headset_match.h"
#include "headset/scripted_client.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "scenes/field_setting.h"

namespace wickora {
namespace {

// A started headset match whose client has fallen silent, so that a test can give the actors their orders itself.
class HeadsetActors : public testing::Test {
 protected:
  void SetUp() override {
    client.Connect();
    client.StartGame(100);
    client.Tell();
    // Out of the ball's way.
    match().BAT_->SetLocalPosition({0, 5, 0});
    match().batsman_->links->PlayerBody_->SetActive(false);
  }

  Scene& scene() { return game.engine().scene(); }
  GameManagerHTC& manager() { return *scene().Find<GameManagerHTC>(); }
  GameManagerHTC::Links& match() { return *manager().links; }
  BallThrowScript_& bowler() { return *match().bowler_; }
  // Null when no ball is in play, which the tests take as the sign that someone has gathered it.
  // The ball is looked up at each call because a stroke or a reset changes which one is in play,
  // so a pointer kept across steps may go stale.
  BallScript_* ball() { return HeadsetBallInPlay(scene()); }

  void Reset() {
    manager().ResetFunc();
    bowler().ResetFunc();
  }

  // Up to the release of a ball outside off stump.
  void Deliver(BowlerTypes_ kind, float length = 4.5f, bool inswing = false) {
    bowler().BowlingTypeSelctionButton(StyleWord(kind));
    Reset();
    match().markerDrag_->SetPosition({-0.9f, 0, length});
    // A length under 2 gets 2.6 whatever the kind. At the default length of 4.5 a spinner gets 1.3
    // and the others 1.9.
    bowler().SpeedOfBall_ = length < 2 ? 2.6f : IsSpin(kind) ? 1.3f : 1.9f;
    bowler().Inswing_ = inswing;
    manager().ReadyButton(0);
    // A failed ASSERT leaves Deliver but not the test that called it.
    ASSERT_TRUE(game.StepUntil([&] { return ball(); }, 4));
  }

  // The ball travels toward larger z. Its position is read on each step without a null check, so a
  // ball must stay in play until it reaches the crease; call Deliver first.
  void WaitForBallAtCrease() {
    EXPECT_TRUE(game.StepUntil([&] { return ball()->position().z > ground::kCreaseZ; }, 2));
  }

  // Bearing 0 is back past the bowler, and a positive one toward -x.
  void Hit(float bearing, float elevation, float force) {
    WaitForBallAtCrease();
    // A pitch of 90 is level: an elevation of 30 gives 120, and one of -85 gives 5, almost
    // straight into the ground. The stroke starts from a fixed point, so the line of the delivery
    // has no effect on it.
    match().batsman_->CreateMyNewBall({0, 1, 6.8f}, {90 + elevation, bearing, 0}, force);
    game.Step(2);
  }

  // Being near the mark is not enough, since he may still be moving; he must be idle and within 1
  // of it in the same step. The mark depends on the kind of bowler, so it is read after the
  // delivery has set that kind.
  bool BowlerWalksBack() {
    const Vec3 mark = bowler().links->end.Mark(bowler().BowlerKinds_);
    return game.StepUntil(
        [&] { return bowler().links->anim_->IsIn("Idle1") && glm::distance(bowler().object().position(), mark) <= 1; },
        25);
  }

  ScriptedClient client;
  // Refers into client, which must therefore be declared first.
  TestGame& game = client.game;
};

TEST(HeadsetRelease, TheTableFollowsKindDifficultyAndLength) {
  using enum BowlerTypes_;
  using enum Difficulty;
  struct Case {
    BowlerTypes_ kind;
    Difficulty difficulty;
    bool flipper;
    float z;
    std::optional<Vec3> angles;
  };
  // Pairs on either side of a limit pin down where it lies. For the left-arm fast bowler 2.9 gives
  // -80 and 3 already gives -100; for the right-arm one -1.5 still has angles and -1.6 has none.
  const Case cases[] = {
      {RightFast, Easy, true, 1, Vec3(200, 0, 0)},      {RightFast, Hard, false, -1.5f, Vec3(150, 0, 0)},
      {RightFast, Hard, false, -1.6f, std::nullopt},    {LeftFast, Expert, false, 2.9f, Vec3(-80, 0, 0)},
      {LeftFast, Expert, false, 3, Vec3(-100, 0, 0)},   {LeftFast, Expert, false, 7.5f, Vec3(0)},
      {LeftFast, Expert, true, 6, Vec3(-52, -4.5f, 0)}, {RightMedium, Hard, true, 5, Vec3(-53, 4, 0)},
      {RightMedium, Expert, false, 5, Vec3(-48, 0, 0)}, {RightMedium, Expert, true, 5, Vec3(-51, 4.5f, 0)},
      {LeftLegSpinner, Easy, false, -3, std::nullopt}};
  for (int row = 0; const Case& each : cases) {
    EXPECT_EQ(HeadsetReleaseAngles(each.kind, {0, 0, each.z}, each.difficulty, each.flipper), each.angles) << row++;
  }
}

TEST_F(HeadsetActors, SwingAndTurnFollowTheVariationsAndTheDifficulty) {
  using enum BowlerTypes_;
  using enum Difficulty;
  struct Case {
    BowlerTypes_ kind;
    Difficulty difficulty;
    bool wrong_one, flipper, inswing;
    int side;
  };
  const Case cases[] = {
      {RightFast, Easy, true, false, true, 0},         {RightFast, Hard, false, false, true, 0},
      {RightFast, Hard, true, true, true, 1},          {LeftMedium, Hard, true, false, false, -1},
      {RightFast, Expert, true, true, true, -1},       {LeftFast, Expert, true, true, false, 1},
      {RightOffSpinner, Easy, false, false, false, 1}, {RightOffSpinner, Easy, true, false, false, -1},
      {LeftOffSpinner, Hard, false, false, false, -1}, {LeftLegSpinner, Hard, false, true, false, 1},
      {RightLegSpinner, Expert, true, true, false, 0}};
  manager().SpinBallThreshold_ = 2;
  for (int row = 0; const Case& each : cases) {
    manager().difficulty_ = each.difficulty;
    manager().WrongOne_ = each.wrong_one;
    manager().Flipper_ = each.flipper;
    // A length whose release points back over the top, and so reads back with a roll of 180.
    Deliver(each.kind, 1.5f, each.inswing);
    const float straight_on = ball()->body().velocity().x;
    WaitForBallAtCrease();
    // Taking away the sideways speed at release leaves what swing and turn added on the way, so a
    // ball that is merely bowled at an angle counts as straight.
    const float bend = ball()->body().velocity().x - straight_on;
    // The two comparisons make a sign with a dead zone: a bend of 0.8 gives 1, one of -0.8 gives
    // -1, and one of 0.3 gives 0.
    EXPECT_EQ((bend > 0.5f) - (bend < -0.5f), each.side) << "row " << row++ << " bends " << bend;
  }
}

TEST_F(HeadsetActors, EveryKindOfBowlerWalksBackAfterTheKeepersTake) {
  for (const BowlerTypes_ kind : {BowlerTypes_::RightMedium, BowlerTypes_::LeftFast, BowlerTypes_::LeftLegSpinner}) {
    SCOPED_TRACE(StyleWord(kind));
    // The keeper stands closer for spin, at 9.5 instead of 16.
    match().KeeperScript_->StandingPos_.z = IsSpin(kind) ? 9.5f : 16;
    Deliver(kind);
    EXPECT_EQ(ball()->position().x > 0, IsLeftArm(kind));
    // The keeper's take removes the ball in play and shows the one in his gloves instead.
    EXPECT_TRUE(game.StepUntil([&] { return !ball(); }, 3));
    EXPECT_TRUE(match().KeeperScript_->links->FakeBall_->active());
    EXPECT_TRUE(BowlerWalksBack());
  }
}

TEST_F(HeadsetActors, ABallThatStaysInsideTheRopeIsGatheredByWhoeverIsNearest) {
  struct Stroke {
    float bearing, elevation, force;
    const char* gatherer;
  };
  // The two strokes at bearing -70 differ in height and force but must end with the same fielder.
  const Stroke strokes[] = {{0, -85, 1, "Keeper"},      {7, 0, 17, "Bowler"},       {42, 0, 30, "Extra cover"},
                            {-70, 15, 22, "Midwicket"}, {-70, 40, 20, "Midwicket"}, {90, -10, 28, "Backward point"},
                            {-160, 0, 22, "Fine leg"}};
  for (const Stroke& stroke : strokes) {
    SCOPED_TRACE(testing::Message() << stroke.bearing << ' ' << stroke.elevation);
    Deliver(BowlerTypes_::RightMedium);
    Hit(stroke.bearing, stroke.elevation, stroke.force);
    EXPECT_TRUE(game.StepUntil([&] { return !ball(); }, 10));
    EXPECT_TRUE(scene().Find(stroke.gatherer)->FindChild("BallInHand")->active());
    EXPECT_TRUE(BowlerWalksBack());
    // The bowler is back by now, so the fielders who ran without gathering the ball must have
    // stopped as well.
    for (const auto& fielder : match().FieldManager_->links->AllFielders_) {
      EXPECT_FALSE(fielder->links->anim_->IsIn("Running")) << fielder->object().name();
    }
  }
}

TEST_F(HeadsetActors, AFielderWhoseHandsDoNotCloseGrabsAgainAndAnEarlierWaitShortensTheNext) {
  // With an empty handler for this event the fielder's grab never completes, so he has to try
  // again.
  scene().Find("Extra cover")->Get<FilderAI_>()->links->anim_->Bind("BallUthao", [] {});
  // Every grab at a bounced ball notes how far from the batsman it was. His body is out of the way here, so the ball
  // is told.
  float& noted = manager().BallPickedFromDistance_;
  // Clears the noted distance and counts frames until a grab writes it again. At 60 frames a
  // second, 90 frames read as 1.5 seconds.
  const auto seconds_to_next_grab = [&] {
    noted = 0;
    int frames = 0;
    EXPECT_TRUE(game.StepUntil([&] { return ++frames, noted > 0; }, 10));
    return frames / 60.0f;
  };
  // The order matters: the shorter wait of 0.5 is expected because of the wait in the round before
  // it.
  for (const float wait : {1.5f, 0.5f}) {
    Deliver(BowlerTypes_::RightMedium);
    Hit(42, 0, 30);
    ball()->Distance_ = 30;
    // This call runs up to the first grab and its result is dropped; the next call measures the
    // gap between the first grab and the second.
    seconds_to_next_grab();
    EXPECT_NEAR(seconds_to_next_grab(), wait, 0.05f);
    game.Wait(1);
  }
}

TEST_F(HeadsetActors, OfEqualDistancesOnlyTheFirstRunnerIsCalledOff) {
  // Two runners are kept, and the result has one index for each runner beyond them. In {8, 3, 8,
  // 8} two must be called off, but both times the distance 8 leads to the first index that has it,
  // so the answer is {0, 0} and the later runners at 8 run on.
  const std::pair<std::vector<float>, std::vector<std::size_t>> cases[] = {
      {{5, 8}, {}}, {{9, 3, 5}, {0}}, {{5, 8, 8}, {1}}, {{8, 3, 8, 8}, {0, 0}}};
  for (const auto& [distances, called_off] : cases) EXPECT_EQ(RunnersToCallOff(distances), called_off);
}

TEST_F(HeadsetActors, TheKeeperGoesRoundTheStumpsForABlockAndMarksAnEdgeThatHeTakesAsADotBall) {
  const Object& keeper = match().KeeperScript_->object();
  Deliver(BowlerTypes_::RightMedium);
  Hit(0, -85, 1);
  float nearest = 100;
  EXPECT_TRUE(game.StepUntil(
      [&] {
        // The closest approach is kept over the whole run, since the keeper's final place would
        // not show whether he had gone through the stumps.
        nearest = std::min(nearest, glm::distance(keeper.position(), Vec3(0, 0, ground::kStumpsZ)));
        return !ball();
      },
      10));
  EXPECT_GT(nearest, 0.7f);

  Deliver(BowlerTypes_::RightMedium);
  // Bearing 180 is straight behind the batsman, so 176 is a fine edge to the keeper.
  Hit(176, 10, 22);
  EXPECT_TRUE(game.StepUntil([&] { return match().KeeperScript_->links->FakeBall_->active(); }, 1));
  EXPECT_TRUE(game.StepUntil([&] { return scene().Find("DotBallCard"); }, 2));
}

TEST_F(HeadsetActors, ABallOffThePadsGoesOnAtThePaceThePhysicsGiveIt) {
  Deliver(BowlerTypes_::RightMedium);
  WaitForBallAtCrease();
  // The first delivery only finds the line of the ball at the crease. The second repeats it, with
  // the batsman's body put 0.1 beside that line to be hit.
  const float line = ball()->position().x;
  Deliver(BowlerTypes_::RightMedium);
  match().batsman_->links->PlayerBody_->SetActive(true).SetPosition({line + 0.1f, 0, ground::kCreaseZ});
  float pace_before = 0;
  ASSERT_TRUE(game.StepUntil(
      [&] {
        // Returning before the pace is stored leaves pace_before at the last step ahead of the
        // contact.
        if (ball()->Hitted_) return true;
        pace_before = ball()->CurrentSpeed_;
        return false;
      },
      2));
  game.Step(2);
  EXPECT_GT(ball()->CurrentSpeed_, pace_before * 0.3f);
}

TEST_F(HeadsetActors, AStruckBallTurnsSolidClearOfTheBatUnlessItHasTouchedSomething) {
  for (const bool touched : {false, true}) {
    Deliver(BowlerTypes_::RightMedium);
    WaitForBallAtCrease();
    match().batsman_->CreateMyNewBall({0, 1, 6.8f}, {120, 0, 0}, 22);
    // The bounce count is set before the next step, so the ball has already touched something when
    // it is decided whether it turns solid. The kind is checked because the delivered ball may
    // still be in the scene.
    scene().ForEach<BallScript_>([&](BallScript_& made) {
      if (made.kind == BallScript_::Kind::Played) made.countBallBounces_ = touched ? 1 : 0;
    });
    game.Step(10);
    ASSERT_TRUE(ball());
    EXPECT_EQ(ball()->body().is_trigger, touched) << touched;
  }
}

TEST_F(HeadsetActors, TheDriverSeesTheHeadsetBallPitchAndBeStruck) {
  Deliver(BowlerTypes_::RightMedium);
  EXPECT_TRUE(game.StepUntil([&] { return game.Look().ball->bounces > 0; }, 2));
  EXPECT_FALSE(game.Look().ball->struck);
  match().batsman_->CreateMyNewBall({0, 1, 6.8f}, {120, 0, 0}, 22);
  game.Step(2);
  EXPECT_TRUE(game.Look().ball->struck);
}

TEST_F(HeadsetActors, EachDeliveryIsABallFacedAndAWideIsTakenBack) {
  const int faced = manager().BallPlayedPlayer1_;
  Deliver(BowlerTypes_::RightMedium);
  EXPECT_EQ(manager().BallPlayedPlayer1_, faced + 1);
  match().batsman_->WideBallRemote("LS");
  EXPECT_EQ(manager().BallPlayedPlayer1_, faced);
  // With nothing faced, a wide must leave the count at 0 and not take it to -1.
  manager().BallPlayedPlayer1_ = 0;
  match().batsman_->WideBallRemote("OS");
  EXPECT_EQ(manager().BallPlayedPlayer1_, 0);
}

TEST_F(HeadsetActors, TheBowlersResetRemovesAReplayBallButLeavesTheDotBallViewItsOwn) {
  scene().Create("ReplayBall");
  const Ref<BallScript_> shown_again = bowler().LaunchReplayBall();
  Reset();
  game.Step();
  EXPECT_FALSE(scene().Find("ReplayBall"));
  // The handle turns false once its ball is gone, so this shows that the launched ball outlived
  // the reset.
  EXPECT_TRUE(shown_again);
}

TEST_F(HeadsetActors, BowledCountsEvenIfTheKeeperHasTheBallAndTheResetClearsUp) {
  Deliver(BowlerTypes_::RightMedium);
  ASSERT_TRUE(game.StepUntil([&] { return !ball(); }, 3));
  game.Step(2);
  // The keeper has already taken the ball, yet the wicket must still be credited to the bowler.
  bowler().WicketOutFunction();
  EXPECT_EQ(manager().CurrenBowlerData_->WicketsTakenByThisBowler_, 1);
  const Animator& stumps = *match().batsman_->links->Stumps_;
  EXPECT_TRUE(stumps.IsIn("StumpAnim_02"));

  game.Wait(14);
  const auto& fielders = match().FieldManager_->links->AllFielders_;
  // In the huddle, give or take the circle of the widest celebration, which is drawn for decoration.
  for (const auto& fielder : fielders) EXPECT_LT(Distance(fielder->object(), bowler().object()), 4);
  Reset();
  game.Wait(1);
  EXPECT_FALSE(stumps.IsIn("StumpAnim_02"));
  // Fielders and spots are matched by index, so the two lists must keep the same order. The
  // comparison is exact: a reset puts each man on his spot, not near it.
  for (std::size_t i = 0; i < fielders.size(); ++i) EXPECT_EQ(fielders[i]->object().position(), kFieldSetting[i].spot);
}

TEST_F(HeadsetActors, NoBallOutlivesAResetOrImpossibleNumbers) {
  // Five frames pass before counting, which gives removals time to happen.
  const auto count_balls = [&] {
    game.Step(5);
    int balls = 0;
    scene().ForEach<BallScript_>([&balls](const BallScript_&) { ++balls; });
    return balls;
  };
  Deliver(BowlerTypes_::RightMedium);
  match().batsman_->CreateMyNewBall({0, 1, 6.8f}, {90, 0, 0}, 20);
  Reset();
  EXPECT_EQ(count_balls(), 0);

  // Squaring 1e30 overflows a float to infinity, so this stroke leads to numbers that cannot be
  // used and the ball has to go.
  match().batsman_->CreateMyNewBall({0, 1, 6.8f}, {90, 0, 0}, 1e30f);
  EXPECT_EQ(count_balls(), 0);
}

TEST_F(HeadsetActors, AFielderWhoReachesHisPointBeforeTheBallStandsOnIt) {
  struct Stroke {
    float bearing, force;
    const char* fielder;
  };
  for (const Stroke& stroke : {Stroke{42, 30, "Extra cover"}, {90, 28, "Backward point"}, {-160, 22, "Fine leg"}}) {
    SCOPED_TRACE(stroke.fielder);
    const Object& fielder = *scene().Find(stroke.fielder);
    Deliver(BowlerTypes_::RightMedium);
    Hit(stroke.bearing, 0, stroke.force);
    // Frames in which he is near his point, but not yet on it.
    int frames_short_of_point = 0;
    bool stood_on_point = false;
    EXPECT_TRUE(game.StepUntil(
        [&] {
          if (!ball()) return true;
          float to_point = 100;
          for (const Vec3& point : ball()->dir_)
            to_point = std::min(to_point, glm::distance(fielder.position(), point));
          // Set before the next line counts, so the frame of arrival is not held against him. Only
          // a distance of exactly 0 will do, and once reached it stays noted.
          stood_on_point |= to_point == 0;
          frames_short_of_point += !stood_on_point && to_point <= 1;
          return false;
        },
        6));
    EXPECT_TRUE(stood_on_point);
    // One frame within 1 of the point is allowed on the way in; more would mean that he creeps up
    // to it or stops short.
    EXPECT_LE(frames_short_of_point, 1);
    game.Wait(2);
  }
}

}  // namespace
}  // namespace wickora

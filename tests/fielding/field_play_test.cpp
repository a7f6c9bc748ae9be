/*
 * Plays single deliveries in the real batting scene and checks what the bowler, keeper, fielders
 * and runners make of them. OneBall waits for the first ball, replaces it with one whose start and
 * velocity the test chooses, and then plays on until the scorer has closed the delivery. Most
 * tests watch the frames through PlayOut's callback and set flags there, because the clips and
 * objects of interest are gone when the ball is over. The returned Delivery tells how the scorer
 * judged it.
 */
#include <fmt/format.h>

#include "art/props.h"
#include "batting/runner.h"
#include "bowling/ball_templates.h"
#include "bowling/computer_bowler.h"
#include "core/ground.h"
#include "fielding/fielder.h"
#include "fielding/wicket_keeper.h"
#include "match/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "support/test_game.h"

namespace wickora {
namespace {

constexpr Vec3 kBat{0, 1, 6.2f};

// Bearing 0 is past the bowler and positive is the leg side.
Vec3 Stroke(float bearing, float elevation, float speed) {
  // The elevation is negated because a positive pitch tips the forward axis down. A bearing of 0
  // gives a yaw of 180, which points back down the pitch.
  return FromEuler({-elevation, 180 - bearing, 0}) * kForward * speed;
}

// The first ball of a real innings, swapped in mid-flight for one whose path the test chooses.
class OneBall {
 public:
  explicit OneBall(Edition edition = Edition::Phone) : game({.edition = edition, .scene = "Batting"}) {
    game.settings().SetInt("BattingDemo", 1);
    // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(game.StepUntil([this] { return BallInPlay(scene) != nullptr; }));
  }

  // Needs a ball in play, as it takes over from that one. The new ball reports to the real innings
  // manager, so catches and runs are scored as in a match.
  void Send(Vec3 from, Vec3 velocity, bool off_the_bat) {
    BallInPlay(scene)->object().Destroy();
    const BallTemplates balls = MakeBallTemplates({.judge = &manager, .dress = AddBallLook});
    Object& ball = scene.Spawn(off_the_bat ? balls.struck : balls.delivered, from);
    ball.Get<Body>()->SetVelocity(velocity);
  }
  void Hit(Vec3 velocity) { Send(kBat, velocity, true); }

  // Plays to the next ball and answers what the scorer had made of this one.
  Delivery PlayOut(const std::function<void()>& each_frame = [] {}) {
    Delivery last;
    EXPECT_TRUE(game.StepUntil([&] {
      if (!manager.delivery().bowled) return true;
      // Copied in each frame, because the scorer has moved on once bowled is false; the answer is
      // the state in the last open frame. If the ball is already over on entry, the callback never
      // runs and an empty Delivery comes back.
      last = manager.delivery();
      each_frame();
      return false;
    }));
    EXPECT_EQ(game.Look().watchdogs, 0);
    // No thrown or held ball may be left over for the next delivery.
    EXPECT_FALSE(scene.FindWithTag("FakeBall"));
    return last;
  }

  // The references below are initialised from game, so it must stay declared first.
  TestGame game;
  Scene& scene = game.engine().scene();
  InningsManager& manager = *scene.Find<GameManager>();
  WicketKeeperScript& keeper = *scene.Find<WicketKeeperScript>();
};

TEST(FieldPlay, EveryStrokeIsDealtWithAndNobodyRunsAway) {
  // Ten bearings from -140 to 175 with six flights each make 60 strokes, each in a fresh game.
  for (float bearing = -140; bearing < 180; bearing += 35) {
    for (const Vec2& flight : {Vec2(-15, 5), Vec2(0, 12), Vec2(0, 30), Vec2(25, 12), Vec2(45, 18), Vec2(25, 27)}) {
      SCOPED_TRACE(fmt::format("bearing {}, elevation {}, speed {}", bearing, flight.x, flight.y));
      OneBall play;
      play.Hit(Stroke(bearing, flight.x, flight.y));
      float farthest = 0;
      play.PlayOut([&] {
        // Takes in everyone who is animated, not just the fielders, and keeps the greatest
        // distance from the origin over the whole ball.
        play.scene.ForEach<Animator>(
            [&](Animator& player) { farthest = std::max(farthest, glm::length(player.object().position())); });
      });
      EXPECT_LT(farthest, ground::kBoundaryRadius + 3);
    }
  }
}

TEST(FieldPlay, ABallOnTheFullToAFielderIsCaughtAndStaysInHisHand) {
  OneBall play;
  Object& point = *play.scene.Find("Backward point");
  // Starts halfway to the fielder with his position as its velocity, so it covers the other half
  // in half a second.
  play.Send(point.position() * 0.5f + kUp * 2.5f, point.position() + kUp, true);
  play.game.Wait(2);
  ASSERT_TRUE(play.scene.FindWithTag("FakeBall"));
  // The ball in hand must hang under this very fielder and not under a neighbour who came for it.
  EXPECT_TRUE(play.scene.FindWithTag("FakeBall")->GetInParents<NewFielderAI>() == point.Get<NewFielderAI>());
  EXPECT_EQ(play.PlayOut().dismissal, DismissalKind::CatchOut);
}

TEST(FieldPlay, TheBowlerHoldsAReturnCatchWhichThenScoresNothing) {
  OneBall play;
  play.game.Wait(0.6f);
  // Read after the wait, as the run-up moves him.
  const Vec3 bowler = play.scene.Find("Bowler")->position();
  play.Send(bowler + Vec3(0, 0.7f, 8), {0, 1.2f, -25}, true);
  // The ball needs 8 / 25 = 0.32 seconds to reach him, so by now it must be out of play.
  play.game.Wait(0.5f);
  EXPECT_FALSE(play.game.Ball());
  EXPECT_EQ(play.PlayOut().dismissal, DismissalKind::CatchOutBowler);
  EXPECT_EQ(play.manager.figures().CountScore_, 0);
}

TEST(FieldPlay, TheBowlerLetsAPushBackPassWhileItIsQuickThenDrawsItIntoHisHandsAndEndsTheBall) {
  OneBall play;
  play.Hit(Stroke(0, 0, 14));
  Animator& bowler = *play.scene.Find("Bowler")->Get<Animator>();
  bool stood_while_quick = false, picked_up = false, carried = false;
  EXPECT_FALSE(play.PlayOut([&] {
                     const BallScript* ball = BallInPlay(play.scene);
                     if (!ball) return;
                     stood_while_quick |= bowler.IsIn("Idle1") && ball->CurrentSpeed_ > 6 && !picked_up;
                     // The assignment inside the condition catches the first frame of the clip.
                     // Only in that frame is the ball examined: it must still be moved by physics,
                     // not yet fixed in place.
                     if (!picked_up && (picked_up = bowler.IsIn("Pick"))) carried = !ball->body().kinematic();
                   })
                   .dead());
  EXPECT_TRUE(stood_while_quick);
  EXPECT_TRUE(picked_up);
  EXPECT_TRUE(carried);
}

// He calls the field off when he goes after a ball himself, so one that then gets away from him is theirs again.
TEST(FieldPlay, ABallThatGetsAwayFromTheBowlerIsFetchedByTheField) {
  OneBall play;
  play.Hit(Stroke(0, 0, 9));
  const MatchBowler& bowler = *play.scene.Find<BallThrowScript>();
  ASSERT_TRUE(play.game.StepUntil([&] { return bowler.IsRunning(); }, 3));
  BallScript& ball = *BallInPlay(play.scene);
  // Laid at rest on the ground, well to the side of the running bowler and out of his reach.
  ball.object().SetPosition(bowler.object().position() + Vec3(14, ground::kBallRadius, 6));
  ball.body().SetVelocity(Vec3(0));
  bool fetched = false;
  play.PlayOut(
      [&] { play.scene.ForEach<NewFielderAI>([&](NewFielderAI& f) { fetched |= f.links->anim_->IsIn("Pick"); }); });
  EXPECT_TRUE(fetched);
}

// A ball struck dead straight leaves him no side of the stumps to go to, until it turns off the boundary wall.
TEST(FieldPlay, ABowlerWhoSetsOffForHisStumpsAsTheBallReachesTheRopePullsUpAndStandsThere) {
  OneBall play;
  play.Hit(Stroke(0, 40, 30));
  const Object& bowler = *play.scene.Find("Bowler");
  Vec3 last = bowler.position();
  float moved_after_the_rope = 0;
  bool boundary = false;
  play.PlayOut([&] {
    const BallScript* ball = BallInPlay(play.scene);
    boundary |= ball && ball->GotBoundry_;
    // Includes the step into the frame in which the boundary is first seen, so he must stop at
    // once. The flag stays set, as the ball may vanish before the delivery ends.
    if (boundary) moved_after_the_rope += glm::distance(bowler.position(), last);
    last = bowler.position();
  });
  EXPECT_TRUE(boundary);
  EXPECT_EQ(moved_after_the_rope, 0);
}

TEST(FieldPlay, TheKeeperCatchesAnEdgeAndOnlyGathersAMissWhichDisappointsHim) {
  for (const float wide_by : {0.f, -2.f, 2.f}) {
    for (const bool edged : {true, false}) {
      SCOPED_TRACE(fmt::format("{} wide, edged: {}", wide_by, edged));
      OneBall play;
      play.keeper.KeeperUp_ = false;
      // Places him well back from the stumps. The ball covers the 9.2 units to him at 25 a second
      // in about 0.37 seconds, well inside the wait below.
      play.keeper.object().SetPosition({0, 0, 19.2f});
      play.Send({wide_by, 2, 10}, {0, 0, 25}, edged);
      play.game.Wait(1);
      EXPECT_TRUE(play.keeper.play().catchLow);
      bool after_the_take = false;
      const Delivery delivery = play.PlayOut([&] {
        const Animator& keeper = play.keeper.anim();
        after_the_take |= keeper.IsIn("Dis1") || keeper.IsIn("Throw") || keeper.IsIn("Celebrate");
      });
      EXPECT_EQ(delivery.dismissal, edged ? std::optional(DismissalKind::CatchOutKeeper) : std::nullopt);
      // After a catch none of these clips may follow, not even his own celebration; after a miss
      // at least one must.
      EXPECT_EQ(after_the_take, !edged);
    }
  }
}

TEST(FieldPlay, TheKeeperFetchesADeliveryThatDiesShortOfHimOrBesideHim) {
  // The first dies short of him, the second starts beside him and the third has the whole pitch to
  // cover at a slow 4 units a second.
  for (const Vec3& from : {Vec3(0.8f, 0.2f, 9.5f), Vec3(3.5f, 0.2f, 17), Vec3(1.2f, 0.2f, 0)}) {
    SCOPED_TRACE(from.z);
    OneBall play;
    play.keeper.KeeperUp_ = false;
    play.keeper.object().SetPosition({0, 0, 19.2f});
    play.Send(from, {0, 0, 4}, false);
    bool thrown_back = false;
    play.PlayOut([&] { thrown_back |= play.keeper.anim().IsIn("Throw"); });
    EXPECT_TRUE(thrown_back);
  }
}

// Near the stumps he stands on his spot. A boundary stops him where he is: if he was running there, he pulls up.
TEST(FieldPlay, TheKeeperStandsOnHisSpotByTheStumpsAndPullsUpForABoundaryOnlyIfHeWasRunning) {
  struct Case {
    const char* stroke_name;
    Vec3 stroke;
    float keeper_z;
    int boundary;
    bool ran, pulled_up, stood_on_spot;
  };
  const Case cases[] = {{"played square", Stroke(-75, 0, 20), 19.2f, 0, true, true, true},
                        {"four behind square", Stroke(-100, 2, 40), 30, 4, true, true, false},
                        {"six", Stroke(0, 45, 30), 19.2f, 6, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stroke_name);
    OneBall play;
    play.keeper.KeeperUp_ = false;
    play.keeper.object().SetPosition({0, 0, c.keeper_z});
    play.Hit(c.stroke);
    bool was_near = false, stood_on_spot = false, ran = false, pulled_up = false;
    int boundary = 0;
    play.PlayOut([&] {
      float to_spot = 100;
      for (const Vec3& spot : play.keeper.links->KeeperWicketNearPos_) {
        to_spot = std::min(to_spot, glm::distance(play.keeper.object().position(), spot));
      }
      // Looks at the previous frame: if he was within 2 units of a spot then, he must be exactly
      // on one now. was_near is therefore updated only after this check.
      EXPECT_TRUE(!was_near || to_spot == 0) << to_spot;
      was_near = to_spot <= 2;
      stood_on_spot |= to_spot == 0;
      ran |= play.keeper.anim().IsIn("Run2");
      // "Idle" takes him into the clip that he plays by the stumps.
      pulled_up |= play.keeper.anim().IsIn("Idle4");
      boundary = std::max(boundary, play.manager.delivery().boundary);
    });
    EXPECT_EQ(boundary, c.boundary);
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(pulled_up, c.pulled_up);
    EXPECT_EQ(stood_on_spot, c.stood_on_spot);
  }
}

// A ball that beats the keeper is fetched from fine leg and thrown to the bowler, over the batsman and in line with his
// bat. The remote's arrow is pressed as it goes by: it is no longer his to play.
TEST(FieldPlay, AThrowThatPassesTheBatsmanIsNotHisToHit) {
  OneBall play(Edition::Tv);
  // Starts 4 units behind the keeper and a little to his side, so that he cannot take it and the
  // fielder must.
  const Vec3 past_the_keeper = play.keeper.object().position() + Vec3(1, ground::kBallRadius, 4);
  play.Send(past_the_keeper, Normalized(play.scene.Find("Fine leg")->position() - past_the_keeper) * 6.f, false);
  const float batsman_z = play.scene.FindWithTag("Batsman")->position().z;
  ASSERT_TRUE(play.game.StepUntil([&] {
    const Object* thrown = play.scene.FindWithTag("FakeBall");
    // Waits until the throw is 4 units past the batsman on its way to the bowler.
    return thrown && thrown->position().z < batsman_z - 4;
  }));
  play.game.TapKey(Key::Left);
  bool struck = false;
  // A stroke would replace the ball by an object of this name, so its appearance would mean that
  // the key still worked.
  play.PlayOut([&] { struck |= play.scene.Find("Ball Played(Clone)") != nullptr; });
  EXPECT_FALSE(struck);
}

TEST(FieldPlay, AFielderWhoReachesHisPointBeforeTheBallStandsOnIt) {
  OneBall play;
  Object& midwicket = *play.scene.Find("Midwicket");
  play.Hit(Normalized(midwicket.position() - kBat) * 22.f);
  // Frames in which he is near his point, but not yet on it.
  int frames_short_of_point = 0;
  bool stood_on_point = false;
  EXPECT_TRUE(play.game.StepUntil([&] {
    const BallScript& ball = *BallInPlay(play.scene);
    float to_point = 100;
    for (const Vec3& point : ball.dir_) to_point = std::min(to_point, glm::distance(midwicket.position(), point));
    stood_on_point |= to_point == 0;
    // Counts only the frames before he first stands exactly on a point. At most one is allowed, so
    // he may not hover or creep up to it.
    frames_short_of_point += !stood_on_point && to_point <= 1;
    // Stops while the ball is still 3 units off. Until then it is in play, so it can be
    // dereferenced in each frame.
    return Distance(midwicket, ball.object()) <= 3;
  }));
  EXPECT_TRUE(stood_on_point);
  EXPECT_LE(frames_short_of_point, 1);
  play.PlayOut();
}

TEST(FieldPlay, RunnersWhoAreToldToStopFinishTheirRunAndTakeNoOther) {
  OneBall play;
  play.Hit(Stroke(-75, 0, 20));
  ASSERT_TRUE(play.game.StepUntil([&] { return play.game.CanPress("RunBtn_"); }, 3));
  play.game.Press("RunBtn_");
  NonStrikerBatsman& runner = *play.manager.links->NonStrikerScript_;
  // Told to stop while the first run is under way: that run is completed, and another is refused.
  runner.YouShouldStopNow();
  play.game.Wait(2.6f);
  EXPECT_EQ(runner.tempRun_, 1);
  EXPECT_FALSE(runner.CanTakeRun());

  // Takes the completed run back, so both the score and the striker end as they began.
  runner.DiscountRunWhenBoundary();
  play.PlayOut();
  EXPECT_EQ(play.manager.figures().CountScore_, 0);
  EXPECT_EQ(play.manager.figures().striker(), 0);
}

TEST(FieldPlay, AThrowThatBeatsTheBatsmenRunsOneOutAndBreaksTheWicket) {
  OneBall play;
  Object& midwicket = *play.scene.Find("Midwicket");
  play.Hit(Normalized(midwicket.position() - kBat) * 25.f);
  ASSERT_TRUE(play.game.StepUntil([&] { return midwicket.Get<Animator>()->IsIn("Pick"); }, 5));
  // The run is called only when the fielder already has the ball, so that the throw can beat the
  // batsmen.
  play.game.Wait(0.6f);
  play.game.Press("RunBtn_");
  bool wicket_broken = false;
  const Delivery delivery = play.PlayOut(
      [&] { play.scene.ForEach<Animator>([&](Animator& stumps) { wicket_broken |= stumps.IsIn("StumpAnim_02"); }); });
  EXPECT_EQ(delivery.dismissal, DismissalKind::RunOut);
  EXPECT_TRUE(wicket_broken);
}

}  // namespace
}  // namespace wickora

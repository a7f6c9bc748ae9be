/*
 * Plays the older VR batting and bowling scenes through the pad and reads the results off the
 * board, as a player would. PadPlayer carries each test: Deliver brings on a ball, PlayOut waits
 * for the next prompt or the result, and Send swaps the bowled ball for one aimed at a single
 * fielder or rule. Deliveries travel towards +z, past the batsman near z 4.5 to the keeper. Most
 * tests make a new PadPlayer for each case, so that no score or ball carries over.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "art/props.h"
#include "bowling/ball_templates.h"
#include "match/match_settings.h"
#include "older_vr/older_batsmen.h"
#include "older_vr/older_fielder.h"
#include "older_vr/older_keeper.h"
#include "older_vr/older_managers.h"
#include "older_vr/older_strokes.h"
#include "older_vr/older_umpire.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/ui/controls.h"
#include "presentation/older_vr_commentary.h"
#include "support/test_game.h"

namespace wickora {
namespace {

// Plays either innings with the pad, as a player who watches the screen would.
class PadPlayer {
 public:
  explicit PadPlayer(const char* scene) : game({.scene = scene}) { game.Step(2); }

  bool batting() { return game.scene() == "BattingVR"; }
  // Looked up on each call, because the manager belongs to its scene and the second innings is
  // played in the other one. Don't keep the reference across a change of innings.
  OlderInnings& innings() {
    return *game.engine().scene().Find(batting() ? "GameManagerVR" : "BowlingManagerVR")->Get<OlderInnings>();
  }
  bool Showing(const char* name) { return game.engine().scene().Find(name) != nullptr; }
  std::string Text(const char* name) { return game.TextOf(name).value_or(""); }
  // Runs/wickets, then overs.balls: "4/0 0.1" is a four off the first ball.
  std::string Board() { return Text("TotalScore_") + " " + Text("OversBowledText_"); }

  // To the release of the next ball.
  void Deliver() {
    game.TapKey(Key::Pad1);
    EXPECT_TRUE(game.StepUntil([this] { return game.Ball().has_value(); }, 4));
  }

  // The ready prompt means another ball can be called for; the result text means the match is
  // over. A failed ASSERT leaves only this function, so the calling test runs on.
  void PlayOut() {
    ASSERT_TRUE(game.StepUntil([this] { return Showing("ReadyPrompt") || Showing("YouWonText_"); }, 25)) << Board();
    game.Step(2);
  }

  // The centred stick is reported after the last step, so the game sees it on the next one. With 0
  // frames the tilt is never seen at all, and nothing moves.
  void Push(Axis axis, float way, int frames = 1) {
    game.input().ReportAxis(axis, way);
    game.Step(frames);
    game.input().ReportAxis(axis, 0);
  }

  // Stops waiting if the ball has gone or two seconds have passed, and pushes the stick even then.
  void StrokeWhenBallReaches(float z, float side) {
    game.StepUntil([&] { return !game.Ball() || game.Ball()->position.z > z; }, 2);
    Push(Axis::Horizontal, side);
  }

  // The dice have a fixed seed, so the same match is played on every run. When batting, button 3
  // keeps its random state until the next call; when bowling, the marker is moved by a random
  // amount before the run-up.
  void PlayAnyBall() {
    if (batting()) {
      game.input().ReportKey(Key::Pad3, dice.Chance(0.5f));
      Deliver();
      StrokeWhenBallReaches(dice.Float(-4, 5), dice.Chance(0.5f) ? 1 : -1);
    } else {
      game.TapKey(Key::Pad3);
      Push(Axis::Horizontal, dice.Chance(0.7f) ? -1 : 1, dice.Int(0, 30));
      Push(Axis::Vertical, dice.Chance(0.7f) ? 1 : -1, dice.Int(0, 130));
      Deliver();
    }
    PlayOut();
  }

  // Swaps the next delivery for a ball whose path the test chooses.
  void Send(Vec3 from, Vec3 velocity, bool off_the_bat) {
    // A real delivery comes first so that the innings has a ball in play. That ball is destroyed
    // and the new one reports to the same innings, which then judges it as its own.
    Deliver();
    Scene& scene = game.engine().scene();
    BallInPlay(scene)->object().Destroy();
    const BallTemplates balls = MakeBallTemplates({.judge = &innings(), .dress = AddBallLook});
    scene.Spawn(off_the_bat ? balls.struck : balls.delivered, from).Get<Body>()->SetVelocity(velocity);
  }

  TestGame game;
  Random dice{7};
};

TEST(OlderMatch, TwoMatchesInARowFromThePhoneMenu) {
  PadPlayer player("GamePlay");
  TestGame& game = player.game;
  game.Press("VRModeButton");
  // Tilting left picks batting first, tilting right bowling first.
  for (const auto& [way, opening_scene] : {std::pair{-1, "BattingVR"}, {1, "BowlingVR"}}) {
    game.Step(2);
    player.Push(Axis::Horizontal, way);
    game.TapKey(Key::Pad0);
    game.TapKey(Key::Pad0);
    ASSERT_TRUE(game.StepUntil([&] { return player.Showing("ReadyPrompt"); }, 5));
    game.Step();
    EXPECT_EQ(game.scene(), opening_scene);
    EXPECT_EQ(player.Text("totalOversText_"), "(5)");
    EXPECT_FALSE(player.Showing("TargetText_"));

    // Two innings of five overs are 60 legal balls, so 90 leaves room for 30 wides.
    for (int ball = 0; ball < 90 && !player.Showing("YouWonText_"); ++ball) player.PlayAnyBall();
    // The second innings is played in the other scene, so from here batting() tells whether the
    // player is the one chasing.
    ASSERT_NE(game.scene(), opening_scene);
    // stoi stops at the slash, so "41/3" gives 41. The first nine characters of the target text
    // come before its number.
    const bool target_reached =
        std::stoi(player.Text("TotalScore_")) >= std::stoi(player.Text("TargetText_").substr(9));
    // The player wins by reaching the target when he bats, or by keeping the other side from it
    // when he bowls; the == covers both.
    EXPECT_EQ(player.Text("YouWonText_"), target_reached == player.batting() ? "YOU WON!!" : "YOU LOOSE!!");
    EXPECT_TRUE(target_reached || player.Text("OversBowledText_") == "5.0");
    // Time stands still behind the result, and Escape must work all the same.
    EXPECT_EQ(game.engine().time_scale(), 0);
    game.TapKey(Key::Escape);
  }
  game.Step(2);
  game.TapKey(Key::Escape);
  EXPECT_TRUE(game.StepUntil([&] { return game.CanPress("Play"); }, 5));
}

// The voice outlives its own scenes, and may finish a line in the next, but the phone's toss and anthems are another
// edition's.
TEST(OlderMatch, TheOlderVoiceKeepsQuietThroughTheTossAndTheAnthemsAfterItsOwnScenes) {
  TestGame game({.scene = "GamePlay"});
  game.Step(2);
  game.Press("VRModeButton");
  game.Step(2);
  game.TapKey(Key::Escape);
  ASSERT_TRUE(game.StepUntil([&] { return game.CanPress("Play"); }, 5));
  const auto* voice = game.engine().scene().Find<CommentryManager>();
  ASSERT_NE(voice, nullptr);
  // The count of lines started so far. It must be unchanged when the phone's match scene opens.
  const std::uint64_t lines_before = voice->source_->starts();

  game.Press("Play");
  bool tossed = false, anthems = false;
  ASSERT_TRUE(game.StepUntil(
      [&] {
        // Gathered on every frame, as neither button stays. Unless both were seen, the silence
        // would prove nothing about the toss and the anthems.
        tossed |= game.CanPress("SkiptossScene");
        anthems |= game.CanPress("skipBtn_");
        if (game.CanPress("BatOrBowlFunc0")) game.Press("BatOrBowlFunc0");
        return game.scene() != "GamePlay";
      },
      60));
  EXPECT_TRUE(tossed && anthems);
  EXPECT_EQ(voice->source_->starts(), lines_before);
}

TEST(OlderMatch, EveryOutcomeIsScoredOnceAndLeavesTheNextBallAlone) {
  struct Outcome {
    const char* name;
    Vec3 from, velocity;
    bool off_the_bat;
    const char* board;
  };
  // Each path is aimed at one way for a ball to end. Only the wide leaves the count at 0.0, since
  // it adds a run but is not one of the over's balls.
  const Outcome outcomes[] = {
      {"six", {0, 30, -55}, {0, 0, -30}, true, "6/0 0.1"},
      {"four", {-45, 0.3f, -42}, {-12, -6, -12}, true, "4/0 0.1"},
      {"caught", {-23, 12, -17}, {0, 0, 0}, true, "0/1 0.1"},
      {"fielded", {-24, 0.3f, 2}, {0, -3, 2}, true, "0/0 0.1"},
      {"bowled", {0, 0.6f, 8}, {0, 0, 20}, false, "0/1 0.1"},
      {"wide, and a dive", {-2.3f, 1.5f, 8}, {0, 0, 20}, false, "1/0 0.0"},
      {"taken by the keeper", {0.2f, 1.5f, 8}, {0, 0, 20}, false, "0/0 0.1"},
      {"picked up by the bowler", {0, 0.3f, -2}, {0, -3, -1}, true, "0/0 0.1"},
      {"caught by the bowler", {-1, 9, -4}, {0, 0, 0}, true, "0/0 0.1"},
      {"past the bowler", {3, 0.3f, 0}, {0, -3, -14}, true, "0/0 0.1"},
      {"past the bowler to the man sent before", {0.4f, 0.6f, 3}, {4.5f, -2, -21}, true, "0/0 0.1"},
  };
  for (const char* scene : {"BattingVR", "BowlingVR"}) {
    for (const Outcome& outcome : outcomes) {
      SCOPED_TRACE(fmt::format("{}: {}", scene, outcome.name));
      PadPlayer player(scene);
      player.Send(outcome.from, outcome.velocity, outcome.off_the_bat);
      player.PlayOut();
      EXPECT_EQ(player.Board(), outcome.board);
      // By the next prompt the old ball must be gone, or Deliver would take it for the new one and
      // return at once.
      EXPECT_FALSE(player.game.Ball());

      // No reset left over from it cuts the next run-up short.
      player.Deliver();
      EXPECT_FALSE(player.Showing("ReadyPrompt"));
    }
  }
}

// He is judged wide as the ball passes him, and a straight ball goes on to bowl him after he has stepped away from it.
// Watched on every frame, neither the umpire nor the board shows such a ball as a wide, and a ball that misses is
// signalled before the keeper has it.
TEST(OlderMatch, ABallThatBowlsHimIsNeverShownAsAWideThoughHeSteppedAside) {
  struct Case {
    const char* name;
    float stick;  // Pushed with button 2 held, to step across.
    float line;   // Of the ball.
    std::vector<std::string> boards;
    const char* signal;
  };
  // The board counts the ball as soon as it is bowled, "0/0 0.1". A wicket then keeps that count,
  // while a wide takes the ball back off and adds a run, "1/0 0.0".
  const Case cases[] = {
      {"at his guard, bowled", 0, 0, {"0/0 0.1", "0/1 0.1"}, "Out"},
      {"stepped to the off side, bowled", 1, 0, {"0/0 0.1", "0/1 0.1"}, "Out"},
      {"stepped to the off side, missing the stumps", 1, 1, {"0/0 0.1", "1/0 0.0"}, "Wide"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PadPlayer player("BattingVR");
    player.game.input().ReportKey(Key::Pad2, true);
    player.Push(Axis::Horizontal, c.stick, 200);
    player.game.input().ReportKey(Key::Pad2, false);
    player.Send({c.line, 0.6f, 3}, {0, 0, 20}, false);

    Scene& scene = player.game.engine().scene();
    const Animator& umpire = *scene.Find<UmpireScriptVROld>()->links->anim_;
    const float keeper_z = scene.Find("Keeper")->position().z;
    std::vector<std::string> boards, signals;
    // StepUntil calls this before each frame. Only changes are recorded, so a signal held for many
    // frames counts once, but a wide that flickered up before the wicket would show in either
    // list.
    const auto watch = [&] {
      if (boards.empty() || boards.back() != player.Board()) boards.push_back(player.Board());
      const bool signalling = umpire.IsIn("Wide") || umpire.IsIn("Out");
      if (signalling && (signals.empty() || signals.back() != umpire.state())) {
        signals.push_back(umpire.state());
        const auto ball = player.game.Ball();
        EXPECT_TRUE(ball && ball->position.z < keeper_z) << "signalled late";
      }
      return player.Showing("ReadyPrompt");
    };
    ASSERT_TRUE(player.game.StepUntil(watch, 25));
    EXPECT_EQ(boards, c.boards);
    EXPECT_THAT(signals, ::testing::ElementsAre(c.signal));
  }
}

TEST(OlderMatch, AfterEveryoneIsStoppedWhoeverBecomesTheNearestIsFreed) {
  PadPlayer player("BattingVR");
  Scene& scene = player.game.engine().scene();
  const FilderAIOld& extra_cover = *scene.Find("Extra cover")->Get<FilderAIOld>();
  player.Send({-26, 0.3f, -19}, {-18, -3, 0}, true);
  // Extra cover is nearest to the ball's path at first and is let go after it. Only then is
  // everyone stopped, when the ball has still to run on to Deep cover.
  ASSERT_TRUE(player.game.StepUntil([&] { return !extra_cover.stop2_; }, 1));
  // As the keeper or the bowler does when he takes the ball on.
  scene.Find<FielderManagerOld>()->StopAllFielders();

  ASSERT_TRUE(player.game.StepUntil([&] { return scene.FindWithTag("FakeBall"); }, 8));
  EXPECT_LT(Distance(*scene.FindWithTag("FakeBall"), *scene.Find("Deep cover")), 3);
  // Deep cover has thrown the ball in, so he was freed; extra cover, no longer the nearest, must
  // stay stopped.
  EXPECT_TRUE(extra_cover.stop2_);
}

TEST(OlderMatch, ATieLosesTheChase) {
  for (const auto& [scene, result] : {std::pair{"BattingVR", "YOU LOOSE!!"}, {"BowlingVR", "YOU WON!!"}}) {
    PadPlayer player(scene);
    // A target of 37 means the first side made 36. Six sixes bring the chase level, and level is
    // not enough: the player loses if he was batting and wins if he was bowling.
    player.game.engine().Shared<OlderMatch>().TargetScore_ = 37;
    for (int ball = 0; ball < 6; ++ball) {
      player.Send({0, 30, -55}, {0, 0, -30}, true);
      player.PlayOut();
    }
    EXPECT_EQ(player.Board(), "36/0 1.0");
    EXPECT_EQ(player.Text("YouWonText_"), result);
  }
}

TEST(OlderMatch, AStruckBallCannotBeStruckAgain) {
  PadPlayer player("BattingVR");
  player.Send({0, 1, 0}, {0, 0, 0.1f}, true);
  // This Ref goes empty if the ball is destroyed, which is how a second strike would show. Without
  // gravity the ball hangs within the bat's reach, and the bowler is moved away so that he can't
  // pick it up.
  const Ref<BallScript> ball = BallInPlay(player.game.engine().scene());
  ball->body().uses_gravity = false;
  player.game.engine().scene().Find("Bowler")->SetPosition({0, 0, -20});
  player.Push(Axis::Horizontal, 1);
  player.game.Wait(1);
  EXPECT_TRUE(ball);
}

TEST(OlderMatch, ButtonOneGivesUpABallAfterEightSecondsUnlessItHasBowledTheBatsman) {
  for (const auto& [scene, bowled] : {std::pair{"BowlingVR", false}, {"BattingVR", false}, {"BattingVR", true}}) {
    SCOPED_TRACE(fmt::format("{}, bowled: {}", scene, bowled));
    PadPlayer player(scene);
    // Hung in the air with no speed and no gravity, the ball can't reach anything that would end
    // it.
    player.Send({0, 30, 0}, {0, 0, 0}, false);
    BallInPlay(player.game.engine().scene())->body().uses_gravity = false;
    player.game.Wait(7.5f);
    // Pressed too early, at 7.5 seconds. The wait then runs past eight, so the ball still being
    // there shows that the early press was not remembered.
    player.game.TapKey(Key::Pad1);
    player.game.Wait(1);
    EXPECT_TRUE(player.game.Ball());
    auto& innings = player.innings();
    // Set by hand, as if the ball had hit the stumps. Button 1 must then leave the ball in play,
    // and no prompt follows.
    innings.WicketHit_ = bowled;
    player.game.input().ReportKey(Key::Pad1, true);
    player.game.Step(10);
    player.game.input().ReportKey(Key::Pad1, false);
    EXPECT_EQ(innings.ball_in_play(), bowled);
    EXPECT_EQ(player.game.StepUntil([&] { return player.Showing("ReadyPrompt"); }, 15), !bowled);
  }
}

// Only a press as the bat meets the ball lofts the stroke: holding the button from before does nothing.
TEST(OlderMatch, ButtonThreeLoftsTheStrokeWhenPressedAsTheBatMeetsTheBall) {
  struct Stroke {
    int frames = 0;  // From the push of the stick to the struck ball.
    Vec3 velocity{0};
  };
  // Plays the same ball and the same push of the stick every time, so that only button 3 differs.
  // A press_at of -1 never matches, because frames counts up from 1.
  const auto play = [](bool held, int press_at) {
    PadPlayer player("BattingVR");
    Scene& scene = player.game.engine().scene();
    const Vec3 bat = scene.Find<BatsmanVRManager>()->rig->Bat_->position();
    player.Send({bat.x, bat.y, bat.z - 9}, {0, 0, 12}, false);
    BallInPlay(scene)->body().uses_gravity = false;
    player.game.input().ReportKey(Key::Pad3, held);
    // The ball starts 9 short of the bat, and the stick is pushed once it is 6.5 short, about half
    // a second away at speed 12.
    EXPECT_TRUE(player.game.StepUntil([&] { return player.game.Ball()->position.z > bat.z - 6.5f; }, 2));
    player.Push(Axis::Horizontal, 1);
    Stroke stroke;
    while (!player.game.Ball()->struck && stroke.frames < 120) {
      // The tap goes in before the step with the same number. If the plain stroke meets the ball
      // in step 30, press_at 30 is read in that very step and 29 is one frame early.
      if (++stroke.frames == press_at) player.game.TapKey(Key::Pad3);
      player.game.Step();
    }
    stroke.velocity = BallInPlay(scene)->body().velocity();
    return stroke;
  };
  const Stroke plain = play(false, -1);
  // The loop also ends at 120 frames, when the bat has missed; the comparisons below need a real
  // stroke.
  ASSERT_LT(plain.frames, 120);
  EXPECT_EQ(play(true, -1).velocity, plain.velocity);
  EXPECT_EQ(play(false, plain.frames - 1).velocity, plain.velocity);
  const Stroke lofted = play(false, plain.frames);
  EXPECT_EQ(lofted.frames, plain.frames);
  EXPECT_GT(lofted.velocity.y, plain.velocity.y + 1);
}

// A ball in his line is his however far behind him it has gone; gathering it does not stop him going up to the stumps.
TEST(OlderMatch, TheKeeperGathersABallRunningBehindHimAndStillGoesUpToTheStumps) {
  PadPlayer player("BattingVR");
  const Object& keeper = *player.game.engine().scene().Find("Keeper");
  const Vec3 stumps = keeper.Get<WicketKeeperScriptOld>()->links->WicketTargetPos_;
  // Starts 6 behind the keeper and 1.6 to his side. At 3 a second it crosses his line after about
  // 0.53 seconds, just inside the wait of 0.6.
  player.Send(keeper.position() + Vec3(1.6f, 0.3f, 6), {-3, 0, 0}, true);
  player.game.Wait(0.6f);
  EXPECT_FALSE(player.game.Ball());
  EXPECT_TRUE(player.game.StepUntil([&] { return glm::distance(keeper.position(), stumps) <= 2; }, 2.2f));
  player.PlayOut();
  EXPECT_EQ(player.Board(), "0/0 0.1");
}

TEST(OlderMatch, TheBatsmanStaysInHisCreaseAndPlaysNoStrokeWhileHeMoves) {
  PadPlayer player("BattingVR");
  const Object& batsman = *player.game.engine().scene().Find("Batsman");
  player.game.input().ReportKey(Key::Pad2, true);
  player.Push(Axis::Horizontal, 1, 200);
  player.Push(Axis::PadY, -1, 200);
  // The stick is held for 200 frames each way, so he comes to rest at the limits of his crease, x
  // -2 and z 4.5.
  EXPECT_NEAR(batsman.position().x, -2, 0.03f);
  EXPECT_NEAR(batsman.position().z, 4.5f, 0.03f);
  // The same stick plays strokes when button 2 is up, and a stroke would have brought up this
  // image.
  EXPECT_FALSE(player.Showing("AccuracyImage_"));
}

TEST(OlderMatch, BothOfThePlayersBowlersPitchNearTheMarker) {
  for (const bool spin : {false, true}) {
    for (const int frames_forward : {0, 60}) {
      PadPlayer player("BowlingVR");
      if (spin) player.game.Press("SpinBowlerFunc");
      player.Push(Axis::Vertical, 1, frames_forward);
      player.Push(Axis::Horizontal, 1, 40);
      EXPECT_EQ(player.Text("SpeedValueText_"), spin ? "85.0kpmh" : "120.0kpmh");
      // Copied before the run-up, so that the landing place is compared with where the marker
      // stood when the ball was called for.
      const Vec3 spot = player.game.engine().scene().Find("BowlingSpot(Clone)")->position();
      player.Deliver();
      ASSERT_TRUE(player.game.StepUntil([&] { return player.game.Ball().value().bounces > 0; }, 2));
      EXPECT_LT(glm::distance(player.game.Ball()->position, spot), 1.2f) << spin << " " << spot.z;
    }
  }
}

TEST(OlderMatch, ThePaceSwingBendsEveryBallButOneOffTheBody) {
  for (const bool off_the_body : {false, true}) {
    PadPlayer player("BowlingVR");
    Scene& scene = player.game.engine().scene();
    const Vec3 spot = scene.Find("BowlingSpot(Clone)")->position();
    // The two cases differ in more than the flag: the ball that must bend is sent as one off the
    // bat, the other as a delivery marked as having hit the body. Neither has any sideways speed
    // to begin with, so a later x speed above 1 can only come from the swing.
    player.Send(spot + kUp, {0, 0, -0.5f}, !off_the_body);
    BallScript& ball = *BallInPlay(scene);
    ball.Hitted_ = off_the_body;
    ball.body().uses_gravity = false;
    scene.Find("SwingSlider_")->Get<Slider>()->value = 0;
    player.game.Wait(0.2f);
    EXPECT_EQ(std::abs(ball.body().velocity().x) > 1, !off_the_body) << off_the_body;
  }
}

TEST(OlderMatch, ThePadWorksTheBowlingDeskUntilTheRunUp) {
  PadPlayer player("BowlingVR");
  Scene& scene = player.game.engine().scene();
  const Slider& swing = *scene.Find("SwingSlider_")->Get<Slider>();
  const Object& marker = *scene.Find("BowlingSpot(Clone)");
  const Vec3 spot = marker.position();
  player.Push(Axis::PadY, 1, 90);
  EXPECT_EQ(player.Text("SpeedValueText_"), "160.0kpmh");
  player.game.TapKey(Key::Pad3);
  player.game.Step();
  EXPECT_EQ(player.Text("SpeedValueText_"), "110.0kpmh");
  // With button 2 held the stick works the swing slider and leaves the marker alone.
  player.game.input().ReportKey(Key::Pad2, true);
  player.Push(Axis::Horizontal, -1, 90);
  EXPECT_EQ(swing.value, 0);
  EXPECT_EQ(marker.position(), spot);

  player.Deliver();
  // Once the run-up has begun, neither button 3 nor the stick may change the speed.
  player.game.TapKey(Key::Pad3);
  player.Push(Axis::PadY, -1, 30);
  EXPECT_EQ(player.Text("SpeedValueText_"), "110.0kpmh");
}

TEST(OlderMatch, ABlockSoftensOnlyItsOwnStroke) {
  PadPlayer player("BowlingVR");
  // Five overs are 30 balls, so the innings can't run out of overs within the 24 bowled here.
  player.game.settings().SetInt("TotalOvers", 5);
  int blocks = 0, full_strokes_after_a_block = 0;
  for (int ball = 0; ball < 24; ++ball) {
    player.Push(Axis::Vertical, 1, 90);
    player.Push(Axis::Horizontal, -1, 15);
    player.Deliver();
    player.game.StepUntil([&] { return !player.game.Ball() || player.game.Ball()->struck; }, 2);
    const BallScript* struck = BallInPlay(player.game.engine().scene());
    if (struck && struck->HittedWithBat_) {
      const float impulse = glm::length(struck->body().velocity()) * struck->body().mass;
      // Speed times mass gives the impulse of the stroke: 20 for a full one, a third of it, about
      // 6.7, for a block. On a ball off the bat, Hitted_ marks the block.
      EXPECT_NEAR(impulse, struck->Hitted_ ? 20.0f / 3 : 20, 1);
      blocks += struck->Hitted_;
      full_strokes_after_a_block += blocks > 0 && !struck->Hitted_;
    }
    player.PlayOut();
  }
  // Without a full stroke after a block, the test would pass without showing that the softening
  // ends.
  EXPECT_GT(full_strokes_after_a_block, 0);
}

TEST(OlderMatch, TheComputersStrokeFollowsLengthLineAndSwing) {
  using enum ShotName;
  struct Case {
    PitchingSpot spot;
    float swing;
    PacedStroke stroke;
  };
  // Line and swing matter as well as length. At length 1, a ball at line -0.9 is cut, while one at
  // -0.3 with less swing is left alone. Strokes given as a bare name take the default pace.
  const Case cases[] = {
      {{.length = 6.8f, .line = 0}, 0.5f, None},        {{.length = 6.5f, .line = -0.8f}, 0.5f, {SlipShot, 2}},
      {{.length = 5, .line = -0.3f}, 0.75f, LegGlance}, {{.length = 1, .line = -0.9f}, 0.75f, {SquareCut, 2}},
      {{.length = 1, .line = -0.3f}, 0.6f, Leave},      {{.length = -1, .line = -0.65f}, 0.5f, Duck},
      {{.length = -2, .line = -0.5f}, 0.52f, UpperCut}, {{.length = -2, .line = 0}, 0.5f, None},
  };
  Random random(1);
  for (const Case& c : cases) EXPECT_EQ(OlderStroke(c.spot, c.swing, 0, random), c.stroke) << c.spot.length;
}

}  // namespace
}  // namespace wickora

/*
 * Checks what a viewer sees between a boundary or a wicket and the next ball: the replay's cameras
 * and speeds, the walk back, and a match left as it was. ReplayedMatch starts a real match,
 * replaces the bowled ball with one moved by hand, and reports a result straight to the innings
 * manager. WatchToTheNextBall then steps the game and collects a Broadcast for the test to
 * compare. The last tests cover pausing and restarting a replay, the flight of a six and the start
 * of the walk back.
 */
#include <gmock/gmock.h>

#include "core/ground.h"
#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "driver/scripted_batsman.h"
#include "match/game_manager.h"
#include "presentation/replay_player.h"
#include "support/test_game.h"

namespace wickora {
namespace {

using testing::ElementsAre;

// What a viewer saw between a boundary or a wicket and the next ball.
struct Broadcast {
  std::vector<std::string> cameras;
  std::vector<float> speeds;
  float farthest_ball = 0;
  int out_scenes = 0;
};

template <class T>
void NoteChange(std::vector<T>& seen, const T& value) {
  // Keeps one entry for each run of equal values: 0.8, 0.8, 0.4, 0.8 is noted as 0.8, 0.4, 0.8.
  if (seen.empty() || seen.back() != value) seen.push_back(value);
}

// A match in which each ball is released for real, and then carried out to the deep by hand.
class ReplayedMatch : public TestGame {
 public:
  ReplayedMatch(const std::string& level, Edition edition) : TestGame({.edition = edition, .scene = level}) {
    // The settings are stored before the first step. The two skips afterwards bring the match to
    // its first ball.
    settings().SetInt(keys::kTotalOvers, 5);
    settings().SetInt(keys::kBattingDemo, 1);
    settings().SetInt(keys::kBowlingDemo, 1);
    Step();
    for (int stage = 0; stage < 2; ++stage) Ok("SkipBtn");
  }

  void Ok(std::string_view button) {
    // The TV edition is worked by the return key and the others by touching the button named.
    IsTvEdition(engine()) ? TapKey(Key::Return) : Press(button);
    Step(2);
  }
  InningsManager& manager() {
    // A batting scene has a GameManager; where none is found, the bowling manager must exist,
    // since it is dereferenced at once.
    InningsManager* batting = engine().scene().Find<GameManager>();
    return batting ? *batting : *engine().scene().Find<BowlingGameManager>();
  }
  bool Showing(std::string_view object) { return engine().scene().Find(object); }

  void HitToTheDeep() {
    if (scene() == scene_names::kBowling) Ok("BowlBtn_");
    ASSERT_TRUE(StepUntil([&] { return Ball().has_value(); }, 10));
    RemoveAllBalls(engine().scene());
    ball_ = engine().scene().Create("Stand-in").SetTag("FakeBall").Add<BallScript>(nullptr);
    ball_->SetEnabled(false);
    // The ball moves 0.25 a frame for frames 0 to 160 and ends at z = 40, the farthest distance
    // that the replay of a six must show.
    for (int frame = 0; frame <= 160; ++frame, Step()) ball_->object().SetPosition({0, 1, frame * 0.25f});
  }
  void Boundary(int runs) {
    HitToTheDeep();
    manager().BoundaryReached(*ball_, runs);
  }
  void Wicket(DismissalKind kind) {
    HitToTheDeep();
    manager().PlayerGotOut(kind);
  }

  Broadcast WatchToTheNextBall() {
    Broadcast seen;
    bool walking_off = false;
    EXPECT_TRUE(StepUntil([&] {
      if (Showing("ReplayImage_")) NoteReplay(seen);
      // The exchange returns the old state and stores the new one, so this adds one in the frame
      // where the walk back appears and nothing while it goes on.
      seen.out_scenes += !std::exchange(walking_off, Showing("WalkBack")) && walking_off;
      // Right after a result the delivery is still the dead one, so the wait lasts until it has
      // ended or a live one has replaced it.
      return !manager().DeliveryUnderWay() || !manager().delivery().dead();
    }));
    Step(2);
    // Whatever was shown, time must run at full speed again and the replay's doubles must be gone.
    EXPECT_EQ(engine().time_scale(), 1);
    EXPECT_FALSE(Showing("Doubles"));
    return seen;
  }

 private:
  void NoteReplay(Broadcast& seen) {
    for (const char* view : {"Bowler", "Wicket", "Overview", "Left", "Right"}) {
      if (Showing(std::string(view) + "ReplayCamera")) NoteChange<std::string>(seen.cameras, view);
    }
    // Full speed is left out, so an empty list means that no slow motion was seen.
    if (engine().time_scale() < 1) NoteChange(seen.speeds, engine().time_scale());
    if (const Object* ball = engine().scene().Find("Replay ball double")) {
      seen.farthest_ball = std::max(seen.farthest_ball, ball->position().z);
    }
  }

  Ref<BallScript> ball_;
};

class Replays : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Match, Replays, testing::Values(scene_names::kBatting, scene_names::kBowling),
                         [](const auto& scene) { return scene.param; });

TEST_P(Replays, EachKindHasItsCamerasAndSpeedsAndLeavesTheMatchAsItWas) {
  ReplayedMatch game(GetParam(), Edition::Phone);
  game.Wicket(DismissalKind::RunOut);
  Broadcast seen = game.WatchToTheNextBall();
  EXPECT_THAT(seen.cameras, ElementsAre("Bowler", "Overview", "Right"));
  EXPECT_THAT(seen.speeds, ElementsAre(0.8f, 0.4f, 0.8f, 0.6f));
  EXPECT_EQ(seen.out_scenes, 1);

  game.Boundary(6);
  // Tells the manager the side after the boundary is reported, and the replay then ends on the
  // left camera.
  game.manager().BallWentLeft(true);
  seen = game.WatchToTheNextBall();
  EXPECT_THAT(seen.cameras, ElementsAre("Bowler", "Overview", "Left"));
  EXPECT_THAT(seen.speeds, ElementsAre(0.8f, 0.4f, 0.8f));
  EXPECT_EQ(seen.farthest_ball, 40);
  EXPECT_EQ(seen.out_scenes, 0);

  game.Wicket(DismissalKind::WicketOut);
  EXPECT_THAT(game.WatchToTheNextBall().cameras, ElementsAre("Bowler", "Wicket"));

  game.Wicket(DismissalKind::CatchOutKeeper);
  seen = game.WatchToTheNextBall();
  // A catch by the keeper has no replay, but the batsman still walks off.
  EXPECT_THAT(seen.cameras, ElementsAre());
  EXPECT_EQ(seen.out_scenes, 1);
  // One six and three wickets make 6/3, so showing the replays has counted nothing twice.
  EXPECT_EQ(game.TextOf("TotalScore_"), "6/3");
}

TEST_P(Replays, SkippingInSlowMotionHandsOverOnceAndAtFullSpeed) {
  for (const Edition edition : {Edition::Phone, Edition::Tv}) {
    ReplayedMatch game(GetParam(), edition);
    game.Wicket(DismissalKind::CatchOut);
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().time_scale() == 0.4f; }));
    game.Ok("ReplaySkipBtn");
    // The second skip finds the replay already over and must change nothing: one walk back and one
    // wicket are expected below.
    game.Ok("ReplaySkipBtn");
    const Broadcast seen = game.WatchToTheNextBall();
    EXPECT_THAT(seen.cameras, ElementsAre("Overview"));
    EXPECT_THAT(seen.speeds, ElementsAre());
    EXPECT_EQ(seen.out_scenes, 1);
    EXPECT_EQ(game.TextOf("TotalScore_"), "0/1");
  }
}

TEST(Replay, APauseHoldsItAndItsSlowMotionReturns) {
  ReplayedMatch game(scene_names::kBatting, Edition::Phone);
  game.Boundary(4);
  ASSERT_TRUE(game.StepUntil([&] { return game.engine().time_scale() == 0.4f; }));
  game.Ok("pausebtn_");
  // The wait is meant to outlast the replay, so a replay that ran on during the pause would no
  // longer be at 0.4 afterwards.
  game.Wait(20);
  game.Ok("ContinueBtnPausePanel_");
  EXPECT_EQ(game.engine().time_scale(), 0.4f);
}

TEST(Replay, StartedAgainItRunsFromTheBeginning) {
  ReplayedMatch game(scene_names::kBatting, Edition::Phone);
  game.Boundary(4);
  ASSERT_TRUE(game.StepUntil([&] { return game.engine().time_scale() == 0.4f; }));
  // The restart comes in the middle of slow motion, and the full list of cameras must still follow
  // from the first one on.
  game.engine().scene().Find<ReplayPlayer>()->Replay();
  EXPECT_THAT(game.WatchToTheNextBall().cameras, ElementsAre("Bowler", "Overview", "Right"));
}

TEST(Six, IsSeenToFlyOnIntoTheStandsAndIsClearedAway) {
  ScriptedBatsman batsman({});
  Scene& scene = batsman.game().engine().scene();
  float carry = 0;
  // The distance stays at zero until a "Six" object exists. The loop relies on this to show that
  // balls worth fewer runs create none, and the last value kept is how far the six flew.
  batsman.each_frame = [&] {
    if (const Object* six = scene.Find("Six")) carry = glm::length(six->position());
  };
  Random whim(1);
  while (batsman.AwaitBall() && batsman.Face(VariedStroke(whim)).runs < 6) EXPECT_EQ(carry, 0);
  EXPECT_GT(carry, ground::kBoundaryRadius);
  EXPECT_FALSE(scene.Find("Six"));
}

TEST(WalkBack, StartsFromTheSamePlaceEveryTime) {
  ReplayedMatch game(scene_names::kBatting, Edition::Phone);
  std::vector<Vec3> starts;
  for (int wicket = 0; wicket < 2; ++wicket) {
    game.Wicket(DismissalKind::CatchOutBowler);
    ASSERT_TRUE(game.StepUntil([&] { return game.Showing("WalkBack"); }));
    // The camera is read in the frame where the walk back appears. Watching on to the next ball
    // then lets it move, so the second start shows whether it was put back.
    const Object& camera = *game.engine().scene().Find("WalkBackCamera");
    starts.push_back(camera.position());
    game.WatchToTheNextBall();
  }
  EXPECT_LT(glm::distance(starts[0], starts[1]), 0.05f);
}

}  // namespace
}  // namespace wickora

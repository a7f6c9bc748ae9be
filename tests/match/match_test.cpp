// Whole innings in the real scenes. Where a test needs one particular ball, it lets the bowler release and then reports
// the outcome to the manager as the fielders would.
#include <gmock/gmock.h>

#include "bowling/match_bowler.h"
#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "match/game_manager.h"
#include "match/match_settings.h"
#include "match/saved_match.h"
#include "platform/storage/stored_settings.h"
#include "presentation/commentary.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

namespace wickora {
namespace {

using scene_names::kBatting;
using scene_names::kBowling;

class Match : public TestGame {
 public:
  // Starts in an empty scene, with the match settings ready and the tutorials seen.
  explicit Match(int overs, Options options = {}) : TestGame([](Scene&) {}, std::move(options)) {
    settings().SetInt(keys::kTotalOvers, overs);
    settings().SetInt(keys::kBattingDemo, 1);
    settings().SetInt(keys::kBowlingDemo, 1);
    MatchSettingsOrDefault(engine().scene());
    Step();
  }

  TeamSelectionMainMEnu& match_settings() { return *FindMatchSettings(engine().scene()); }
  InningsManager& manager() {
    InningsManager* batting = engine().scene().Find<GameManager>();
    return batting ? *batting : *engine().scene().Find<BowlingGameManager>();
  }
  bool on_tv() { return IsTvEdition(engine()); }

  void Open(const std::string& level) {
    engine().LoadScene(level);
    SkipIntro();
  }
  void Resume() {
    const SavedMatch saved = ReadSavedMatch(engine(), "QuickPlay").value();
    PrepareToResume(match_settings(), saved);
    engine().LoadScene(saved.LevelName);
    Step(3);
  }
  void SkipIntro() {
    ASSERT_TRUE(StepUntil([&] { return TextOf("DifferentSceneskipText_").has_value(); }, 5));
    for (int stage = 0; stage < 2; ++stage) Ok("SkipBtn");
  }
  void Ok(std::string_view button) {
    on_tv() ? TapKey(Key::Return) : Press(button);
    Step(3);
  }
  void Pause() {
    on_tv() ? TapKey(Key::Escape) : Press("pausebtn_");
    Step(3);
  }

  void Release() {
    if (scene() == kBowling) Ok("BowlBtn_");
    ASSERT_TRUE(StepUntil([&] { return Ball().has_value(); }, 10));
    BallInPlay(engine().scene())->object().Destroy();
  }
  void Runs(int runs) {
    Release();
    for (int i = 0; i < runs; ++i) manager().RunCompleted();
    manager().links->bowler_->SkipBtnFunc();
    Step(2);
  }
  void Wicket() {
    Release();
    manager().PlayerGotOut(DismissalKind::CatchOut);
    ASSERT_TRUE(StepUntil([&] { return !manager().DeliveryUnderWay(); }, 40));
    Step(2);
  }
  void Over(int runs_off_the_last_ball) {
    for (int ball = 1; ball <= kBallsInAnOver; ++ball) Runs(ball == kBallsInAnOver ? runs_off_the_last_ball : 0);
  }

  // The score bar and every card of the pause panel, as a player would read them.
  std::vector<std::string> ReadBoards() {
    std::vector<std::string> lines;
    const auto read = [&] {
      for (const View::Text& text : Look().texts) lines.push_back(text.name + "=" + text.text);
    };
    read();
    Pause();
    for (const char* tab : {"ScoreCardBtn0", "ScoreCardBtn1", "ScoreCardBtn2", "ScoreCardBtn3"}) {
      if (!CanPress(tab)) break;
      Press(tab);
      read();
    }
    return lines;
  }
};

class EitherScene : public ::testing::TestWithParam<std::string> {
 protected:
  static bool player_bats() { return GetParam() == kBatting; }
  static std::string other_scene() { return player_bats() ? kBowling : kBatting; }

  // Plays a one-over first innings in the other scene, for a target of 3, and opens the chase.
  static void ReachChase(Match& game) {
    game.Open(other_scene());
    game.Over(2);
    game.Wait(3);
    EXPECT_EQ(game.engine().time_scale(), 0);
    EXPECT_EQ(game.TextOf("ScoreWithOvers_"), "2/0 in 1 OVERS");
    EXPECT_EQ(game.TextOf("Target_"), "TARGET :3 RUNS");
    game.Ok("ContinueBtnPausePanel_");
    game.SkipIntro();
    ASSERT_EQ(game.scene(), GetParam());
  }
};

INSTANTIATE_TEST_SUITE_P(Match, EitherScene, ::testing::Values(kBatting, kBowling),
                         [](const auto& scene) { return scene.param; });

TEST_P(EitherScene, AChaseEndsAndPaysOnceHoweverLongTheResultStaysUp) {
  for (const int runs : {1, 2, 3}) {
    SCOPED_TRACE(runs);
    Match game(1);
    ReachChase(game);
    game.Over(runs);
    game.Wait(40);
    game.engine().SetApplicationPaused(true);

    const bool tied = runs == 2;
    const bool won = !tied && (runs == 3) == player_bats();
    const bool lost = !tied && !won;
    const StoredSettings& stored = game.settings();
    EXPECT_EQ(game.TextOf("YouWonText_"), tied  ? "MATCH TIED!!"
                                          : won ? "India HAS WON THE MATCH "
                                                : "Canada HAS WON THE MATCH ");
    EXPECT_EQ(stored.GetInt(keys::kTotalCoins), won ? 1000 : tied ? 500 : 0);
    const std::vector counts{stored.GetInt("Won5"),  stored.GetInt("Lost3"), stored.GetInt("Tied5"),
                             stored.GetInt("Tied3"), stored.GetInt("Lost5"), stored.GetInt("Won3")};
    EXPECT_EQ(counts, (std::vector<int>{won, won, tied, tied, lost, lost}));
    EXPECT_FALSE(ReadSavedMatch(game.engine(), "QuickPlay"));
    EXPECT_FALSE(game.Ball());
  }
}

TEST_P(EitherScene, AWicketOffTheSixthBallShowsOneOutSceneAndLeavesTheSurvivorOnStrike) {
  Match game(2);
  game.Open(GetParam());
  for (int ball = 0; ball < 5; ++ball) game.Runs(0);
  game.Release();
  game.manager().PlayerGotOut(DismissalKind::CatchOut);
  int out_scenes = 0;
  bool showing = false;
  ASSERT_TRUE(game.StepUntil([&] {
    game.manager().links->bowler_->SkipBtnFunc();  // A late fielder cannot cut the dismissal short.
    out_scenes += !std::exchange(showing, game.TextOf("PlayerScore_") == "0(6)") && showing;
    return game.manager().AwaitsDelivery();
  }));
  game.Step(2);

  const Side& side = game.manager().batting_side();
  EXPECT_EQ(out_scenes, 1);
  EXPECT_EQ(game.TextOf("TotalScore_"), "0/1");
  EXPECT_EQ(game.TextOf("Batsman1Text_"), side.Player(2).Name_);
  EXPECT_EQ(game.TextOf("Batsman2Text_"), "*" + side.Player(1).Name_);
  EXPECT_EQ(game.Look().watchdogs, 0);
}

// The bowling scene changes ends after every over, the last one too; the batting scene only while overs remain.
TEST_P(EitherScene, TheSaveAtTheBreakHoldsTheStrikeAsTheLastOverLeftIt) {
  Match game(1);
  game.Open(GetParam());
  game.Over(0);
  game.engine().SetApplicationPaused(true);
  EXPECT_EQ(ReadSavedMatch(game.engine(), "QuickPlay").value().innings.CurrentlyPlayingPlayerIndex_,
            player_bats() ? 0 : 1);
}

// The batting scene calls the new batsman each time the walk back ends, a skip and the walk's own end alike, and after
// the innings' last wicket too; the bowling scene calls him once, as the ball closes, while the innings goes on.
TEST_P(EitherScene, TheNewBatsmanIsCalledAsEachSceneCallsHim) {
  struct Case {
    int overs, wickets_before, dots_before;
    bool skip;
    int calls_batting, calls_bowling;
  };
  for (const Case& c : {Case{5, 0, 0, false, 1, 1}, Case{5, 0, 0, true, 2, 1}, Case{5, 9, 0, false, 1, 0},
                        Case{1, 0, kBallsInAnOver - 1, false, 1, 0}}) {
    SCOPED_TRACE(fmt::format("{} overs, {} down, {} dots, skip {}", c.overs, c.wickets_before, c.dots_before, c.skip));
    Match game(c.overs);
    game.Open(GetParam());
    for (int wicket = 0; wicket < c.wickets_before; ++wicket) game.Wicket();
    for (int dot = 0; dot < c.dots_before; ++dot) game.Runs(0);
    game.Release();
    game.manager().PlayerGotOut(DismissalKind::CatchOut);
    // Each call counts once, whether it is spoken or, as often, cleared by the next ball's remarks first.
    const CommentryForHTC& commentary = game.manager().commentary();
    const auto is_call = [](const std::string& line) { return line.ends_with("/GeneralBatsman/0"); };
    int calls = 0;
    std::ptrdiff_t waiting = 0;
    std::uint64_t starts = commentary.AudioSource_->starts();
    const auto listen = [&] {
      const bool started =
          std::exchange(starts, commentary.AudioSource_->starts()) != commentary.AudioSource_->starts();
      const std::ptrdiff_t now = std::ranges::count_if(commentary.audioQueue, is_call);
      calls += std::max<std::ptrdiff_t>(0, now + (started && is_call(commentary.AudioSource_->clip.path)) - waiting);
      waiting = now;
    };
    ASSERT_TRUE(game.StepUntil([&] { return listen(), game.CanPress("tapToContinueBtn_"); }, 40));
    if (c.skip) {
      game.Wait(3);
      game.Press("tapToContinueBtn_");
    }
    game.StepUntil([&] { return listen(), false; }, 12);
    EXPECT_EQ(calls, player_bats() ? c.calls_batting : c.calls_bowling);
  }
}

TEST_P(EitherScene, TenWicketsEndTheInningsAndTheBreakSurvivesAResume) {
  Match game(5);
  game.Open(GetParam());
  for (int wicket = 0; wicket < kWicketsInAnInnings; ++wicket) game.Wicket();
  game.Wait(30);
  EXPECT_EQ(game.TextOf("ScoreWithOvers_"), "0/10 in 1.4 OVERS");

  game.engine().SetApplicationPaused(true);
  game.engine().SetApplicationPaused(false);
  game.Resume();
  game.Wait(3);
  EXPECT_EQ(game.TextOf("Target_"), "TARGET :1 RUNS");
}

TEST_P(EitherScene, AChaseResumesAfterItsLastCompletedBallAndRestartsFromItsFirst) {
  const TemporaryFolder folder;
  std::vector<std::string> at_the_start;
  std::vector<std::string> before_quitting;
  {
    Match game(1, {.data_folder = folder.path()});
    ReachChase(game);
    at_the_start = game.ReadBoards();
    game.Ok("ContinueBtnPausePanel_");
    game.Wicket();
    game.Runs(1);
    before_quitting = game.ReadBoards();
    game.Ok("ContinueBtnPausePanel_");
    game.Release();
    game.Quit();
  }
  Match game(4, {.data_folder = folder.path()});
  game.Resume();
  EXPECT_EQ(game.ReadBoards(), before_quitting);

  game.Ok("RestartBtnOnPausePanel_");
  game.SkipIntro();
  EXPECT_EQ(game.ReadBoards(), at_the_start);
}

// The bowling scene gives a ball 16 s of game time from the bowl button; the batting scene 25 s from the end of the
// ball before, which the bowler follows a second later.
TEST_P(EitherScene, ABallThatHangsIsEndedByTheWatchdogOnTime) {
  Match game(1);
  game.Open(GetParam());
  game.Release();
  game.manager().links->bowler_->SkipBtnFunc();
  double start = game.engine().time();
  if (!player_bats()) {
    ASSERT_TRUE(game.StepUntil([&] { return game.CanPress("BowlBtn_"); }, 5));
    game.Press("BowlBtn_");
    ASSERT_TRUE(game.StepUntil([&] { return game.manager().DeliveryUnderWay(); }, 1));
    start = game.engine().time();
  }
  ASSERT_TRUE(game.StepUntil([&] { return game.Ball().has_value(); }, 10));
  BallInPlay(game.engine().scene())->object().Destroy();
  game.engine().SetTimeScale(0);
  game.Wait(30);
  game.engine().SetTimeScale(1);
  ASSERT_TRUE(game.StepUntil([&] { return game.manager().AwaitsDelivery(); }, 30));
  EXPECT_NEAR(game.engine().time() - start, player_bats() ? 25 : 16, 0.05);
  EXPECT_EQ(game.Look().watchdogs, 1);
}

TEST_P(EitherScene, NoOrderOfKeysHangsAnInningsOrUpsetsItsFigures) {
  constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Return, Key::Return};
  Match game(3, {.edition = Edition::Tv});
  game.Open(GetParam());
  Random dice(7);
  const InningsManager& manager = game.manager();
  const bool ended = game.StepUntil(
      [&] {
        if (manager.IsOver()) return true;
        EXPECT_TRUE(!manager.AwaitsDelivery() || manager.figures().IsPossible(3));
        if (dice.Int(0, 8) == 0) game.TapKey(dice.Pick(kKeys));
        return false;
      },
      900);
  EXPECT_TRUE(ended);
  EXPECT_GT(manager.figures().CountScore_, 0);
}

TEST(Match, AnInningsEndsThoughThePlayerDoesNothing) {
  Match game(1);
  game.engine().LoadScene(kBatting);
  game.Step(2);
  ASSERT_TRUE(game.StepUntil([&] { return game.manager().PanelShowing(); }, 300));
  EXPECT_THAT(game.TextOf("ScoreWithOvers_").value(), ::testing::EndsWith(" in 1 OVERS"));
  EXPECT_EQ(game.Look().watchdogs, 0);
}

TEST(Match, TheTimingBarGoesWhileTheTutorialHoldsTheBall) {
  Match game(1);
  game.settings().SetInt(keys::kBattingDemo, 0);
  game.Open(kBatting);
  ASSERT_TRUE(game.StepUntil([&] { return game.Ball().has_value(); }, 10));
  game.Swipe({640, 300}, {641, 300}, 1);  // Too short to play, long enough to bring the bar up.
  EXPECT_TRUE(game.TextOf("LateText"));
  ASSERT_TRUE(game.StepUntil([&] { return game.engine().time_scale() == 0; }, 3));
  game.Step();
  EXPECT_TRUE(game.Shows("SWIPE TO PLAY"));
  EXPECT_FALSE(game.TextOf("LateText"));
}

// The tutorial is due half a second after the release. A player who has met the ball by then is not held up by it: with
// time stopped, a run would put away the strokes that let it go on again.
TEST(Match, ABallStruckBeforeTheTutorialIsDuePlaysOnToItsEnd) {
  Match game(1, {.edition = Edition::Tv});
  game.settings().SetInt(keys::kBattingDemo, 0);
  game.Open(kBatting);
  ASSERT_TRUE(game.StepUntil([&] { return game.Ball().has_value(); }, 10));
  // A swipe too soon to reach the ball starts his stroke, and an arrow as the ball comes within reach times it.
  game.Swipe({640, 300}, {540, 300}, 1);
  const float batsman_z = game.engine().scene().FindWithTag("Batsman")->position().z;
  ASSERT_TRUE(game.StepUntil([&] { return batsman_z - game.Ball()->position.z < 10.6f; }, 1));
  game.TapKey(Key::Left);
  ASSERT_TRUE(game.StepUntil([&] { return game.Ball()->struck; }, 0.2f));

  bool time_stopped = false;
  const auto run_when_offered = [&] {
    time_stopped |= game.engine().time_scale() == 0;
    if (game.CanPress("RunBtn_")) game.TapKey(Key::Return);
    return !game.manager().DeliveryUnderWay();
  };
  EXPECT_TRUE(game.StepUntil(run_when_offered, 30));
  EXPECT_FALSE(time_stopped);
}

TEST(Match, ATapCutsOnlyAWidesSignalShortAndASkippedReplayTakesTheWaitingLinesWithIt) {
  Match game(2);
  game.Open(kBowling);
  game.Release();
  game.manager().WideCalled();
  game.manager().links->bowler_->SkipBtnFunc();
  game.Step();
  game.Press("SkipUmpireSignal");
  EXPECT_TRUE(game.manager().PlayViewShowing());
  ASSERT_TRUE(game.StepUntil([&] { return game.CanPress("BowlBtn_"); }, 5));

  game.Press("BowlBtn_");
  ASSERT_TRUE(game.StepUntil([&] { return game.Ball().has_value(); }, 10));
  game.Step(10);  // Enough of the ball for a replay.
  game.manager().PlayerGotOut(DismissalKind::CatchOut);
  ASSERT_TRUE(game.StepUntil([&] { return game.CanPress("SkipUmpireSignal"); }, 10));
  game.Press("SkipUmpireSignal");
  EXPECT_FALSE(game.manager().PlayViewShowing());
  ASSERT_TRUE(game.StepUntil([&] { return game.CanPress("ReplaySkipBtn"); }, 10));
  CommentryForHTC& commentary = game.manager().commentary();
  commentary.NewbatsmanComes();
  game.Press("ReplaySkipBtn");
  EXPECT_TRUE(commentary.audioQueue.empty());
  EXPECT_TRUE(game.StepUntil([&] { return game.manager().AwaitsDelivery(); }, 20));
  EXPECT_EQ(game.TextOf("TotalScore_"), "1/1");
}

TEST(Match, ASideWithoutItsElevenIsSentBackToTheMenu) {
  Match game(1);
  game.match_settings().OpponentTeamData_.pop_back();
  game.engine().LoadScene(kBatting);
  EXPECT_TRUE(game.StepUntil([&] { return game.scene() == scene_names::kGamePlay; }, 5));
}

// The bowling scene stands still for 2 s of real time at an over's end that leaves overs to bowl. When that over ends
// the innings early, the break or the result comes at once, stops time itself and keeps it standing after the 2 s.
TEST(Match, AtAnOversEndTimeStandsForTwoSecondsOrBehindThePanelThatEndsTheInnings) {
  struct Ending {
    const char* name;
    int target;
    void (*play)(Match& game);
    const char* panel_button;        // Or none.
    std::vector<float> time_scales;  // At once, 1.8 s, 2.3 s and 5 s after the over's last ball.
  };
  const Ending endings[] = {
      {"the first over", 0, [](Match& game) { game.Over(0); }, nullptr, {0, 0, 1, 1}},
      {"all out in the second over",
       0,
       [](Match& game) {
         for (int dot = 0; dot < kBallsInAnOver * 2 - kWicketsInAnInnings; ++dot) game.Runs(0);
         for (int wicket = 0; wicket < kWicketsInAnInnings; ++wicket) game.Wicket();
         EXPECT_EQ(game.TextOf("ScoreWithOvers_"), "0/10 in 2.0 OVERS");
       },
       "ContinueBtnPausePanel_",
       {0, 0, 0, 0}},
      {"the target reached off the first over's last ball",
       1,
       [](Match& game) {
         game.Over(1);
         EXPECT_EQ(game.TextOf("scorewithover_"), "1/0 in 1.0");
       },
       "homebutton",
       {0, 0, 0, 0}},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    Match game(3);
    game.engine().Shared<FirstInnings>() = {.TargetScore_ = ending.target};
    game.Open(kBowling);
    ending.play(game);
    if (ending.panel_button) {
      EXPECT_TRUE(game.CanPress(ending.panel_button));
    }
    std::vector<float> time_scales{game.engine().time_scale()};
    for (const float wait : {1.8f, 0.5f, 2.7f}) {
      game.Wait(wait);
      time_scales.push_back(game.engine().time_scale());
    }
    EXPECT_EQ(time_scales, ending.time_scales);
  }
}

TEST(Match, OnTvAPauseBetweenOversHoldsAndTheOkThatEndsItDoesNotBowl) {
  Match game(2, {.edition = Edition::Tv});
  game.Open(kBowling);
  game.Over(0);
  game.Pause();
  game.Wait(3);
  EXPECT_EQ(game.engine().time_scale(), 0);

  game.Ok("");
  EXPECT_TRUE(game.manager().AwaitsDelivery());
  game.Runs(1);
  EXPECT_EQ(game.TextOf("OversBowledText_"), "1.1");
}

}  // namespace
}  // namespace wickora

/*
 * Reports balls to a Scorer piece by piece and compares the figures once CloseBall has settled
 * them. Reports may come in an awkward order or more than once, and the book must still add up.
 * Tests that loop over kBothScenes expect the same book whenever the strike moves. The last tests
 * check the rules around the book: reviewing an over, choosing a bowler and writing an economy
 * rate.
 */
#include "match/scorer.h"

#include <gmock/gmock.h>

#include "match/innings_rules.h"
#include "match/scorecards.h"
#include "platform/random.h"

namespace wickora {
namespace {

using ::testing::ElementsAre;

constexpr StrikeMoves kBothScenes[] = {StrikeMoves::WithEachRun, StrikeMoves::WhenScored};

// Leaves the ball open, so the caller decides how it ends. In the default figures batsman 0 faces
// and 1 is at the other end.
Scorer AfterRuns(int runs, StrikeMoves strike_moves) {
  Scorer scorer({}, strike_moves);
  scorer.BallBowled();
  for (int i = 0; i < runs; ++i) scorer.RunCompleted();
  return scorer;
}

TEST(Scorer, CompletedRunsAreScoredOnceHoweverTheBallEnds) {
  for (const StrikeMoves strike_moves : kBothScenes) {
    // With 0 steps CloseBall must score the runs itself; with 2, the second step must add nothing.
    for (const int score_steps : {0, 1, 2}) {
      Scorer scorer = AfterRuns(3, strike_moves);
      for (int i = 0; i < score_steps; ++i) scorer.ScoreCompletedRuns();
      scorer.CloseBall();
      EXPECT_EQ(scorer.figures().CountScore_, 3);
      EXPECT_EQ(scorer.figures().batting[0].runs, 3);
      EXPECT_EQ(scorer.figures().striker(), 1);
    }
  }
}

TEST(Scorer, ACatchAndABoundaryBelongToTheManWhoFaced) {
  for (const StrikeMoves strike_moves : kBothScenes) {
    // The run may already have moved the strike, yet the catch goes against batsman 0, the run is
    // void and the later boundary is refused.
    Scorer caught = AfterRuns(1, strike_moves);
    caught.Dismiss(DismissalKind::CatchOut, "Bowler");
    EXPECT_FALSE(caught.Boundary(6, true));
    caught.CloseBall();
    EXPECT_EQ(caught.figures().CountScore_, 0);
    EXPECT_EQ(caught.figures().batting[0].dismissed_by, "Bowler");
    EXPECT_EQ(caught.figures().striker(), 2);

    // The boundary replaces the completed run: 4, not 5.
    Scorer four = AfterRuns(1, strike_moves);
    four.Boundary(4, true);
    four.CloseBall();
    EXPECT_EQ(four.figures().CountScore_, 4);
    EXPECT_EQ(four.figures().batting[0].runs, 4);
  }
}

TEST(Scorer, ARunOutKeepsTheRunsAndIsNotTheBowlersWicket) {
  for (const StrikeMoves strike_moves : kBothScenes) {
    Scorer scorer = AfterRuns(1, strike_moves);
    scorer.Dismiss(DismissalKind::RunOut, "Bowler");
    scorer.CloseBall();
    const InningsFigures& figures = scorer.figures();
    EXPECT_EQ(figures.ScoreText(), "1/1");
    // One run brings batsman 1 on strike and he is the man out. His card says runout, not the name
    // given to Dismiss.
    EXPECT_EQ(figures.batting[1].dismissed_by, "runout");
    EXPECT_EQ(figures.bowling[figures.bowler].wickets, 0);
  }
}

TEST(Scorer, TheWholeSideBatsWhoeverOpens) {
  Scorer scorer({.at_crease = {7, 9}}, StrikeMoves::WithEachRun);
  std::vector<int> order;
  while (!scorer.figures().AllOut()) {
    order.push_back(scorer.figures().striker());
    scorer.BallBowled();
    scorer.Dismiss(DismissalKind::WicketOut, "Bowler");
    scorer.CloseBall();
  }
  // Ten wickets take ten strikers. Batsman 9 stays at the other end, and after 10 the order wraps
  // round to 0.
  EXPECT_THAT(order, ElementsAre(7, 8, 10, 0, 1, 2, 3, 4, 5, 6));
}

void ReportAnything(Scorer& scorer, Random& random) {
  const std::function<void()> reports[] = {
      [&] { scorer.BallBowled(); },
      [&] { scorer.Wide(); },
      [&] { scorer.RunCompleted(); },
      [&] { scorer.ScoreCompletedRuns(); },
      [&] { scorer.Boundary(4, random.Int(0, 2) == 0); },
      [&] { scorer.Dismiss(static_cast<DismissalKind>(random.Int(0, 6)), "Bowler"); },
  };
  // Int leaves out its upper bound, which keeps this index inside the array.
  reports[random.Int(0, std::size(reports))]();
}

TEST(Scorer, TheBookAddsUpWhateverIsReportedInWhateverOrder) {
  constexpr int kOvers = 10;
  Random random(1);
  for (int innings = 0; innings < 200; ++innings) {
    Scorer scorer({}, kBothScenes[innings % 2]);
    while (!InningsIsComplete(scorer.figures(), kOvers, 0)) {
      const InningsFigures before = scorer.figures();
      for (int i = random.Int(0, 9); i > 0; --i) ReportAnything(scorer, random);
      // Until CloseBall, after_last_ball() must keep the figures from before this ball, whatever
      // has been reported since.
      ASSERT_EQ(scorer.after_last_ball(), before);
      scorer.CloseBall();

      const InningsFigures& figures = scorer.figures();
      int faced = 0;
      for (const BattingFigures& line : figures.batting) faced += line.balls;
      ASSERT_TRUE(figures.IsPossible(kOvers));
      // A wide adds to neither side of this sum. After 2 overs and 3 balls, 15 must have been
      // faced.
      ASSERT_EQ(faced, figures.CountOvers_ * kBallsInAnOver + figures.CountBalls_);
      // Nothing here changes the bowler, so his runs are the whole total.
      ASSERT_EQ(figures.bowling[figures.bowler].runs, figures.CountScore_);
    }
  }
}

TEST(InningsRules, OversAreReviewedByRunsAndWickets) {
  using enum OverHonours;
  // The runs that win the batting side the over rise with the wickets: after two, 11 is even and
  // 12 is theirs; after three, 17 is still the bowlers' and 18 is not.
  const std::pair<OverSummary, std::optional<OverHonours>> cases[] = {
      {{7, 0}, BowlingSide},  {{8, 1}, BattingSide},  {{11, 2}, std::nullopt}, {{10, 3}, BowlingSide},
      {{12, 2}, BattingSide}, {{17, 3}, BowlingSide}, {{18, 3}, BattingSide},
  };
  for (const auto& [over, honours] : cases) EXPECT_EQ(HonoursOf(over), honours) << over.runs << "/" << over.wickets;
}

TEST(InningsRules, TheComputerChangesBowlersFromTheFootOfTheListWithinTheirQuota) {
  PlayerList side;
  for (int id = 0; id < kPlayersPerSide; ++id) {
    side.push_back(
        std::make_shared<PlayerData>(id, "", id == 0 || id >= 8 ? role::kBowler : role::kBatsman, "", "", ""));
  }
  InningsFigures figures;
  std::vector<int> bowlers;
  for (int over = 0; over < 7; ++over) {
    bowlers.push_back(figures.bowler);
    figures.CloseOver();
    figures.bowler = NextBowler(figures, side, 10);
  }
  // Bowlers 10 and 9 alternate for two overs each, then 8 takes the rest.
  EXPECT_THAT(bowlers, ElementsAre(10, 9, 10, 9, 8, 8, 8));
}

TEST(Scorecard, EconomyHasTwoDecimalsAndNoLeadingZero) {
  const auto economy = [](int runs, int overs, int balls) {
    PlayerData bowler(10, "", role::kBowler, "", "", "");
    bowler.RunCoceededByThisBowler_ = runs;
    bowler.OverBowledByBowler_ = overs;
    bowler.BowlsBowledByBowler_ = balls;
    return EconomyText(bowler);
  };
  EXPECT_EQ(economy(7, 1, 3), "4.67");
  // 2.4 overs are 16 balls, and 3 * 6 / 16 = 1.125 rounds up.
  EXPECT_EQ(economy(3, 2, 4), "1.13");
  EXPECT_EQ(economy(1, 2, 0), ".50");
  // With no ball bowled there is nothing to divide by, and the text keeps its leading zero.
  EXPECT_EQ(economy(1, 0, 0), "0.00");
}

}  // namespace
}  // namespace wickora

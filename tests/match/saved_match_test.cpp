/*
 * Saves a half-played chase, reads it back, then damages the stored values one at a time to see
 * which saves are refused. Both tests start from ChaseAfterTwoBalls, which drives a Scorer so that
 * the figures agree with one another; without that agreement a refusal would prove nothing.
 */
#include "match/saved_match.h"

#include <gtest/gtest.h>

#include "match/scorer.h"
#include "platform/scene/engine.h"
#include "platform/storage/save_store.h"

namespace wickora {
namespace {

constexpr char kFile[] = "QuickPlay.save";

// Batsman 4 is caught off the first ball and the second brings a run: 1 run, 1 wicket, 2 balls.
// The first innings fits too, 30 runs off 12 balls in 2 overs, hence 31 to win.
SavedMatch ChaseAfterTwoBalls() {
  Scorer scorer({.at_crease = {4, 2}, .bowler = 3}, StrikeMoves::WithEachRun);
  scorer.BallBowled();
  scorer.Dismiss(DismissalKind::CatchOut, "A Bowler");
  scorer.CloseBall();
  scorer.BallBowled();
  scorer.RunCompleted();
  scorer.CloseBall();
  SavedMatch match{.ModeName = "QuickPlay",
                   .LevelName = "Batting",
                   .TargetScore = 31,
                   .MyTeamIndex = 18,
                   .TotalOvers = 2,
                   .openers = {4, 2},
                   .innings = scorer.figures()};
  match.first_innings.batting[1] = {30, 12, "runout"};
  match.first_innings.bowling[10] = {.overs = 2, .runs = 30};
  return match;
}

TEST(SavedMatch, ComesBackAsItWasWritten) {
  Engine engine;
  const SavedMatch match = ChaseAfterTwoBalls();
  WriteSavedMatch(engine, match);
  EXPECT_EQ(ReadSavedMatch(engine, "QuickPlay"), match);
  EXPECT_EQ(engine.Shared<SaveStore>().Load(kFile)->FindInt("RunConceded3OppoBowling"), 1);
  EXPECT_FALSE(ReadSavedMatch(engine, "T20"));
}

TEST(SavedMatch, AnImpossibleFileIsNoSave) {
  // Some values are out of range by themselves, like 6 balls in a six-ball over. Others clash with
  // the rest: TotalBalls 5 when 2 were faced, or Striker1Index 4 when he is out.
  const std::pair<const char*, int> impossible[] = {
      {"MyTeamIndex", 19},
      {"VersusTeamIndex", -1},
      {"Striker1Index", 11},
      {"Striker1Index", 2},
      {"Striker1Index", 4},
      {"BowlerID", 11},
      {"TotalOvers", 0},
      {"CurrentOvers", 3},
      {"TotalBalls", 6},
      {"TotalScore", 0},
      {"TotalWicketsFall", 2},
      {"TargetScore", -1},
      {"SlotOnStrike", 2},
      {"Opener2Index", 4},
      {"BallsPlayed1OppoBatting", -1},
      {"TotalScore", 9999},
      {"TotalBalls", 5},
      {"OversBowled3OppoBatting", 500},
      {"WicketsTaken3OppoBatting", 9},
  };
  Engine engine;
  auto& store = engine.Shared<SaveStore>();
  WriteSavedMatch(engine, ChaseAfterTwoBalls());
  const ValueTable sound = *store.Load(kFile);
  // Damages a fresh copy each time, so faults never pile up.
  const auto resumable_after = [&](const std::function<void(ValueTable&)>& damage) {
    ValueTable values = sound;
    damage(values);
    store.Write(kFile, values);
    return ReadSavedMatch(engine, "QuickPlay").has_value();
  };
  for (const auto& change : impossible) {
    EXPECT_FALSE(resumable_after([&](ValueTable& values) { values.SetInt(change.first, change.second); }))
        << change.first;
  }
  EXPECT_FALSE(resumable_after([](ValueTable& values) { values.SetText("LevelName", "GamePlay"); }));
  // A missing figure refuses the save instead of reading as zero.
  EXPECT_FALSE(resumable_after([](ValueTable& values) { values.Erase("TotalScore7MyBatting"); }));
}

}  // namespace
}  // namespace wickora

/*
 * Checks the rules that choose strokes, read swing, grade timing and call wides, by calling them
 * directly without a scene. Inputs sit on band edges or just past them, so a shifted limit changes
 * an answer. Where a rule may draw at random it is given a generator with a fixed seed, which
 * makes each run repeat.
 */
#include "batting/stroke_tables.h"

#include <gtest/gtest.h>

#include <set>

#include "batting/computer_strokes.h"
#include "batting/timing.h"
#include "batting/wide_check.h"
#include "platform/random.h"

namespace wickora {
namespace {

using enum ShotName;

TEST(PlayerStrokeTest, BandsEndExactly) {
  // Pairs of rows pin the edges. Length 6 gives OnCoverDefence and 5.99 gives StraightDrive, so 6
  // belongs to the upper band. A length below 0 or a direction of 0 gives None. At {3.5, -0.5}
  // only same_hands differs, and it changes the stroke.
  const struct {
    PitchingSpot spot;
    float direction;
    bool same_hands;
    ShotName stroke;
  } kCases[] = {
      {{6, 0}, 1, true, OnCoverDefence},    {{6, -0.45f}, 1, true, ReverseSweep},
      {{5.99f, 0}, 1, true, StraightDrive}, {{4, -0.3f}, -1, true, StraightLegDrive},
      {{4, -1.01f}, -1, true, LegGlance},   {{3.5f, -0.5f}, 1, true, StraightDrive},
      {{3.5f, -0.5f}, 1, false, SquareCut}, {{3, -0.1f}, -1, false, StraightDrive},
      {{2.5f, -1.51f}, 1, true, SquareCut}, {{1, 0.6f}, -1, false, HookShot},
      {{1, 0.59f}, -1, false, Pul},         {{0, 1.2f}, 1, false, UpperCut},
      {{-0.01f, 0}, 1, true, None},         {{4, 0}, 0, true, None},
  };
  Random random(1);
  for (const auto& [spot, direction, same_hands, stroke] : kCases) {
    // Compared as words, so that a failure can show the strokes by name.
    EXPECT_EQ(Word(PlayerStroke(spot, direction, same_hands, random)), Word(stroke))
        << spot.length << ", " << spot.line;
  }
}

TEST(PlayerStrokeTest, AWideHalfVolleyIsCutLateOrSquare) {
  Random random(1);
  std::set<ShotName> played;
  // One spot may give either of two strokes. Twenty draws gathered in a set show that both turn up
  // and nothing else does.
  for (int i = 0; i < 20; ++i) played.insert(PlayerStroke({2, -1.1f}, 1, true, random));
  EXPECT_EQ(played, (std::set{LateCut, SquareCut}));
}

TEST(ComputerStrokeTest, ThePracticeBatsmanLetsMoreGo) {
  using enum BallSwingingKinds;
  const struct {
    JudgedDelivery delivery;
    ShotName in_a_match, in_practice;
  } kCases[] = {
      {{{7.2f, 0}, Straight, 0}, Leave, Leave},      {{{-3.6f, -1}, Straight, 0}, Leave, Leave},
      {{{6, 0}, OutSwing, 0}, LegGlance, LegGlance}, {{{5, 0.3f}, Straight, 0}, LegGlance, Leave},
      {{{3, -0.3f}, InSwing, 0}, Pul, Leave},        {{{3, -0.7f}, Straight, 0}, OffDriveCover, OffDriveCover},
      {{{-1, 0.5f}, InSwing, 0}, HookShot, Duck},    {{{-1.3f, -0.5f}, InSwing, 0}, UpperCut, Duck},
      {{{-2, -1}, OutSwing, 2}, Duck, Duck},
  };
  Random random(1);
  for (const auto& [delivery, in_a_match, in_practice] : kCases) {
    SCOPED_TRACE(testing::Message() << delivery.spot.length << ", " << delivery.spot.line);
    EXPECT_EQ(Word(MatchStroke(delivery, random)), Word(in_a_match));
    EXPECT_EQ(Word(PracticeStroke(delivery, random)), Word(in_practice));
  }
  // The same 0.75 reads as opposite swings, so the flag alone decides here.
  EXPECT_EQ(ReadSwing(0.75f, true), InSwing);
  EXPECT_EQ(ReadSwing(0.75f, false), OutSwing);
}

TEST(TimingTest, TheTableHasItsGapAndIsKinderInAMatch) {
  // 1.99 and 11.01 lie outside the table, while 5 and 5.99 fall in the gap inside it. The lookups
  // below are dereferenced unchecked, so their distances must lie in a band.
  for (const float distance : {1.99f, 5.0f, 5.99f, 11.01f}) EXPECT_FALSE(TimingBandAt(distance)) << distance;
  EXPECT_EQ(TimingBandAt(10)->grade, TimingGrade::TooEarly);
  EXPECT_EQ(TimingBandAt(10)->match_grade, TimingGrade::Perfect);
  EXPECT_EQ(TimingBandAt(8)->match_grade, TimingGrade::MediumEarly);
  EXPECT_EQ(TimingBandAt(7)->marker_y, 0);
  EXPECT_EQ(TimingBandAt(3)->match_grade, TimingGrade::TooLate);
}

TEST(WideTest, IsJudgedOnlyAtTheStumpsAndDownLegOnlyBeyondTheBat) {
  // The last two cases each change one thing. A leg-side wide is given with a first value of -1.1
  // but not with -0.9, and the off-side wide of the first case lapses when the third value goes
  // from 0.5 to 1.
  EXPECT_EQ(JudgeWide({0, -1.6f, 0.5f}), WideSide::OffStump);
  EXPECT_EQ(JudgeWide({-1.1f, 0.4f, 0.5f}), WideSide::LegStump);
  EXPECT_FALSE(JudgeWide({-0.9f, 1, 0.5f}));
  EXPECT_FALSE(JudgeWide({0, -1.6f, 1}));
}

}  // namespace
}  // namespace wickora

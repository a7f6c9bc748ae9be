#include "presentation/commentary.h"

#include "bowling/match_bowler.h"

namespace wickora {
namespace {

constexpr std::string_view kBeforeMatch = "BeforeMatchStart", kBowlers = "Bowlers", kGeneral = "GeneralBatsman",
                           kOverReview = "OverReview", kAfterMatch = "AfterMatch";

// A wide that is gathered within this distance never offered a run.
constexpr float kWideGatheredAtOnce = 15;

std::string_view CaptionOf(OutCommentaryKind kind) {
  switch (kind) {
    case OutCommentaryKind::Bowled:
      return "Bowled";
    case OutCommentaryKind::KeeperCatch:
      return "Keeper Catch";
    case OutCommentaryKind::RunOut:
      return "Run Out";
    default:
      return "Catch";
  }
}

}  // namespace

void CommentryForHTC::MarkThisBall(std::string_view text, StripColour colour) {
  if (bowler) ManageExtraBall(bowler->ballIndex_, text, colour);
}

void CommentryForHTC::resetballValue() {
  if (bowler) bowler->ballIndex_ = 0;
  ExtraBalls.slots = {};
}

void CommentryForHTC::Interrupt(std::string_view bank, int number) {
  audioQueue.clear();
  Say(bank, number);
}

void CommentryForHTC::BatsmanareOutBeforeMatch() { SayEach(kBeforeMatch, {0, 1, 5}); }
void CommentryForHTC::BowlingTeamAreOutBeforeMatch() { SayEach(kBeforeMatch, {2, 3, 4}); }
void CommentryForHTC::NewbatsmanComes() { Say(kGeneral, 0); }
void CommentryForHTC::HereComesTheBowler() { SayEach(kBowlers, {2, 0}); }
void CommentryForHTC::BowlerOnTheRunningMark() { Say(kBowlers, 0); }
void CommentryForHTC::LetsSeeWhatBowlerTriesNow() { Say(kBowlers, 4); }
void CommentryForHTC::FirstBalll() { Say(kBowlers, 1); }
void CommentryForHTC::LastBalll() { Say(kBowlers, 3); }
void CommentryForHTC::PrevBallReview(PressureOn who) { Say(kBowlers, who == PressureOn::Bowler ? 6 : 5); }

void CommentryForHTC::PlayNewCommentryClip(ShotLabel label, Prediction prediction) {
  audioQueue.clear();
  switch (label) {
    case ShotLabel::DefensiveShot:
      return SayOneOf(kShots, {0, 1, 19});
    case ShotLabel::PlayedinTheAir:
      return SayInTheAir({2, 3, 5}, prediction);
    case ShotLabel::WellShot:
      return SayWellTimed();
  }
}

void CommentryForHTC::NameTheShot(ShotName shot) {
  switch (shot) {
    case ShotName::StraightDrive:
      return SayOneOf(kShots, {12, 13});
    case ShotName::Pul:
      return Say(kShots, 14);
    case ShotName::HookShot:
      return Say(kShots, 15);
    case ShotName::SquareCut:
    case ShotName::OffDriveCover:
      return Say(kShots, 16);
    case ShotName::LateCut:
      return Say(kShots, 17);
    default:
      return;
  }
}

void CommentryForHTC::LandedNoMansLand() { Say(kShots, 11); }

void CommentryForHTC::BallHitsTheBody() {
  MarkThisBall("0");
  SayOneOf(kShots, {20, 24});
  SayOneOf(kShots, {21, 22, 23});
  SayOneOf(kShots, {25, 26});
}

void CommentryForHTC::PlayedButtMissesIt(bool another_dot_ball) {
  MarkThisBall("0");
  audioQueue.clear();
  SayOneOf(kGeneral, {13, 14});
  SayDotBall(another_dot_ball);
  SayOneOf(kGeneral, {18, 19, 20, 21, 22, 23});
}

void CommentryForHTC::LeaveTheBall(bool another_dot_ball) {
  if (another_dot_ball) MarkThisBall("0");
  audioQueue.clear();
  SayOneOf(kGeneral, {24, 25});
  SayDotBall(another_dot_ball);
  SayOneOf(kGeneral, {18, 21});
}

void CommentryForHTC::SayDotBall(bool another) {
  if (!another) return Say(kGeneral, 17);
  if (EvenOdds()) Say(kGeneral, 15);
}

void CommentryForHTC::PlayedTooEarlyAndLate(TimingGrade grade) {
  MarkThisBall("0");
  Interrupt(kGeneral, grade == TimingGrade::TooEarly ? 33 : 34);
}

void CommentryForHTC::WideBall(WideSide side) {
  MarkThisBall("Wide", StripColour::Blue);
  audioQueue.clear();
  SayOneOf(kGeneral, {26, 28});
  Say(kGeneral, side == WideSide::LegStump ? 29 : 30);
}

void CommentryForHTC::BallFieldedByFielder() {
  Interrupt(kShots, 18);
  Say(kShots, 9);
}

void CommentryForHTC::UppishBallFieldedByFielder() {
  Interrupt(kShots, 8);
  Say(kShots, 9);
}

void CommentryForHTC::BatsmanGoesForRun() { Interrupt(kGeneral, 3); }
void CommentryForHTC::BatsmanGoesBack() { Interrupt(kGeneral, 4); }
void CommentryForHTC::BatsmanDive() { Interrupt(kGeneral, 5); }

void CommentryForHTC::RunTaken(RunCommentaryKind runs, float distance) {
  switch (runs) {
    case RunCommentaryKind::Single:
    case RunCommentaryKind::Double:
      audioQueue.clear();
      SayOneOrTwo(runs, distance);
      return Say(kGeneral, 6);
    case RunCommentaryKind::Triple:
      return Interrupt(kOut, 24);
    case RunCommentaryKind::DotBall:
      EvenOdds() ? Say(kGeneral, 10) : Interrupt(kGeneral, 12);
      return PraiseTheFielding();
  }
}

void CommentryForHTC::WideBallAfterCommentary(RunCommentaryKind runs, float distance) {
  switch (runs) {
    case RunCommentaryKind::Single:
      MarkThisBall("1Wide", StripColour::Blue);
      if (IsNear(distance)) audioQueue.clear();
      SayOneOrTwo(runs, distance);
      break;
    case RunCommentaryKind::Double:
      audioQueue.clear();
      SayOneOrTwo(runs, distance);
      break;
    case RunCommentaryKind::Triple:
      Say(kGeneral, 9);
      Say(kOut, 24);
      break;
    case RunCommentaryKind::DotBall:
      audioQueue.clear();
      distance <= kWideGatheredAtOnce ? Say(kGeneral, 22) : SayOneOf(kGeneral, {10, 12});
      break;
  }
  SayOneOf(kOut, {31, 32});
}

void CommentryForHTC::SayOneOrTwo(RunCommentaryKind runs, float distance) {
  const bool single = runs == RunCommentaryKind::Single;
  if (IsNear(distance)) {
    Say(kGeneral, single ? 2 : 7);
    Say(kOut, 24);
  } else {
    Say(kGeneral, single ? 1 : 8);
    PraiseTheFielding();
  }
}

void CommentryForHTC::ByesRun() {
  MarkThisBall("1Wide", StripColour::Blue);
  Say(kGeneral, 35);
}

void CommentryForHTC::PlayAudioForBoundary(UmpireDecision boundary) {
  const bool four = boundary == UmpireDecision::Four;
  MarkThisBall(four ? "4" : "6", StripColour::Blue);
  audioQueue.clear();
  if (four) return SayFour();
  Say(kShots, InTheAirPrediction_ == Prediction::CouldSix ? 32 : 33);
  SayOneOf(kBoundary, {12, 13, 14, 15, 16});
  SayOneOf(kBoundary, {17, 18, 19, 20});
}

void CommentryForHTC::FourOnWideBall() {
  MarkThisBall("4Wide", StripColour::Blue);
  audioQueue.clear();
  SayFourWides();
}

void CommentryForHTC::OutCommentryPlay(OutCommentaryKind kind, bool another_wicket) {
  MarkThisBall("w", StripColour::Red);
  if (bowler) outText_ = CaptionOf(kind);
  audioQueue.clear();
  if (kind == OutCommentaryKind::RunOut) {
    SayOneOf(kOut, {19, 20, 21});
    Say(kOut, 16);
    PraiseTheFielding();
  } else {
    SayDismissal(kind, Line(kShots, 32));
  }
  if (another_wicket) SayAnotherWicket();
}

void CommentryForHTC::OverReview(int better_team, int other_team) {
  const bool praise = EvenOdds();
  Say(kOverReview, praise ? 1 : 0);
  SayTeam(praise ? better_team : other_team);
}

void CommentryForHTC::FiftyAndHundered(Milestone milestone, int team) {
  using enum Milestone;
  Say(kBoundary, milestone == PlayerFifty || milestone == TeamFifty ? 22 : 23);
  if (milestone == TeamFifty || milestone == TeamHundered) SayTeam(team);
}

void CommentryForHTC::AllOutTeam(int team) {
  SayTeam(team);
  Say(kOut, 14);
}

void CommentryForHTC::InningsOver() { Say(kOut, 8); }

void CommentryForHTC::HasWonTheMatch(int winner, int loser) {
  audioQueue.clear();
  SayTeam(winner);
  SayEach(kAfterMatch, {0, 1});
  SayTeam(winner);
  Say(kAfterMatch, 2);
  SayTeam(loser);
}

}  // namespace wickora

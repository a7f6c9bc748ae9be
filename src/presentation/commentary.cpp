/*
 * Turns the events of a match into queued lines of commentary and, for many balls, a mark on the
 * over's strip. A caller reports an event, the method picks line numbers from a bank, and their
 * paths go to the back of audioQueue, from which the base class speaks them one at a time. Many
 * methods empty the queue before they add to it, so the order of calls decides what is heard.
 * Marks go to the slot named by the bowler's ballIndex_, and InTheAirPrediction_ carries the
 * forecast for a ball in the air to the boundary and wicket remarks.
 */
#include "presentation/commentary.h"

#include "bowling/match_bowler.h"

namespace wickora {
namespace {

// A bank's name is one part of the path of its lines: Say(BowlersClips_, 2) queues
// "Commentary/Match/Bowlers/2". With another spelling the same numbers would lead to other paths.
constexpr std::string_view BeforeMatchStartClips_ = "BeforeMatchStart", BowlersClips_ = "Bowlers",
                           GeneralBatsmanClips_ = "GeneralBatsman", OverReviewClips_ = "OverReview",
                           AfterMatchClips_ = "AfterMatch";

// A wide that is gathered within this distance never offered a run.
constexpr float kWideGatheredAtOnce = 15;

// FielderCatch and BowlerCatch share the default caption. A new kind of dismissal would read
// "Catch" too until it gets a case of its own.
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

// Leaves ballIndex_ as it is, so a second mark for the same ball goes to the same slot: "Wide"
// from WideBall can be followed there by "1Wide" when a run is taken.
void CommentryForHTC::MarkThisBall(std::string_view text, StripColour colour) {
  if (bowler) ManageExtraBall(bowler->ballIndex_, text, colour);
}

void CommentryForHTC::resetballValue() {
  if (bowler) bowler->ballIndex_ = 0;
  ExtraBalls.slots = {};
}

// Only for the first line of a remark, since a second Interrupt would drop the first before it was
// spoken. BallFieldedByFielder therefore interrupts with 18 and adds 9 with Say.
void CommentryForHTC::Interrupt(std::string_view bank, int number) {
  audioQueue.clear();
  Say(bank, number);
}

void CommentryForHTC::BatsmanareOutBeforeMatch() { SayEach(BeforeMatchStartClips_, {0, 1, 5}); }
void CommentryForHTC::BowlingTeamAreOutBeforeMatch() { SayEach(BeforeMatchStartClips_, {2, 3, 4}); }
void CommentryForHTC::NewbatsmanComes() { Say(GeneralBatsmanClips_, 0); }
void CommentryForHTC::HereComesTheBowler() { SayEach(BowlersClips_, {2, 0}); }
void CommentryForHTC::BowlerOnTheRunningMark() { Say(BowlersClips_, 0); }
void CommentryForHTC::LetsSeeWhatBowlerTriesNow() { Say(BowlersClips_, 4); }
void CommentryForHTC::FirstBalll() { Say(BowlersClips_, 1); }
void CommentryForHTC::LastBalll() { Say(BowlersClips_, 3); }
void CommentryForHTC::PrevBallReview(PressureOn who) {
  who == PressureOn::Bowler ? PressureOntheBowler() : PressureOntheBatsman();
}
void CommentryForHTC::PressureOntheBowler() { Say(BowlersClips_, 6); }
void CommentryForHTC::PressureOntheBatsman() { Say(BowlersClips_, 5); }

// Clears first, so it has to come before NameTheShot and any other remark on the same stroke, or
// it would drop them. The prediction only chooses the words and is not stored:
// PlayAudioForBoundary and SayDismissal read InTheAirPrediction_ instead.
void CommentryForHTC::PlayNewCommentryClip(ShotLabel label, Prediction prediction) {
  audioQueue.clear();
  switch (label) {
    case ShotLabel::DefensiveShot:
      return SayOneOf(BatsmanShotClips_, {0, 1, 19});
    case ShotLabel::PlayedinTheAir:
      return SayInTheAir({2, 3, 5}, prediction);
    case ShotLabel::WellShot:
      return SayWellTimed();
  }
}

void CommentryForHTC::NameTheShot(ShotName shot) {
  switch (shot) {
    case ShotName::StraightDrive:
      return StraightDrive();
    case ShotName::Pul:
      return PullShot();
    case ShotName::HookShot:
      return HookShot();
    case ShotName::SquareCut:
    case ShotName::OffDriveCover:
      return PlayedOnOffSide();
    case ShotName::LateCut:
      return CutNicely();
    default:
      return;
  }
}

void CommentryForHTC::StraightDrive() { SayOneOf(BatsmanShotClips_, {12, 13}); }
void CommentryForHTC::PullShot() { Say(BatsmanShotClips_, 14); }
void CommentryForHTC::HookShot() { Say(BatsmanShotClips_, 15); }
void CommentryForHTC::PlayedOnOffSide() { Say(BatsmanShotClips_, 16); }
void CommentryForHTC::CutNicely() { Say(BatsmanShotClips_, 17); }
void CommentryForHTC::LandedNoMansLand() { Say(BatsmanShotClips_, 11); }

// Draws one line from each list, for example 24, 22 and 25, and lets them wait behind whatever is
// already queued.
void CommentryForHTC::BallHitsTheBody() {
  MarkThisBall("0");
  SayOneOf(BatsmanShotClips_, {20, 24});
  SayOneOf(BatsmanShotClips_, {21, 22, 23});
  SayOneOf(BatsmanShotClips_, {25, 26});
}

void CommentryForHTC::PlayedButtMissesIt(bool another_dot_ball) {
  MarkThisBall("0");
  audioQueue.clear();
  SayOneOf(GeneralBatsmanClips_, {13, 14});
  SayDotBall(another_dot_ball);
  DwellOnDotBall();
}

void CommentryForHTC::AfterDotBallComments() {
  MarkThisBall("0");
  audioQueue.clear();
  DwellOnDotBall();
}

void CommentryForHTC::DwellOnDotBall() { SayOneOf(GeneralBatsmanClips_, {18, 19, 20, 21, 22, 23}); }

void CommentryForHTC::LeaveTheBall(bool another_dot_ball) {
  audioQueue.clear();
  SayOneOf(GeneralBatsmanClips_, {24, 25});
  SayDotBall(another_dot_ball);
  SayOneOf(GeneralBatsmanClips_, {18, 21});
}

void CommentryForHTC::SayDotBall(bool another) { another ? AnotherDotBall() : Say(GeneralBatsmanClips_, 17); }

// The mark is made on every call but the line only when EvenOdds() allows it, so a caller can't
// count on something being queued.
void CommentryForHTC::AnotherDotBall() {
  MarkThisBall("0");
  if (EvenOdds()) Say(GeneralBatsmanClips_, 15);
}

void CommentryForHTC::PlayedTooEarlyAndLate(TimingGrade grade) {
  MarkThisBall("0");
  Interrupt(GeneralBatsmanClips_, grade == TimingGrade::TooEarly ? 33 : 34);
}

void CommentryForHTC::WideBall(WideSide side) {
  MarkThisBall("Wide", StripColour::Blue);
  audioQueue.clear();
  SayOneOf(GeneralBatsmanClips_, {26, 28});
  Say(GeneralBatsmanClips_, side == WideSide::LegStump ? 29 : 30);
}

void CommentryForHTC::BallFieldedByFielder() {
  Interrupt(BatsmanShotClips_, 18);
  Say(BatsmanShotClips_, 9);
}

void CommentryForHTC::UppishBallFieldedByFielder() {
  Interrupt(BatsmanShotClips_, 8);
  Say(BatsmanShotClips_, 9);
}

void CommentryForHTC::FielderThrowsBack() { Interrupt(BatsmanShotClips_, 9); }
void CommentryForHTC::BatsmanGoesForRun() { Interrupt(GeneralBatsmanClips_, 3); }
void CommentryForHTC::BatsmanGoesBack() { Interrupt(GeneralBatsmanClips_, 4); }
void CommentryForHTC::BatsmanDive() { Interrupt(GeneralBatsmanClips_, 5); }

void CommentryForHTC::RunTaken(RunCommentaryKind runs, float distance) {
  switch (runs) {
    case RunCommentaryKind::Single:
    case RunCommentaryKind::Double:
      audioQueue.clear();
      SayOneOrTwo(runs, distance);
      return Say(GeneralBatsmanClips_, 6);
    case RunCommentaryKind::Triple:
      return Interrupt(OutClips_, 24);
    case RunCommentaryKind::DotBall:
      // The two outcomes treat the queue differently: 10 waits behind the lines already there,
      // while 12 drops them. Praise of the fielding follows either way.
      EvenOdds() ? Say(GeneralBatsmanClips_, 10) : Interrupt(GeneralBatsmanClips_, 12);
      return PraiseTheFielding();
  }
}

// The cases break instead of returning because SayCloseCall has to follow each of them. Waiting
// lines are dropped for a near single, a double and a ball without a run; a far single and a
// triple queue up behind them.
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
      Say(GeneralBatsmanClips_, 9);
      Say(OutClips_, 24);
      break;
    case RunCommentaryKind::DotBall:
      audioQueue.clear();
      // The limit is inclusive: at 15 this says 22, at 16 it draws 10 or 12. It is separate from
      // the 20 of IsNear, which applies when runs are taken.
      distance <= kWideGatheredAtOnce ? Say(GeneralBatsmanClips_, 22) : SayOneOf(GeneralBatsmanClips_, {10, 12});
      break;
  }
  SayCloseCall();
}

void CommentryForHTC::ThaWasACloseCall() {
  audioQueue.clear();
  SayCloseCall();
}

// Only adds lines; clearing is left to the callers, which differ in when they do it. A double at
// 20 is near and gives 7 and Out 24, while at 21 it gives 8 and then Out 22 or 23.
void CommentryForHTC::SayOneOrTwo(RunCommentaryKind runs, float distance) {
  const bool single = runs == RunCommentaryKind::Single;
  if (IsNear(distance)) {
    Say(GeneralBatsmanClips_, single ? 2 : 7);
    Say(OutClips_, 24);
  } else {
    Say(GeneralBatsmanClips_, single ? 1 : 8);
    PraiseTheFielding();
  }
}

void CommentryForHTC::ByesRun() {
  MarkThisBall("1Wide", StripColour::Blue);
  Say(GeneralBatsmanClips_, 35);
}

void CommentryForHTC::PlayAudioForBoundary(UmpireDecision boundary) {
  const bool four = boundary == UmpireDecision::Four;
  MarkThisBall(four ? "4" : "6", StripColour::Blue);
  audioQueue.clear();
  if (four) return SayFour();
  // None and CouldOut both lead to 33. Reset() has to run between balls, or a forecast left from
  // an earlier ball would choose this line.
  Say(BatsmanShotClips_, InTheAirPrediction_ == Prediction::CouldSix ? 32 : 33);
  SayOneOf(BoundaryClips_, {12, 13, 14, 15, 16});
  SayOneOf(BoundaryClips_, {17, 18, 19, 20});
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
    SayOneOf(OutClips_, {19, 20, 21});
    Say(OutClips_, 16);
    PraiseTheFielding();
  } else {
    SayDismissal(kind, Line(BatsmanShotClips_, 32));
  }
  if (another_wicket) SayAnotherWicket();
}

void CommentryForHTC::OverReview(int better_team, int other_team) {
  // Drawn once and kept, so that line and team agree: 1 goes with the better team, 0 with the
  // other. A second draw could pair them wrongly.
  const bool praise = EvenOdds();
  Say(OverReviewClips_, praise ? 1 : 0);
  SayTeam(praise ? better_team : other_team);
}

// `team` matters only for the team milestones; for a player's fifty or hundred no name follows.
void CommentryForHTC::FiftyAndHundered(Milestone milestone, int team) {
  using enum Milestone;
  Say(BoundaryClips_, milestone == PlayerFifty || milestone == TeamFifty ? 22 : 23);
  if (milestone == TeamFifty || milestone == TeamHundered) SayTeam(team);
}

void CommentryForHTC::AllOutTeam(int team) {
  SayTeam(team);
  Say(OutClips_, 14);
}

void CommentryForHTC::InningsOver() { Say(OutClips_, 8); }

// Queues six lines: winner, 0, 1, winner, 2, loser. Clearing comes first, so lines of AllOutTeam
// or InningsOver that are still waiting go unheard.
void CommentryForHTC::HasWonTheMatch(int winner, int loser) {
  audioQueue.clear();
  SayTeam(winner);
  SayEach(AfterMatchClips_, {0, 1});
  SayTeam(winner);
  Say(AfterMatchClips_, 2);
  SayTeam(loser);
}

}  // namespace wickora

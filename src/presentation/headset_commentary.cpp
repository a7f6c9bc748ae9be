/*
 * Words the commentary of another edition on top of the shared remarks and queue of Commentator.
 * Its methods mostly append, so remarks on one ball are heard in the order of the calls; only
 * FallSilent and WideBall drop what is waiting. PlayedintoTheGap and GameEnd also arrange the
 * order of their lines themselves.
 */
#include "presentation/headset_commentary.h"

#include <utility>

#include "platform/random.h"

namespace wickora {
namespace {

constexpr std::string_view kStart = "Start", kBowler = "Bowler", kGeneralBatsman = "GeneralBatsman",
                           kDotBall = "DotBall", kOverSummary = "OverReview", kEnd = "End";

constexpr float kFullSwing = 1, kNoSwing = 0.1f;
constexpr float kHighRunRate = 15;

}  // namespace

// Emptying the queue alone would let the current line finish, so the source is stopped as well.
void CommentryForHTC_::FallSilent() {
  AudioSource_->Stop();
  audioQueue.clear();
}

void CommentryForHTC_::StartCommentary() {
  // A whole row is drawn, not single numbers, so each of the four lines is heard exactly once, for
  // example as 2, 0, 3, 1.
  constexpr int kOrders[][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 0, 3, 1}};
  for (int number : random().Pick(kOrders)) Say(kStart, number);
}

void CommentryForHTC_::BowlerStartFromRunningMark() { SayOneOf(kBowler, {0, 1}); }
void CommentryForHTC_::BowlerStartFisrForBall() { Say(kBowler, 2); }
void CommentryForHTC_::BowlerStartForBall() { Say(kBowler, 3); }
void CommentryForHTC_::LastBall() { Say(kBowler, 4); }
// The numbers for bowler and batsman are the reverse of those in CommentryForHTC. Only the shot,
// boundary and out banks are shared, so numbers from this bank can't be carried across.
void CommentryForHTC_::PressureOntheBowler() { Say(kBowler, 5); }
void CommentryForHTC_::PressureOntheBatsman() { Say(kBowler, 6); }

void CommentryForHTC_::PrevBallReview(PressureOn who) {
  who == PressureOn::Bowler ? PressureOntheBowler() : PressureOntheBatsman();
}

void CommentryForHTC_::PlayNewCommentryClip(ShotLabel label, Prediction prediction) {
  switch (label) {
    case ShotLabel::DefensiveShot:
      return SayOneOf(BatsmanShotClips_, {0, 1, 14});
    case ShotLabel::PlayedinTheAir:
      return SayInTheAir({2, 3, 4}, prediction);
    case ShotLabel::WellShot:
      return SayWellTimed();
  }
}

void CommentryForHTC_::PlayedintoTheGap() {
  SayOneOf(BatsmanShotClips_, {8, 9});
  // Moves the new remark up to second place. After a well-timed shot the queue may hold A and B;
  // adding G makes A, B, G, and the swap gives A, G, B. With two lines or fewer it stays last.
  if (audioQueue.size() > 2) std::swap(audioQueue[1], audioQueue.back());
}

void CommentryForHTC_::LandedNoMansLand() { Say(BatsmanShotClips_, 15); }

// Builds the remark in order: 13, a line for the swing, one for the dot ball and a closing one. A
// swing of 0.5 draws the second from 0, 2, 5 and 8.
void CommentryForHTC_::LeaveTheBall(bool another_dot_ball, float swing) {
  Say(kDotBall, 13);
  if (swing >= kFullSwing) {
    SayOneOf(kDotBall, {0, 1, 7, 8, 5});
  } else if (swing > kNoSwing) {
    SayOneOf(kDotBall, {0, 2, 5, 8});
  } else if (swing < kNoSwing) {
    SayOneOf(kDotBall, {0, 2, 3, 4});
  }
  another_dot_ball ? SayOneOf(kDotBall, {10, 11}) : Say(kDotBall, 9);
  SayOneOf(kDotBall, {14, 12, 6});
}

void CommentryForHTC_::WideBall(WideSide side) {
  audioQueue.clear();
  SayOneOf(kGeneralBatsman, {11, 12});
  SayEach(kGeneralBatsman, {side == WideSide::LegStump ? 13 : 14, 4});
  Say(kOverSummary, 2);
}

void CommentryForHTC_::RunTaken(RunCommentaryKind runs, float distance) {
  switch (runs) {
    case RunCommentaryKind::Single:
      return IsNear(distance) ? SayEach(kGeneralBatsman, {2, 0}) : SayEach(kGeneralBatsman, {1, 3});
    case RunCommentaryKind::Double:
      return IsNear(distance) ? SayEach(kGeneralBatsman, {5, 0}) : SayEach(kGeneralBatsman, {6, 3});
    case RunCommentaryKind::Triple:
      return SayEach(kGeneralBatsman, {7, 0});
    case RunCommentaryKind::DotBall:
      return EvenOdds() ? SayEach(kGeneralBatsman, {8, 3}) : SayEach(kGeneralBatsman, {9, 10, 3});
  }
}

void CommentryForHTC_::PlayAudioForBoundary(UmpireDecision boundary) {
  if (boundary == UmpireDecision::Four) return SayFour();
  Say(BatsmanShotClips_, InTheAirPrediction_ == Prediction::CouldSix ? 16 : 17);
  SayOneOf(BoundaryClips_, {12, 13, 14, 15, 9});
  SayOneOf(BoundaryClips_, {16, 17, 18, 19});
}

void CommentryForHTC_::OutCommentryPlay(OutCommentaryKind kind, bool another_wicket) {
  SayDismissal(kind, Line(OutClips_, 8));
  if (another_wicket) SayAnotherWicket();
}

void CommentryForHTC_::OverReview(bool batsman_on_top) {
  batsman_on_top ? SayEach(kOverSummary, {0, 1, 4}) : SayEach(kOverSummary, {0, 2, 3});
}

void CommentryForHTC_::FiftyAndHundered(Milestone milestone) {
  Say(kGeneralBatsman, milestone == Milestone::PlayerFifty ? 15 : 16);
}

void CommentryForHTC_::GameEnd(bool all_out, float run_rate) {
  all_out ? Say(OutClips_, 13) : Say(kEnd, 0);
  // Whoever had the better of it is spoken of first.
  std::string first = Line(kEnd, 1), last = Line(kOverSummary, 1);
  // Has to come before the insert, which copies both strings. At a run rate of 15 the queue gets
  // End 2, OverReview 1, End 3 and End 1; below 15 the second and last change places.
  if (run_rate >= kHighRunRate) std::swap(first, last);
  audioQueue.insert(audioQueue.end(), {Line(kEnd, 2), first, Line(kEnd, 3), last});
}

}  // namespace wickora

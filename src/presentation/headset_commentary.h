#pragma once

#include "presentation/commentator.h"

namespace wickora {

// The commentary of the headset edition's match. Only a wide drops what is waiting, so remarks pile up and are spoken
// in order. The numbers in its code are the lines of assets/commentary/headset.txt.
class CommentryForHTC_ final : public Commentator {
 public:
  explicit CommentryForHTC_(AudioSource& source) : Commentator(source, "Headset") {}

  // Breaks off, and drops what is waiting.
  void FallSilent();

  // Before the ball.
  void StartCommentary();
  void BowlerStartFromRunningMark();
  void BowlerStartFisrForBall();
  void BowlerStartForBall();
  void LastBall();
  void PrevBallReview(PressureOn who);
  void PressureOntheBowler();
  void PressureOntheBatsman();

  // The stroke.
  void PlayNewCommentryClip(ShotLabel label, Prediction prediction) override;
  // Jumps the queue, to be spoken after the next line.
  void PlayedintoTheGap() override;
  void LandedNoMansLand();
  // Any ball that the bat did not meet; `swing` is how hard it was swung.
  void LeaveTheBall(bool another_dot_ball, float swing);

  // The ball's result. Any boundary but Four is a six; a run-out has no lines of its own.
  void WideBall(WideSide side);
  void RunTaken(RunCommentaryKind runs, float distance);
  void PlayAudioForBoundary(UmpireDecision boundary);
  void FourOnWideBall() { SayFourWides(); }
  void OutCommentryPlay(OutCommentaryKind kind, bool another_wicket);

  // The state of the match.
  void OverReview(bool batsman_on_top);
  void FiftyAndHundered(Milestone milestone);
  void GameEnd(bool all_out, float run_rate);
};

}  // namespace wickora

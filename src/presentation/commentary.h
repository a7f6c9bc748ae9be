#pragma once

#include <string>
#include <string_view>

#include "presentation/commentator.h"
#include "presentation/over_ball_strip.h"

namespace wickora {

class MatchBowler;

// The commentary of the batting and bowling scenes, which also keeps this over's strip and the out caption. The
// numbers in its code are the lines of assets/commentary/match.txt.
class CommentryForHTC final : public Commentator {
 public:
  explicit CommentryForHTC(AudioSource& source) : Commentator(source, "Match") {}

  // His `ballIndex_` is the current slot. Without him there are no marks and no caption.
  Ref<MatchBowler> bowler;
  OverBallStrip ExtraBalls;
  // How the last batsman fell: "Bowled", "Catch", "Keeper Catch" or "Run Out".
  std::string outText_;

  void ManageExtraBall(int slot, std::string_view text, StripColour colour) { ExtraBalls.Mark(slot, text, colour); }
  void MarkThisBall(std::string_view text, StripColour colour = StripColour::Black);
  // A new over: empties the slots and makes the first the current one.
  void resetballValue();
  // A new ball.
  void Reset() { InTheAirPrediction_ = Prediction::None; }

  // Before the ball. These wait their turn.
  void BatsmanareOutBeforeMatch();
  void BowlingTeamAreOutBeforeMatch();
  void NewbatsmanComes();
  void HereComesTheBowler();
  void BowlerOnTheRunningMark();
  void LetsSeeWhatBowlerTriesNow();
  void FirstBalll();
  void LastBalll();
  void PrevBallReview(PressureOn who);
  void PressureOntheBowler();
  void PressureOntheBatsman();

  // The stroke. From here on, most remarks drop whatever was still waiting.
  void PlayNewCommentryClip(ShotLabel label, Prediction prediction) override;
  // Speaks of the strokes that have a line of their own, and of no others.
  void NameTheShot(ShotName shot);
  void StraightDrive();
  void PullShot();
  void HookShot();
  void PlayedOnOffSide();
  void CutNicely();
  void LandedNoMansLand();

  // Dot balls and wides.
  void BallHitsTheBody();
  void PlayedButtMissesIt(bool another_dot_ball);
  void LeaveTheBall(bool another_dot_ball);
  void AnotherDotBall();
  void AfterDotBallComments();
  void PlayedTooEarlyAndLate(TimingGrade grade);
  void WideBall(WideSide side);

  // Fielding and running; `distance` is how far away the ball was picked up.
  void BallFieldedByFielder();
  void UppishBallFieldedByFielder();
  void FielderThrowsBack();
  void BatsmanGoesForRun();
  void BatsmanGoesBack();
  void BatsmanDive();
  void RunTaken(RunCommentaryKind runs, float distance);
  void WideBallAfterCommentary(RunCommentaryKind runs, float distance);
  void ThaWasACloseCall();
  void ByesRun();

  // Boundaries and wickets. Any boundary but Four is a six.
  void PlayAudioForBoundary(UmpireDecision boundary);
  void FourOnWideBall();
  void OutCommentryPlay(OutCommentaryKind kind, bool another_wicket);

  // The state of the match; teams are given by index.
  void OverReview(int better_team, int other_team);
  void FiftyAndHundered(Milestone milestone, int team);
  void AllOutTeam(int team);
  void InningsOver();
  void HasWonTheMatch(int winner, int loser);

  void OnStart() override { resetballValue(); }

 private:
  void Interrupt(std::string_view bank, int number);
  void SayTeam(int team) { audioQueue.push_back(TeamNameLine(team)); }
  void SayDotBall(bool another);
  void DwellOnDotBall();
  void SayCloseCall() { SayOneOf(OutClips_, {31, 32}); }
  void SayOneOrTwo(RunCommentaryKind runs, float distance);
  void PraiseTheFielding() { SayOneOf(OutClips_, {22, 23}); }
};

}  // namespace wickora

#pragma once

#include "bowling/ball.h"
#include "core/words.h"
#include "match/innings_remarks.h"
#include "match/scorer.h"
#include "match/side.h"
#include "platform/scene/component.h"

namespace wickora {

class CommentryForHTC;
class DecisionSequence;
class MatchBowler;
class MatchPanels;
class MatchSounds;
class MatchViews;
class NewFieldManager;
class NonStrikerBatsman;
class OneCommonScript;
class PreMatchIntro;
class Striker;
class TeamSelectionMainMEnu;
class WicketKeeperScript;
struct InningsRules;
struct SavedMatch;
enum class MatchResult;

// What the actors tell one another about the ball in hand. Each new ball starts from a fresh one.
struct BallFacts {
  bool WicketHit_ = false;
  bool BatsmanCouldTakeTheRun_ = false;  // The bat has hit the ball.
  bool BallWasLeftSide_ = false;
  bool isPlayShot = false;  // A remote key has played its one stroke.
  bool PlayerCouldAdjustPoition_ = false;
  float BallPickedFromDistance_ = 0;
};

// Runs one innings, whichever side the player is on. Actors report what happened and never touch the score; a report
// that comes twice, or after the ball is dead, changes nothing.
class InningsManager : public Component, public BallJudge {
 public:
  struct Links {
    Link<TeamSelectionMainMEnu> teamSelec_;
    Link<MatchViews> views;
    Link<PreMatchIntro> intro;
    Link<MatchSounds> sounds;
    Link<DecisionSequence> decisions;
    Link<MatchPanels> panels;
    Link<CommentryForHTC> ComentryManager_;
    Link<MatchBowler> bowler_;
    Link<Striker> Batsman_;
    Link<NonStrikerBatsman> NonStrikerScript_;
    Link<OneCommonScript> commonScript_;
    Link<WicketKeeperScript> KeeperScript_;
    Link<NewFieldManager> FieldManager_;
    TextureRef my_flag;
    TextureRef opponents_flag;
  };
  Wiring<Links> links{this};

  // ---- What the actors report ----

  // The ball has left the bowler's hand.
  void BallBowled();
  // One extra, and the ball is bowled again. The caller gives the commentary.
  void WideCalled();
  // The batsmen have crossed and one run is complete.
  void RunCompleted();
  // The batsmen have stopped: their runs go on the board, with their mark and remark. The end of the ball does this
  // too, if nobody has.
  void ScoreCompletedRuns();
  void DiscountCompletedRuns() { scorer_.DiscountCompletedRuns(); }
  bool StumpsMayBreak() const override { return HeedsReports(); }
  void StumpsHit(BallScript& ball) override;
  void BoundaryReached(BallScript& ball, int runs) override;
  void BallWentLeft(bool left) override { ball_.BallWasLeftSide_ = left; }
  // A wicket: stops play, starts the celebrations and holds the ball until the batsman has walked off.
  void PlayerGotOut(DismissalKind kind);

  // ---- The end of a ball ----

  // True once per delivery, for the caller who may end it; false while a boundary or a wicket is being shown.
  bool ClaimEndOfBall();
  // Scores what is outstanding and closes the over, then readies the next ball or ends the innings. The bowler calls
  // it before he resets the other actors.
  void CloseBall();
  // Cuts to the umpire, who signals.
  void ShowUmpire(UmpireDecision decision);
  // The umpire has signalled a boundary: play goes on after the delay, once the commentators have finished.
  void OutReplay(float delay);

  // ---- What the actors ask ----

  const InningsFigures& figures() const { return scorer_.figures(); }
  const Delivery& delivery() const { return scorer_.delivery(); }
  BallFacts& ball() { return ball_; }
  const BallFacts& ball() const { return ball_; }
  BattingHand StrikerHand() const override { return BatsmanHand_; }
  CommentryForHTC& commentary() const { return *links->ComentryManager_; }
  // The second control scheme is in use.
  bool SecondControl() const;
  bool PlayViewShowing() const;
  // Nothing is under way and another ball is to come.
  bool AwaitsDelivery() const { return stage_ == Stage::Waiting; }
  // From the run-up until somebody has claimed the end of the ball.
  bool DeliveryUnderWay() const { return stage_ == Stage::InPlay; }
  // False while another device decides what happens, and the actors here only make the picture.
  virtual bool HeedsReports() const { return true; }
  // No more balls will be bowled in this innings.
  bool IsOver() const { return stage_ == Stage::Over; }
  // The pause, innings-break or result panel shows.
  bool PanelShowing() const;

  void ActiveDesiredScene(GameSceneIndex scene);
  void ActiveDesiredCamera(int index);
  void ResetMainCameraPosition();
  void SoundManagement(SoundCue cue);

  // ---- What the boards and panels ask ----

  const Side& my_side() const;
  const Side& their_side() const;
  const InningsRules& rules() const { return rules_; }
  const Side& batting_side() const { return batting_side_; }
  const Side& bowling_side() const { return bowling_side_; }
  const PlayerData& CurrentBowler() const { return bowling_side_.Player(figures().bowler); }
  int total_overs() const { return total_overs_; }
  // The runs needed to win; 0 in a first innings.
  int TargetScore() const { return TargetScore_; }
  bool IsChase() const { return TargetScore_ != 0; }
  // Brings the players' records, from which the scorecards are filled, up to date.
  void CopyFiguresToRecords() const;
  // Stores the match as it stood after the last completed ball, unless it has been decided.
  void GameSaver();
  // Leaves the target and the opening choices for the other side's innings.
  virtual void NextButtonOnModeCompleted();

  void OnStart() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;

 protected:
  explicit InningsManager(const InningsRules& rules) : rules_(rules) {}

  // Opens a delivery and introduces it; false, and nothing happens, unless one is awaited.
  bool BeginDelivery();
  void ChangeBowler(int id);
  void ScoreBoundary(int runs, bool off_the_bat);
  // Between two balls, takes figures that were kept elsewhere.
  void AdoptFigures(const InningsFigures& figures);
  // Pays the player's coins and counts the result for both teams.
  void StoreTheTeamsWinLooseStats(MatchResult result);

  // The play view shows and the next ball, or the first, may be bowled.
  virtual void ReadyForNextBall() = 0;
  // An over has been closed and the match has more overs, though the innings may have ended with this one.
  virtual void CheckBowlingChange() = 0;
  // Then, at the same over's end: where the scene stands still before the next over.
  virtual void PauseBetweenOvers() {}
  // The figures are those with which the next ball, if there is one, will start.
  virtual void OnBallClosed() {}
  virtual void DecideMatch();

 private:
  enum class Stage { Intro, Waiting, InPlay, Ending, Over };

  bool TakesReports() const { return DeliveryUnderWay() && HeedsReports(); }
  void SetUpSides();
  InningsFigures OpeningFigures() const;
  // Takes up the over where the saved match left it.
  void GameLoad(const SavedMatch& saved);
  void OpenPlay();
  // Gets ready for the next ball.
  void ResetExtraFunc();
  void StopPlayAndCelebrate();
  void DecideLeftHandedOrRightHanded();
  void ChangeTheOver(OverSummary over);
  // The watchdog: ends a ball that has hung.
  void OnRemoveLoopHole();
  void EndInnings();
  void ModeCompleteFunction();

  const InningsRules& rules_;
  Scorer scorer_;
  Side batting_side_;
  Side bowling_side_;
  int total_overs_ = 1;
  int TargetScore_ = 0;
  Stage stage_ = Stage::Intro;
  BallFacts ball_;
  InningsRemarks remarks_{*this};
  BattingHand BatsmanHand_ = BattingHand::Right;
  TaskId watchdog_{};
};

}  // namespace wickora

#pragma once

#include <array>

#include "bowling/ball.h"

namespace wickora {

class Batsman;
class CommentryManager;
class FielderManagerOld;
class OlderBowler;
class Text;
class UmpireScriptVROld;
class WicketKeeperScriptOld;

// What a game-pad match carries from its first innings into its second: `engine.Shared<OlderMatch>()`.
struct OlderMatch {
  int TargetScore_ = 0;  // 0 in a first innings.
};

// One innings of the game-pad match, whichever side the player is on. Nobody runs between the wickets, only the overs
// or the target end it, and a tie loses the chase.
class OlderInnings : public Component, public BallJudge {
 public:
  struct Board {
    Link<Text> TotalScore_;
    Link<Text> OversBowledText_;
    Link<Text> totalOversText_;
    Link<Object> TargetBar_;
    Link<Text> TargetText_;
    Link<Object> result_panel;
    Link<Text> YouWonText_;
  };
  struct Cast {
    Link<Batsman> batsman;
    Link<WicketKeeperScriptOld> keeper;
    Link<FielderManagerOld> fieldManager_;
    Link<UmpireScriptVROld> umpire;
    Link<CommentryManager> commentator;
    std::array<Link<Object>, 2> Cameras_;  // The player's own view, and the one from outside.
    Ref<Object> BodyParts_;                // Whoever would block his own view.
    Board board;
  };
  Wiring<Cast> cast{this};

  int CountScore_ = 0;
  int TotalWcketsFall_ = 0;
  int CountOvers_ = 0;
  int CountBalls_ = 0;
  bool WicketHit_ = false;

  // What the actors report. Once the ball has ended, only the next BallBowled changes anything.
  void BallBowled();
  void WideCalled();
  void CatchTaken();
  void StumpsHit(BallScript& ball) override;
  void BoundaryReached(BallScript& ball, int runs) override;

  // Ends the ball: the result, the change of innings or the next ball. Several actors may ask; the first request to
  // fall due acts, and the others are dropped.
  void ResetForNewBall();
  void EndBallAfter(float seconds);

  bool player_bats() const { return player_bats_; }
  bool ball_in_play() const { return ball_in_play_; }
  BattingHand StrikerHand() const override { return BattingHand::Right; }
  // Whoever bowled the present ball.
  virtual OlderBowler& bowler() const = 0;

  void OnStart() override;
  void OnFrame() override;

 protected:
  explicit OlderInnings(bool player_bats) : player_bats_(player_bats) {}

  // Readies the next ball.
  virtual void ResetExtraFunc() = 0;
  // Clears away the dead ball, and sends batsman, keeper and field to their places with nothing left pending.
  void ResetActors();
  void ShowCamera(int index);

 private:
  void CountBalls(int change);
  void ShowScore();
  void ShowResult(bool chaser_won);
  void Leave();

  const bool player_bats_;
  bool ball_in_play_ = false;
  bool wide_called_ = false;
};

}  // namespace wickora

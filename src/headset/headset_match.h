#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player_data.h"
#include "core/words.h"
#include "headset/ball_strip.h"

namespace wickora {

class BallThrowScript_;
class CommentryForHTC_;
class CopyPositionOfBall;
class DotBallView;
class FielderManager_;
class HTCBatsman;
class MatchSounds;
class OpponentTeamData;
class ScreenEffects;
class SetDataOnUI;
class StatsScript;
class TrailRenderer;
class UdpReceiverServer;
class UmpireScriptVR_;
class WicketKeeperScript_;

// Whether an over of that many runs and wickets was the batsman's or the bowler's; no answer if honours were even.
std::optional<bool> BatsmanWonOver(int runs, int wickets);

// The manager of the headset edition's one innings, on the object "GameManager". The client decides when a ball starts
// and ends and what it is worth; this holds the score, changes the bowlers, and shows the over's end and the result.
class GameManagerHTC final : public Component {
 public:
  static constexpr int kWickets = 10;
  static constexpr int kBallsInOver = 6;

  enum Panel { kMenuPanel, kPlayPanel, kCardPanel };

  struct Links {
    Link<BallThrowScript_> bowler_;
    Link<HTCBatsman> batsman_;
    Link<WicketKeeperScript_> KeeperScript_;
    Link<FielderManager_> FieldManager_;
    Link<UmpireScriptVR_> umpire_;
    Link<Object> markerDrag_;  // The pitching marker.
    std::vector<Ref<Object>> GapsCollider_;

    Link<CommentryForHTC_> commentary_;
    Link<MatchSounds> sounds;
    Link<SetDataOnUI> setDataUI_;
    Link<StatsScript> stats_;
    Link<BallStrip> strip;
    Link<ScreenEffects> screenEffect;
    Link<DotBallView> dot_ball_view;
    Link<TrailRenderer> ballTrailRenderer_;
    Link<CopyPositionOfBall> trail_follower;
    Link<Text> DebuggerTxt;

    Link<Object> CameraParent_;
    Link<Object> PlayerCamera_;  // The rig that carries the player's head and hand.
    Link<Object> BAT_;
    Link<Object> resetPoint;  // Where the player stands.

    // At most one of the three scenes shows.
    Link<Object> GameScene_;
    Link<Object> OverChangedScene;
    Link<Object> EndingScene_;
    std::array<Ref<Object>, 3> GamePlayPanels_;  // By Panel.
    Link<Object> play_game;                      // Asks for the OK that starts the game.

    Link<OpponentTeamData> opponentTeamData_;
    Ref<UdpReceiverServer> reciever_;  // Gone after a quick game has begun.
  };
  Wiring<Links> links{this};

  // From the stored settings.
  Difficulty difficulty_ = Difficulty::Easy;
  BattingHand BatsmanHand_ = BattingHand::Right;
  int TotalOvers_ = 0;

  // The score, as the client last told it.
  int CountScore_ = 0;
  int TotalWcketsFall_ = 0;
  int CountOvers_ = 0;
  int CountBalls_ = 0;    // Of this over.
  int bestScore_ = 0;     // The target.
  int ScorePlayer1_ = 0;  // Runs from boundaries.
  // Faced by the player: each delivery counts, and a wide is taken back.
  int BallPlayedPlayer1_ = 0;

  // The next delivery, as the client last told it.
  bool WrongOne_ = false;
  bool Flipper_ = false;
  float SpinBallThreshold_ = 0;

  // This ball.
  bool WicketHit_ = false;
  bool OutOnlyOnce_ = false;  // A dismissal has been handled.
  bool BallWasLeftSide_ = false;
  float BallPickedFromDistance_ = 0;
  Vec3 BallEndPos{0};            // Where it was first picked up; zero until then.
  Vec3 BallTouchedPosition_{0};  // Where the keeper gathered it; zero if he has not.
  PrevBallStatus PrevBallStatus_ = PrevBallStatus::None;

  std::shared_ptr<PlayerData_> CurrenBowlerData_;  // Null if the opponent has no bowlers.

  bool gameStarted_ = false;
  bool allOut = false;
  bool GameOver_ = false;

  // Whether the match has been set up, which happens when the loading screen goes.
  bool set_up() const { return set_up_; }
  bool overs_left() const { return CountOvers_ < TotalOvers_; }
  int wickets_in_hand() const { return kWickets - TotalWcketsFall_; }

  void StartGame();
  // Shows that one of the three panels and hides the others.
  void ShowPanel(Panel panel);

  // Readies the next ball after that many seconds; the run-up follows.
  void ReadyButton(float seconds) { Run(GetReady(seconds)); }
  // Ends the ball for everyone but the bowler, who has a reset of his own.
  void ResetFunc();
  void PlayerGotOut(DismissalKind kind);
  void ChargeBowler(int runs);
  // Enters what this ball produced in the strip, and moves on to the next entry.
  void MarkBall(BallStrip::Mark mark);
  void SoundManagement(SoundCue cue);

  // Reviews the over, once, if it is complete.
  void PlayOverCompleteCommentary();
  void OverChangedFunc();

  void AllOut();
  // Shows the result, once.
  void GameOverAfterSomeTime();
  // Ends the game and goes back to the menu.
  void LoadSceneAfterTime(float seconds) { Run(LeaveMatch(seconds)); }

  // Put the player back at the crease, facing the bowler: by moving his rig, or what the rig stands in.
  void ResetHeadSetView() { TakeGuard(*links->PlayerCamera_); }
  void AdjustRotationAndPosition() { TakeGuard(*links->CameraParent_); }

  // Above Easy, may make the next delivery a wrong one or a flipper without the client's word.
  void GetWrongOne();
  // Hides the pitching marker.
  void StartMarkerDrag();
  void ClearOpponentTeamData();

  void OnStart() override;
  void OnFrame() override;

 private:
  void TakeGuard(Object& rig) const;
  // Gives the ball to the opening bowler.
  void GetOpponentTeamBowlers();
  void ChangeBowlerAfterOver();
  void GiveBallTo(int list_position);
  void CheckBattingHand(int stored_hand);
  void MirrorFieldForLeftHander();
  void ChangeKeeperPosition();
  void HoldBat(int controller);

  Routine GetReady(float seconds);
  void IntroduceBall();
  void RunForBowling();
  void CallUmpireForStats();
  // Speaks the over's review.
  void OverChanged();
  // Shows the over's card, or after the last over the result.
  Routine ActiveScoreCard();
  void CancelViewTimers();
  void CheerEveryFifty();
  void AnnounceMilestones();
  std::string ResultText() const;
  void FinishGameEndAnimation();
  Routine LeaveMatch(float seconds);

  bool set_up_ = false;
  int PrevIndex_ = 0;  // The current bowler's place in the list.
  bool OverCompleteCmntry_ = false;
  int TotalScoreBeforeThisOver_ = 0;
  int TotalWicketsBeforeThisOver_ = 0;
  bool Fifty_ = false;  // The crowd has cheered this fifty.
  bool Player_50 = false;
  bool Player_100 = false;
};

}  // namespace wickora

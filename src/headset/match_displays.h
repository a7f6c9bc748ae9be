#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/words.h"
#include "platform/scene/scene.h"
#include "platform/ui/widget.h"

// What shows the headset match: the score bar, the signals, the statistics and the card at an over's end.
namespace wickora {

class GameManagerHTC;

// The score bar, the numbered cameras, and the presentation of boundaries, wickets and wides.
class SetDataOnUI final : public Component {
 public:
  enum View {
    kPlayView,
    kSignalView,
    kReplayView,
    kCrowdView,
    kWagonWheelView,
    kBallView,  // Follows the struck ball.
    kResultView,
    kOrbitView,
    kViewCount
  };
  enum Signal { kWideSignal, kWicketSignal, kSixSignal, kFourSignal };

  struct Links {
    Link<GameManagerHTC> manager_;
    Link<Text> BallSpeed_;
    Link<Text> HighScoreText_;
    Link<Text> BowlerName_;
    Link<Text> TotalScore_;
    Link<Text> TotalOversText;
    Link<Text> BowlerScoreText_;
    Link<Text> BowlerOversText_;
    Link<Object> SignalTextPoint;
    std::array<Template, 4> signals_;              // By Signal.
    std::array<Ref<Object>, kViewCount> Cameras_;  // By View.
  };
  Wiring<Links> links{this};

  void TurnOnDesiredCamera(int view);
  void ResetMainCamera() { TurnOnDesiredCamera(kPlayView); }
  void TurnOffCameras();

  // Cuts to the umpire for a few seconds.
  void SignalFunction(Signal signal);
  // No signal shown so far will cut back to the play.
  void CancelViewTimers();

  void WicketFall();
  // A four or a six.
  void BoundaryFunction(UmpireDecision boundary) { Run(PresentBoundary(boundary)); }

  void OnFrame() override;

 private:
  Routine PresentBoundary(UmpireDecision boundary);

  std::vector<TaskId> view_timers_;
};

// The statistics board, shown while the client has paused and with the result.
class StatsScript final : public Component {
 public:
  struct BowlerRow {
    Link<Widget> row;
    Link<Text> BowlerName_;
    Link<Text> Overs_;
    Link<Text> RunsConceded_;
    Link<Text> Wickets_;
    Link<Text> RR;
  };
  struct Links {
    Link<GameManagerHTC> manager_;
    Link<Text> ScoreText_;
    Link<Text> WicketsinHandText;
    Link<Text> BoundariesText;
    Link<Text> BelowMessageText_;
    std::vector<BowlerRow> opponentBowlersData_;
  };
  Wiring<Links> links{this};

  int CountFours_ = 0;
  int CountSixes_ = 0;
  int CountBalls_ = 0;  // Balls faced: the bowler adds each, and a wide takes one back.
  int ballIndex = 0;    // The strip entry that the current ball's event goes to.

  void GamePaused() { links->BelowMessageText_->text = "GAME PAUSED"; }

  void OnEnable() override;

 private:
  void FillBowlersTable();
};

// The card of the bowler who takes the next over.
class OverEndScoreCard final : public Component {
 public:
  struct Links {
    Link<GameManagerHTC> GameManager;
    Link<Text> txtTotalScore;
    Link<Text> txtBowlerName;
    Link<Text> txtWickets;
    Link<Text> txtRunsGiven;
    Link<Text> txtOversBowled;
  };
  Wiring<Links> links{this};

  void OnEnable() override;

 private:
  void DisplayData();
};

}  // namespace wickora

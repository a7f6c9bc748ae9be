#pragma once

#include <vector>

#include "match/innings_rules.h"
#include "platform/scene/component.h"

namespace wickora {

class Button;
class CopyValues;
class DecisionSequence;
class InningsManager;
class LoadingBarScript;
class MatchViews;
class PreMatchIntro;
class ScoreCardScript;
class SecondInningData;
class TeamSelectionMainMEnu;
class Text;

// The pause, innings-break and result panels, the ways out of the scene, and the remote's keys for them. What else
// shows on the screen follows from which panel is up.
class MatchPanels final : public Component {
 public:
  struct CardTab {
    Ref<Button> tab;
    Ref<ScoreCardScript> card;
  };
  // It also carries the innings break.
  struct PausePanel {
    Link<Object> PausePanel_;
    Link<Text> MainTextOnPausePanel_;
    Link<CopyValues> copy_;
    std::vector<CardTab> scorecards;
    Link<Button> ContinueBtnPausePanel_;
    Link<Button> RestartBtnOnPausePanel_;
    Link<Button> mainMenuBtn_;
  };
  struct ResultPanel {
    Link<Object> GameOverPanel;
    Link<Text> heading;
    Link<SecondInningData> card;
    Link<Object> WinningTrophy;
    Link<Text> CoinsText_;
  };
  struct Links {
    Link<InningsManager> manager;
    Link<TeamSelectionMainMEnu> teamSelec_;
    Link<MatchViews> views;
    Link<PreMatchIntro> intro;
    Link<DecisionSequence> decisions;
    Link<LoadingBarScript> loading_;

    Link<Object> scorebar_;
    Link<Object> pausebtn_;
    Link<Object> controls;
    PausePanel pause;
    ResultPanel result;
  };
  Wiring<Links> links{this};

  bool showing() const { return panel_ != Panel::None; }
  bool paused() const { return panel_ == Panel::Pause; }

  void PauseBtn();
  // Resumes play, or at the innings break goes on to the second innings.
  void ContinueBtn();
  // Plays this innings again from its first ball.
  void RestartBtn();
  void ExitBtn();
  void ShowScorecard(int index);

  void ShowInningsBreak();
  // A tie has no winner.
  void GameEndPanel_(MatchResult result, const Side* winner);

  void OnFrame() override;
  void OnLateFrame() override;

 private:
  enum class Panel { None, Pause, InningsBreak, Result, Leaving };

  void Pause2Func(Panel panel);
  void Leave(std::string_view scene_name);
  void FocusRestart(bool restart);
  void TvbtnConfiq();
  void ServePausePanelKeys();
  bool PlayIsOn() const;

  Panel panel_ = Panel::None;
  int scorecard_ = 0;
};

}  // namespace wickora

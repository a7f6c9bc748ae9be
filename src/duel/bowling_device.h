#pragma once

#include <deque>

#include "duel/duel_innings.h"

namespace wickora {

class Animator;
class PeerBatsman;
class Widget;

// The innings on the device that bowls. Its actors play each ball a moment after the batting device's, and only for
// the picture: runs, wickets and the end of the ball come from that device, at the times at which they happened there.
class BowlingDevice final : public DuelInnings {
 public:
  struct Stage {
    Link<PeerBatsman> batsman;
    Link<Animator> striker_stumps;
    Link<Widget> aiming_controls;
    Link<Widget> waiting_prompt;  // Shows while the other player reads the batting tutorial.
  };
  Wiring<Stage> stage{this};

  BowlingDevice() : DuelInnings(/*bats=*/false) {}

  // The ready control: asks for a ball at the marker.
  void ReadyBtnFunc();
  void ChooseBowler(int id);

  bool HeedsReports() const override { return relaying_; }
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  bool IsBelievable(const InningsFigures& figures) const;
  // Whether the event's moment has come.
  bool IsDue(const duel::Play& play);
  bool BelongsHere(const duel::Event& event) const;

  void Show(const duel::Guard& guard);
  void Show(duel::RunUp);
  void Show(duel::Hold hold);
  void Show(const duel::Stroke& stroke);
  void Show(const duel::Hit& hit);
  void Show(duel::Call call);
  void Show(duel::Wide);
  void Show(duel::RunCompleted) { RunCompleted(); }
  void Show(duel::RunsScored) { ScoreCompletedRuns(); }
  void Show(duel::Boundary boundary);
  void Show(duel::Dismissal dismissal);
  void Show(const duel::BallClosed& closed);
  void ShowRunOut();
  void CatchOutMP(DismissalKind kind);

  void ReadyForNextBall() override;
  void OnBallClosed() override { AdoptFigures(closing_figures_); }

  std::deque<duel::Play> script_;  // What has happened on the other device and is still to be shown here.
  InningsFigures closing_figures_;
  bool asked_for_ball_ = false;
  bool relaying_ = false;
};

}  // namespace wickora

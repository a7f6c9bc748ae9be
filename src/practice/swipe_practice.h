#pragma once

#include <optional>

#include "batting/batsman.h"

namespace wickora {

class BattingPracticeGameManager;
class Instructions;
class MovePlayerBeforeShot;
class TimingBar;
class TouchControls;

// The player's batsman in practice: one stroke for each ball, whose timing is put into words.
class SwipePractice final : public Batsman {
 public:
  struct Links {
    Link<BattingPracticeGameManager> manage_;
    Link<MovePlayerBeforeShot> MovePlayer_;
    Link<TouchControls> secndControl_;
    Link<Instructions> instructions;
    Link<TimingBar> timing_bar;
    // The floating grade, and where it appears.
    Template AccuracyText_;
    Link<Object> GenerateTextPoint_;
  };
  Wiring<Links> links{this};

  bool LoftPressed_ = false;
  void LoftBtnFunc() { LoftPressed_ = !LoftPressed_; }

  void AdFakeForceOverBall(int direction_index) override;
  void CallResetFunction() override;
  void OnFrame() override;

 private:
  struct ThisBall {
    bool DetectSwipeOnce_ = false;
    bool WicketHit_ = false;
    bool told_too_late = false;
    std::optional<Vec2> startPosition;
  };

  void ReadSwipe();
  void FinishSwipe(Vec2 swipe);
  // Reads the second scheme.
  void DetectDirrection();
  bool MayPlay() const { return !this_ball_.DetectSwipeOnce_ && !this_ball_.WicketHit_; }
  void PlayShot(ShotName stroke);
  void DetectAccuracyInShot();
  void ShowOutOfTime(bool early);

  ThisBall this_ball_;
  TimingGrade ShotAccuracy_ = TimingGrade::Perfect;
};

}  // namespace wickora

#pragma once

#include <optional>

#include "batting/batsman.h"

namespace wickora {

class BattingPracticeGameManager;
class BowlerPractice;
class Instructions;
class MovePlayerBeforeShot;
class TimingBar;
class TouchControls;

// The player's batsman in practice: one stroke for each ball, whose timing is put into words.
class SwipePractice final : public Batsman {
 public:
  struct Links {
    Link<BattingPracticeGameManager> manage_;
    Link<BowlerPractice> BPractice_;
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
  void LoftBtnFunc();

  void AdFakeForceOverBall(int direction_index) override;
  void CallResetFunction() override;
  void OnFrame() override;

 private:
  struct ThisBall {
    bool DetectSwipeOnce_ = false;
    bool WicketHit_ = false;
    bool OnlyOnce_ = false;  // He has been told that it went by.
    std::optional<Vec2> startPosition;
  };

  void ReadSwipe();
  void FinishSwipe(Vec2 swipe);
  // Reads the second scheme.
  void DetectDirrection();
  void PlaySector(float angle, bool lofted);
  void UnLoftedShots(float angle) { PlaySector(angle, false); }
  void LoftedShots(float angle) { PlaySector(angle, true); }
  void BallGenerator(int direction_index) { StrikeBall(direction_index, LoftPressed_); }
  bool MayPlay() const { return !this_ball_.DetectSwipeOnce_ && !this_ball_.WicketHit_; }
  void PlayShot(ShotName stroke);
  void DetectAccuracyInShot();
  void ShowOutOfTime(bool early);

  ThisBall this_ball_;
  TimingGrade ShotAccuracy_ = TimingGrade::Perfect;
};

}  // namespace wickora

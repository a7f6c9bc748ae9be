/*
 * Fills in the player's side of the shared bowler: each mark clears the swing and resets the
 * selector, and the run-up picks a camera move by kind.
 */
#include "bowling/player_bowler.h"

#include "bowling/match_selector.h"
#include "core/camera_numbers.h"
#include "core/settings_keys.h"
#include "match/innings_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr int kLastBallWithTutorial = 3;

}  // namespace

void AutomaticBowling::OnMarkTaken() {
  SwingSlider_ = kSwingNone;
  // Runs for spinners only; for pace, OnRunUp switches to another camera instead.
  stage->camAnim_->SetEnabled(IsSpin(BowlerKinds_));
  stage->camAnim_->Fire("Initial");
  stage->speedoMeter_->Reset();
}

void AutomaticBowling::OnRunUp() {
  if (IsPace(BowlerKinds_)) {
    manager().ActiveDesiredCamera(kRunUpCamera);
  } else {
    stage->camAnim_->Fire(IsLeftArm(BowlerKinds_) ? "Move2Left" : "Move2");
  }
}

void AutomaticBowling::OnRelease() {
  stage->speedoMeter_->ShowArrows(false);
  if (manager().figures().CountBalls_ == kLastBallWithTutorial) {
    // SpeedoMeterScriptForGamePlay::Reset reads this and hides the picture from the next ball on.
    engine().Shared<StoredSettings>().SetInt(keys::kBowlingDemo, 1);
  }
}

}  // namespace wickora

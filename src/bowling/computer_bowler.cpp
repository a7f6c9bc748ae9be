#include "bowling/computer_bowler.h"

#include "batting/striker.h"
#include "bowling/random_spot.h"
#include "bowling/release_tables.h"
#include "bowling/swing_and_turn.h"
#include "core/settings_keys.h"
#include "match/decision_sequence.h"
#include "match/innings_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "presentation/camera_rigs.h"

namespace wickora {
namespace {

constexpr float kTutorialDelay = 0.5f;  // Seconds after the release.
constexpr int kFirstBallWithoutTutorial = 4;

}  // namespace

void BallThrowScript::OnMarkTaken() {
  PlaceMainCamera();
  ReadyMarker();
  // The push-in opens the innings, and is not seen again.
  if (has_bowled_) stage->smothcamera_->smoothRotation = false;
}

void BallThrowScript::PlaceMainCamera() {
  stage->CameraAnim_->Reset();
  stage->CameraAnim_->SetEnabled(false);
  if (IsPace(BowlerKinds_)) stage->chase->SetEnabled(true);
  Object& camera = stage->chase->object();
  const float side = camera.local_position().x;
  const Vec3 place = IsPace(BowlerKinds_) ? kPaceCameraStart : kSpinCameraStart;
  camera.SetLocalPosition({IsLeftArm(BowlerKinds_) ? -side : side, place.y, place.z});
}

// With the second control scheme the player sees from the start where the ball will pitch.
void BallThrowScript::ReadyMarker() {
  MoveTargetSpotRandomly& marker = *stage->movingSpot_;
  if (aimed_by_player) {
    marker.object().SetPosition(kUp * ground::kMarkerHeight);
    marker.Lock();
  } else if (manager().SecondControl()) {
    marker.GetPointRandom();
    marker.Lock();
  } else {
    marker.Release();
  }
}

void BallThrowScript::OnRunUp() {
  stage->smothcamera_->time = 0;
  stage->CameraAnim_->SetEnabled(IsSpin(BowlerKinds_));
  if (IsSpin(BowlerKinds_)) stage->CameraAnim_->Fire(IsLeftArm(BowlerKinds_) ? "SpinPlayLeft" : "SpinPlay");
}

// He has no fast table.
void BallThrowScript::UseReleaseTable(Object& BallPos_, float& speed) {
  if (IsSpin(BowlerKinds_)) return SpinBallSpeedAdjustment(BowlerKinds_, spot(), BallPos_, speed);
  MediumBallSpeedAdjustment(BowlerKinds_, spot(), BallPos_, speed, random());
}

void BallThrowScript::ShowBattingCard() { manager().links->decisions->ShowBatsmanOutScene(); }

void BallThrowScript::LockMovingSpot() {
  stage->movingSpot_->Lock();
  MatchBowler::LockMovingSpot();
}

void BallThrowScript::OnRelease() {
  has_bowled_ = true;
  stage->chase->SetEnabled(false);
  links->BatsmanScript_->SetEnabled(true);
  if (TutorialImage && manager().figures().CountBalls_ == kFirstBallWithoutTutorial) {
    engine().Shared<StoredSettings>().SetInt(keys::kBattingDemo, 1);
  }
  After(kTutorialDelay, [this] { swipeDemo(); });
}

float BallThrowScript::Turn() { return aimed_by_player ? 0 : NaturalTurn(BowlerKinds_, random()); }

void BallThrowScript::swipeDemo() {
  if (!TutorialImage || engine().Shared<StoredSettings>().GetInt(keys::kBattingDemo) != 0) return;
  // A quick player has already played at the ball. Holding it now would only stop his stroke or his run, and a run
  // puts away the controls that would let it go again.
  if (links->BatsmanScript_->ShotName_ != ShotName::None) return;
  TutorialImage->SetActive(true);
  engine().SetTimeScale(0);
}

bool BallThrowScript::DismissTutorial() {
  if (!TutorialImage || !TutorialImage->showing()) return false;
  TutorialImage->SetActive(false);
  engine().SetTimeScale(1);
  return true;
}

}  // namespace wickora

#include "practice/manual_bowler.h"

#include "bowling/ball.h"
#include "core/settings_keys.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "practice/practice_menu.h"
#include "practice/practice_selector.h"

namespace wickora {
namespace {

constexpr float kResetAfterRelease = 5;  // Seconds after the release.
constexpr int kBallsForAPractice = 4;

// By the stored type, for the right arm and the left.
using enum BowlerTypes_;
constexpr BowlerTypes_ kStoredKinds[][2] = {{RightMedium, LeftMedium},
                                            {RightFast, LeftFast},
                                            {RightOffSpinner, LeftOffSpinner},
                                            {RightLegSpinner, LeftLegSpinner}};

}  // namespace

void BowlingManually::OnStart() {
  ReadStoredKind();
  links->SwingMeter_->SetActive(IsPace(BowlerKinds_));
  TakeMark();
  BowlerSelectionAI();
}

void BowlingManually::ReadStoredKind() {
  const StoredSettings& settings = engine().Shared<StoredSettings>();
  const std::string hand = settings.GetText(keys::kBowlingHand);
  const int type = settings.GetInt(keys::kBowlingType);
  if ((hand == "RH" || hand == "LH") && type >= 0 && type < std::ssize(kStoredKinds)) {
    BowlerKinds_ = kStoredKinds[type][hand == "LH"];
  }
}

// A left-arm pace bowler lets go as the match's does: his release point is not rolled over, which would turn the loop
// of the ball downward and pitch it yards short of the marker.
void BowlingManually::BowlerSelectionAI() {
  links->camAnim_->Play("Initial");
  links->SpeedoMeter_->ShowSwingingGuidelines();
}

void BowlingManually::ReadyButtonFunc(float swing) {
  SwingSlider_ = swing;
  links->camAnim_->Fire("Run");
  RunUp();
}

void BowlingManually::ThrowBall() {
  ReleaseTheBall();
  if (++Count_ >= kBallsForAPractice) RecordPracticeDone();
  After(kResetAfterRelease, [this] { NextBallReady(); });
}

void BowlingManually::OnPhysicsStep() {
  PracticeBowler::OnPhysicsStep();
  BallScript* ball = BallInPlay(scene());
  if (!ball || ball->Hitted_ || IsSpin(BowlerKinds_)) return;
  SwingBall(*ball, rig->Target_->position().z, SwingForce(SwingSlider_));
}

void BowlingManually::NextBallReady() {
  ClearPitch();
  BowlerSelectionAI();
  links->SpeedoMeter_->Reset();
}

void BowlingManually::RecordPracticeDone() { engine().Shared<StoredSettings>().SetInt(keys::kPracticeModeBowler, 1); }

void BowlingManually::SkipBtnFunction() {
  RecordPracticeDone();
  links->menu->ExitBtn();
}

}  // namespace wickora

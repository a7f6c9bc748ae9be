/*
 * Decides when the player may run, turn back or dive, and shows the buttons to match. Each frame
 * updates run_offered_ from the state of the ball, and ShowButtons combines it with what both
 * batsmen say they can do. The button handlers test the same conditions again before they send
 * orders to both runners, then report a run or a return through on_call.
 */
#include "batting/run_controls.h"

#include <cmath>

#include "batting/runner.h"
#include "batting/striker.h"
#include "bowling/ball.h"
#include "core/edition.h"
#include "core/settings_keys.h"
#include "fielding/wicket_keeper.h"
#include "match/innings_manager.h"
#include "match/innings_rules.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/controls.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

// A ball in the air offers a run once it has gone this far.
constexpr float kCarryForARun = 10;

// The run button throbs until the player has first used it.
float Throb(double seconds) { return 1 + 0.07f * static_cast<float>(std::sin(seconds * 9)); }

}  // namespace

void RunControls::OnFrame() {
  const InningsManager& manager = *links->manager_;
  // Once made, the offer stands until the delivery ends, the ball is dead or the keeper's catchLow
  // is set, even if the ball can no longer be found.
  if (!manager.DeliveryUnderWay() || manager.delivery().dead() || links->keeper->play().catchLow) {
    run_offered_ = false;
  } else if (const BallScript* ball = BallInPlay(scene()); ball && OffersARun(*ball)) {
    run_offered_ = true;
  }
  ShowButtons();
  // This follows ShowButtons so that the remote's OK acts on the button as it stands this frame.
  if (links->RunBtn_->shown() && IsTvEdition(engine()) && input().TakeOk()) RunBtnFunc();
}

bool RunControls::OffersARun(const BallScript& ball) const {
  // A struck ball that has not bounced offers a run at 12 units but not at 8; after a bounce the
  // distance no longer counts.
  return (ball.HittedWithBat_ || links->keeper->play().ShotPlayed_) &&
         (ball.countBallBounces_ > 0 || ball.DistanceTraveled_ >= kCarryForARun);
}

bool RunControls::CanRun() const {
  // Both must be able to go, since one order sends the pair.
  return run_offered_ && links->striker_runner->CanTakeRun() && links->non_striker->CanTakeRun();
}

// Once either has made his ground the run stands.
bool RunControls::CanCancel() const {
  return links->striker_runner->CanCancelRun() && links->non_striker->CanCancelRun();
}

// A two-device match has no dive, and neither gives the run hint nor uses it up.
bool RunControls::OnOneDevice() const { return !links->manager_->rules().two_devices; }

void RunControls::ShowButtons() {
  const NonStrikerBatsman& striker = *links->striker_runner;
  const NonStrikerBatsman& non_striker = *links->non_striker;
  links->RunBtn_->Show(CanRun());
  links->DontRunBtn_->Show(CanCancel());
  links->DiveBtn_->Show(OnOneDevice() && (striker.InDivingRange() || non_striker.InDivingRange()));
  links->DiveBtn_->interactable = !striker.dived() && !non_striker.dived();
  // Beyond this point only the throb is left, so a hidden button, or a two-device match, keeps its
  // scale.
  if (!CanRun() || !OnOneDevice()) return;
  const bool known = engine().Shared<StoredSettings>().GetInt(keys::kPopRun) == 1;
  links->RunBtn_->scale = known ? 1 : Throb(engine().time());
}

void RunControls::RunBtnFunc() {
  if (!CanRun()) return;
  // The remark is made only while the non-striker's tempRun_ is 0, so further runs pass without
  // it.
  if (links->non_striker->tempRun_ == 0) links->manager_->commentary().BatsmanGoesForRun();
  // Storing 1 ends the throb in ShowButtons, and being a stored setting it is not tied to this
  // innings.
  if (OnOneDevice()) engine().Shared<StoredSettings>().SetInt(keys::kPopRun, 1);
  // The striker stops batting before the runners are sent.
  links->striker->SetEnabled(false);
  links->striker_runner->TakeRun();
  links->non_striker->TakeRun();
  on_call(RunCall::Run);
}

void RunControls::RunCancelBtn() {
  if (!CanCancel()) return;
  links->manager_->commentary().BatsmanGoesBack();
  links->striker_runner->CancelRun();
  links->non_striker->CancelRun();
  on_call(RunCall::GoBack);
}

void RunControls::DiveNow() {
  // Both are told to dive; which of them is in range is not tested here.
  links->striker_runner->DiveNow();
  links->non_striker->DiveNow();
}

}  // namespace wickora

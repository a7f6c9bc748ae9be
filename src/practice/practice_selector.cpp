/*
 * Leads the player from swing to aim to bowling by three questions about the present state:
 * AwaitsSwing, AwaitsAim and CanBowl. OnLateFrame shows guides and button by their answers, while
 * delayed tasks ask again before they stop time. A guide is therefore visible at once, and time
 * stops only after a second's hesitation.
 */
#include "practice/practice_selector.h"

#include "platform/ui/controls.h"
#include "practice/instructions.h"
#include "practice/manual_bowler.h"

namespace wickora {
namespace {

constexpr float kHesitation = 1;  // Seconds.

}  // namespace

void SpeedoMeterScript::OnStart() { SetFrozen(false); }

bool SpeedoMeterScript::AwaitsSwing() const {
  return links->instructions->on() && links->BowlingMAnuallyPractice_->waiting() && !ChosenSwing();
}

bool SpeedoMeterScript::AwaitsAim() const {
  return links->instructions->on() && links->BowlingMAnuallyPractice_->waiting() && ChosenSwing() && !OnlyOnce1_;
}

bool SpeedoMeterScript::CanBowl() const {
  // With the instructions off AwaitsAim is false, so a chosen swing is enough.
  return links->BowlingMAnuallyPractice_->waiting() && ChosenSwing() && !AwaitsAim();
}

void SpeedoMeterScript::ShowSwingingGuidelines() {
  After(kHesitation, [this] {
    if (AwaitsSwing()) links->instructions->PauseFor(*links->Guideline_);
  });
}

void SpeedoMeterScript::ArrowButton(int index_) {
  SwingSelector::ArrowButton(index_);
  links->instructions->Dismiss();
  // Drops the pending stop for the swing guide. It has to precede the next call, whose own task it
  // would cancel.
  CancelTasks();
  ShowDraggingGuidelines();
}

void SpeedoMeterScript::ShowDraggingGuidelines() {
  After(kHesitation, [this] {
    if (AwaitsAim()) links->instructions->PauseFor(*links->DraggingGuidelines_);
  });
}

void SpeedoMeterScript::Aimed() {
  OnlyOnce1_ = true;
  links->instructions->Dismiss();
}

void SpeedoMeterScript::ReadyForBowlBtn() {
  // Also guarantees the chosen swing that DragAbleTimeOut dereferences.
  if (!CanBowl()) return;
  links->instructions->Dismiss();
  DragAbleTimeOut();
}

void SpeedoMeterScript::DragAbleTimeOut() {
  SetFrozen(true);
  links->BowlingMAnuallyPractice_->ReadyButtonFunc(*ChosenSwing());
}

void SpeedoMeterScript::Reset() {
  SetFrozen(false);
  // Without instructions the straight swing is preselected, so the next ball can be bowled at
  // once. With them, aim and swing are both asked for again.
  if (!links->instructions->on()) return ArrowButton(kStraightArrow);
  OnlyOnce1_ = false;
  ResetArrows();
}

void SpeedoMeterScript::OnLateFrame() {
  // With the stick the arrows show only while he waits; otherwise they stay.
  ShowArrows(links->BowlingMAnuallyPractice_->waiting() || !UsesStick());
  links->Guideline_->SetActive(AwaitsSwing());
  links->DraggingGuidelines_->SetActive(AwaitsAim());
  links->BowlBtn_->Show(CanBowl());
  links->ReadyInstruction_->SetActive(CanBowl() && links->instructions->on());
}

}  // namespace wickora

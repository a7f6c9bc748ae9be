#include "practice/practice_selector.h"

#include "platform/ui/controls.h"
#include "practice/instructions.h"
#include "practice/manual_bowler.h"

namespace wickora {
namespace {

constexpr float kHesitation = 1;  // Seconds.
constexpr int kStraightArrow = 0;

}  // namespace

void SpeedoMeterScript::OnStart() { SetFrozen(false); }

bool SpeedoMeterScript::AwaitsSwing() const {
  return links->instructions->on() && links->BowlingMAnuallyPractice_->waiting() && !ChosenSwing();
}

bool SpeedoMeterScript::AwaitsAim() const {
  return links->instructions->on() && links->BowlingMAnuallyPractice_->waiting() && ChosenSwing() && !aimed_;
}

bool SpeedoMeterScript::CanBowl() const {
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
  CancelTasks();
  After(kHesitation, [this] {
    if (AwaitsAim()) links->instructions->PauseFor(*links->DraggingGuidelines_);
  });
}

void SpeedoMeterScript::Aimed() {
  aimed_ = true;
  links->instructions->Dismiss();
}

void SpeedoMeterScript::ReadyForBowlBtn() {
  if (!CanBowl()) return;
  links->instructions->Dismiss();
  SetFrozen(true);
  links->BowlingMAnuallyPractice_->ReadyButtonFunc(*ChosenSwing());
}

void SpeedoMeterScript::Reset() {
  SetFrozen(false);
  if (!links->instructions->on()) return ArrowButton(kStraightArrow);
  aimed_ = false;
  ResetArrows();
}

void SpeedoMeterScript::OnLateFrame() {
  ShowArrows(links->BowlingMAnuallyPractice_->waiting() || !UsesStick());
  links->Guideline_->SetActive(AwaitsSwing());
  links->DraggingGuidelines_->SetActive(AwaitsAim());
  links->BowlBtn_->Show(CanBowl());
  links->ReadyInstruction_->SetActive(CanBowl() && links->instructions->on());
}

}  // namespace wickora

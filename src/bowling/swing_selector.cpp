/*
 * Keeps one highlighted arrow, set by touch or by stick, and turns it into a swing value. Both
 * inputs go through ArrowButton, which ignores them while the choice is frozen; Highlight then
 * marks the same arrow in both layouts. ShowArrows and SetFrozen ask UsesStick which layout and
 * which marker control apply.
 */
#include "bowling/swing_selector.h"

#include <cmath>

#include "bowling/marker_controls.h"
#include "bowling/swing_and_turn.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"

namespace wickora {
namespace {

// By arrow.
constexpr float kSwingOfArrow[] = {kSwingNone, kSwingRight, kSwingLeft};
constexpr float kStickThreshold = 0.3f;

}  // namespace

void SwingSelector::ArrowButton(int index_) {
  if (!StopSwingBar_) Highlight(index_);
}

void SwingSelector::ResetArrows() { Highlight(std::nullopt); }

// With no choice, -1 is passed as the index, which matches no arrow.
void SwingSelector::Highlight(std::optional<int> index) {
  choice_ = index;
  Choose(controls->touch_layout.arrows, index.value_or(-1));
  Choose(controls->stick_layout.arrows, index.value_or(-1));
}

std::optional<float> SwingSelector::ChosenSwing() const {
  return choice_ ? std::optional(kSwingOfArrow[*choice_]) : std::nullopt;
}

bool SwingSelector::UsesStick() const { return controls->controls_->enabled(); }

void SwingSelector::ShowArrows(bool show) {
  controls->touch_layout.parent->SetActive(show && !UsesStick());
  controls->stick_layout.parent->SetActive(show && UsesStick());
}

void SwingSelector::SetFrozen(bool frozen) {
  StopSwingBar_ = frozen;
  controls->controls_->move_ = !frozen;
  controls->Drag_->SetEnabled(!frozen && !UsesStick());
}

void SwingSelector::OnFrame() {
  if (!controls->stick_layout.parent->showing()) return;
  // In real time, so that a choice can be made while a guideline has stopped the game.
  TimeCounting_ += engine().real_frame_time();
  // The time also grows while the stick rests, so the first push after a pause acts at once, and a
  // held stick repeats only after arrowNextMoveTime_.
  const std::optional<int> choice = StickChoice();
  if (!choice || TimeCounting_ <= arrowNextMoveTime_) return;
  TimeCounting_ = 0;
  ArrowButton(*choice);
}

std::optional<int> SwingSelector::StickChoice() const {
  const float across = input().axis(Axis::TouchHorizontal);
  // Sideways is tested first, so a diagonal push picks a side arrow.
  if (std::abs(across) >= kStickThreshold) return across > 0 ? kRightArrow : kLeftArrow;
  if (std::abs(input().axis(Axis::TouchVertical)) >= kStickThreshold) return kStraightArrow;
  return std::nullopt;
}

}  // namespace wickora

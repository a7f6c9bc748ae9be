/*
 * Drills the strokes before the bowler runs in: a swipe's angle picks a sector, the sector's
 * stroke is animated, and its entry in the list is marked. Ground and lofted strokes have separate
 * lists and counts, chosen by LoftPressed_. CheckProgress fills the bar, brings up the loft
 * picture, and hands over to the bowler once both lists are complete. The pictures come through
 * InstructionShow, which waits for a quiet moment.
 */
#include "practice/stroke_drill.h"

#include <cmath>

#include "core/settings_keys.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/widget.h"
#include "practice/batting_practice.h"
#include "practice/floating_label.h"
#include "practice/instructions.h"
#include "practice/practice_bowler.h"
#include "practice/stroke_sectors.h"
#include "practice/swipe_practice.h"

namespace wickora {
namespace {

constexpr float kShortestDrillSwipe = 20;  // Canvas units in one frame.
constexpr Color kPlayed = Rgb(0xffeb04);
constexpr Color kDone = Rgb(0xff0000);

// Seconds.
constexpr float kTimeBetweenStrokes = 0.5f;
constexpr float kDrillInstructionDelay = 0.5f;
constexpr float kSecondInstructionDelay = 1;
constexpr float kHandOverDelay = 1;
constexpr float kCaptionTime = 3;

}  // namespace

void SwipeScriptWithoutBowler::OnStart() {
  Run(InstructionShow(links->InstructionWithoutLoft_, kDrillInstructionDelay));
}

Routine SwipeScriptWithoutBowler::InstructionShow(Ref<Object> picture, float delay) {
  co_await Seconds{delay};
  // It could not be dismissed during a delivery.
  if (!links->bowler->waiting()) co_await Until([this] { return links->bowler->waiting(); });
  // Does nothing if the instructions are off, so callers need not ask.
  links->instructions->PauseFor(*picture);
}

bool SwipeScriptWithoutBowler::offers_loft() const { return has_swiped_ || !links->instructions->on(); }

bool SwipeScriptWithoutBowler::teaches_loft() const {
  // True only while the loft picture is actually up, not during the delay before it.
  return links->PracticeManager_->SwipeControl_ && links->instructions->PausedFor(*links->InstructionWithLoft_);
}

void SwipeScriptWithoutBowler::HideTexts() {
  const bool lofted = links->batsman->LoftPressed_;
  const int played = lofted ? Count1_ : Count_;
  for (int i = 0; const Ref<Text>& entry : ListOf(lofted).entries) {
    entry->color = i < played ? kDone : i == played ? kPlayed : kWhite;
    ++i;
  }
}

void SwipeScriptWithoutBowler::HideInstructions() { links->instructions->Dismiss(*links->InstructionWithLoft_); }

void SwipeScriptWithoutBowler::FollowSecondScheme(TouchControls::Zone zone) {
  if (zone == TouchControls::Zone::Shot) HideInstructions();
  // Dismiss answers true only if that picture was showing, so further aiming does not queue the
  // second one again.
  if (zone == TouchControls::Zone::Aim && links->instructions->Dismiss(*links->InstructionWithoutLoft_)) {
    ShowSecondInstruction();
  }
}

void SwipeScriptWithoutBowler::ShowSecondInstruction() {
  Run(InstructionShow(links->InstructionWithLoft_, kSecondInstructionDelay));
}

void SwipeScriptWithoutBowler::OnFrame() {
  const BattingPracticeGameManager& manager = *links->PracticeManager_;
  const bool drilling =
      manager.ModeOfTheGame_ == GameModes_::NonVR && manager.SwipeControl_ && links->bowler->waiting();
  // Comes before the return so that the board is also hidden when the drill stops for a run-up.
  ShowLists(drilling);
  if (!drilling) return;
  ReadSwipe();
  // The clock between strokes advances only while drilling.
  CountTime_ += frame_time();
}

void SwipeScriptWithoutBowler::ShowLists(bool drilling) {
  const bool lofted = links->batsman->LoftPressed_;
  links->AllTextsWithoutLoft_.panel->SetActive(!lofted);
  links->AllTextsWithLoft_.panel->SetActive(lofted);
  links->board->SetActive(drilling);
}

void SwipeScriptWithoutBowler::ReadSwipe() {
  const Vec2 swipe{input().axis(Axis::MouseX), input().axis(Axis::MouseY)};
  // Measures a single frame's movement: (30, 30) is about 42 units long and passes, while exactly
  // 20 does not.
  if (glm::length(swipe) <= kShortestDrillSwipe) return;
  // Even a swipe that comes too soon for a stroke counts as the first swipe and takes the picture
  // away.
  has_swiped_ = true;
  links->instructions->Dismiss();
  // One swipe of the finger can pass the length test in several frames; the wait keeps it from
  // playing a stroke in each.
  if (CountTime_ <= kTimeBetweenStrokes) return;
  CountTime_ = 0;
  // In degrees from -180 to 180, with 0 along positive x; (30, 30) gives 45.
  const float angle = glm::degrees(std::atan2(swipe.y, swipe.x));
  links->batsman->LoftPressed_ ? LoftedShots(angle) : UnLoftedShots(angle);
}

void SwipeScriptWithoutBowler::PlaySector(float angle, bool lofted) {
  const std::optional<int> index = SectorOf(angle, lofted);
  // An angle outside the sectors plays nothing, though the wait has already started again.
  if (!index) return;
  // A stroke is played to its end unless it is cut short.
  Animator& batsman = links->batsman->anim();
  batsman.Reset();
  batsman.Fire(Word(StrokeSectors(lofted)[*index].stroke));

  Text& entry = *ListOf(lofted).entries[*index];
  // The colour doubles as the record of a played stroke. A repeat is animated and floats the
  // entry's words, but is not counted, so a count cannot be driven up by one stroke.
  if (entry.color == kPlayed) return SpawnLabel(links->ShotPlayedText_, entry.object(), entry.text);
  entry.color = kPlayed;
  ++(lofted ? Count1_ : Count_);
  CheckProgress();
}

void SwipeScriptWithoutBowler::CheckProgress() {
  const int ground_strokes = std::ssize(StrokeSectors(false));
  const int lofted_strokes = std::ssize(StrokeSectors(true));
  // Both lists share one bar: if the tables held 6 and 4 strokes, 3 ground and 2 lofted ones would
  // fill 5 / 10 = 0.5.
  links->SwipeBarFill_->fill =
      Clamp01(static_cast<float>(Count_ + Count1_) / static_cast<float>(ground_strokes + lofted_strokes));
  // Lofted strokes may be played earlier and are counted, but nothing further happens until the
  // ground strokes are complete.
  if (Count_ < ground_strokes || finished_) return;
  if (Count1_ >= lofted_strokes) {
    // Set before the delay, so the handover is scheduled once.
    finished_ = true;
    engine().Shared<StoredSettings>().SetInt(keys::kPracticeModeWithoutBowler, 1);
    After(kHandOverDelay, [this] { BowlerModeActivated(); });
  } else if (!std::exchange(onlyOnce_, true)) {
    // The exchange lets this branch start the picture once, though it is reached again with each
    // new lofted stroke.
    Run(InstructionShow(links->InstructionWithLoft_, kDrillInstructionDelay));
  }
}

void SwipeScriptWithoutBowler::BowlerModeActivated() {
  // The caption is destroyed after its time, so the handover can't be repeated.
  links->PracticeWithBowlerText_->SetActive(true).DestroyAfter(kCaptionTime);
  links->SwipeBar_->SetActive(false);
  // If he is already bowling, this only stores the practice type.
  links->PracticeManager_->ChangeModeWithBowler();
}

}  // namespace wickora

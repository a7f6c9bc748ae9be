/*
 * Stages the batting scene: it puts the bowler and his camera in place, and late in every frame
 * works out anew which buttons and hints show. Nothing about the buttons is remembered here; their
 * visibility follows from the bowler's stage, the drill, the swipe script and the instructions. To
 * change when a button appears, change the condition that feeds it.
 */
#include "practice/batting_practice.h"

#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/controls.h"
#include "practice/instructions.h"
#include "practice/net_bowler.h"
#include "practice/practice_menu.h"
#include "practice/stroke_drill.h"
#include "practice/swipe_practice.h"

namespace wickora {
namespace {

constexpr Vec3 kCameraWithBowler{-1.7f, 7, -36.5f};
constexpr float kFieldOfViewWithBowler = 22;

}  // namespace

void BattingPracticeGameManager::OnStart() {
  if (ModeOfTheGame_ == GameModes_::NonVR) ChangeModeWithBowler();
}

void BattingPracticeGameManager::ChangeModeWithBowler() {
  // Stored before the early return, so the choice is recorded even if he is already there.
  engine().Shared<StoredSettings>().SetInt(keys::kBattingPracticeType, 1);
  // The drill may be finished while he is bowling already.
  if (links->bowler_->object().active()) return;
  links->bowler_->object().SetActive(true);
  links->Camera_->object().SetPosition(kCameraWithBowler);
  links->Camera_->field_of_view = kFieldOfViewWithBowler;
}

void BattingPracticeGameManager::MoveTONextScene() { links->menu->LeaveFor(scene_names::kBowlingPractice); }

void BattingPracticeGameManager::OnLateFrame() {
  const BowlerPractice& bowler = *links->bowler_;
  const bool hints = links->instructions->on() && !links->instructions->paused();
  const bool running_up = bowler.stage() == PracticeBowler::Stage::RunningUp;
  // The drill is a Ref that may be empty, so it is tested before use. Its offer counts only until
  // the run-up begins.
  const bool drill_offers_loft = links->drill && links->drill->offers_loft() && bowler.waiting();
  const bool lofted = links->SwipePractice_->LoftPressed_;

  links->ReadyBtn_->Show(SwipeControl_ && bowler.live() && bowler.waiting());
  // Reads what the line above has just set, so the hint never lags behind its button. The loft
  // pair depends on the same order.
  links->ReadyBtnInstruction_->SetActive(hints && links->ReadyBtn_->shown());
  links->LoftBtn_->Show(SwipeControl_ && (running_up || bowler.offers_loft() || drill_offers_loft));
  links->LoftBtn_->chosen = lofted;
  links->LoftBtnInstructions_->SetActive(hints && links->LoftBtn_->shown() && !lofted);
  // Skipping is withheld during a run-up with the swipe script disabled, and while the drill's
  // loft picture holds time still.
  const bool busy = (running_up && !links->SwipePractice_->enabled()) || (links->drill && links->drill->teaches_loft());
  links->Skipbtn_->Show(!links->menu->paused() && !busy);
}

}  // namespace wickora

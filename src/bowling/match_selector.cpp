/*
 * Connects the swing selector to the innings: the button and picture follow AwaitsDelivery each
 * frame, and an accepted press freezes the aim and passes the swing to the bowler. Reset undoes
 * this for the next ball.
 */
#include "bowling/match_selector.h"

#include "bowling/player_bowler.h"
#include "core/edition.h"
#include "core/settings_keys.h"
#include "match/game_manager.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {

void SpeedoMeterScriptForGamePlay::OnCreate() { StartPositionOfMarker_ = links->Marker_->position(); }

void SpeedoMeterScriptForGamePlay::OnFrame() {
  // Asked before the button is updated below, so OK counts only if the prompt was already showing
  // after the previous frame.
  if (RemoteBowls()) ReadyForBowlButton();
  SwingSelector::OnFrame();

  const bool awaited = links->bowlingManager_->AwaitsDelivery();
  links->BowlBtn_->SetActive(awaited);
  links->BowlingDemoImg_->SetActive(awaited && !hide_);
}

bool SpeedoMeterScriptForGamePlay::RemoteBowls() {
  return links->BowlBtn_->showing() && engine().time_scale() == 1 && IsTvEdition(engine()) && input().TakeOk();
}

void SpeedoMeterScriptForGamePlay::ReadyForBowlButton() {
  // If the manager refuses, nothing is frozen and the player can go on aiming.
  if (!links->bowlingManager_->ReadyButtonFunc()) return;
  HideTutorial();
  SetFrozen(true);
  if (UsesStick()) ShowArrows(false);
  DragAbleTimeOut();
}

void SpeedoMeterScriptForGamePlay::DragAbleTimeOut() {
  links->bowler->SwingSlider_ = ChosenSwing().value_or(kSwingNone);
}

void SpeedoMeterScriptForGamePlay::Reset() {
  SetFrozen(false);
  ShowArrows(true);
  ArrowButton(kStraightArrow);
  links->Marker_->SetPosition(StartPositionOfMarker_);
  // On TV the picture never comes back once it has gone.
  hide_ = engine().Shared<StoredSettings>().GetInt(keys::kBowlingDemo) != 0 || (hide_ && IsTvEdition(engine()));
}

}  // namespace wickora

/*
 * Pauses a practice scene and leaves it for another; every way out goes through LeaveFor.
 */
#include "practice/practice_menu.h"

#include "core/scene_names.h"
#include "match/loading_bar.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"

namespace wickora {

// The panel itself is the pause state, so there is no flag to keep in step.
bool PracticeMenu::paused() const { return links->PanelPause_->active(); }

void PracticeMenu::SetPaused(bool paused) {
  links->PanelPause_->SetActive(paused);
  engine().Shared<AudioListener>().paused = paused;
}

void PracticeMenu::RestartBtn() { LeaveFor(scene().name()); }

void PracticeMenu::ExitBtn() {
  LeaveFor(scene_names::kGamePlay);
  if (Object* match_settings = scene().Find("TeamSelection")) match_settings->Destroy();
}

void PracticeMenu::LeaveFor(std::string scene_name) {
  // The listener is shared through the engine, so the mute is lifted before leaving.
  SetPaused(false);
  links->loading_->LoadLevelNext(std::move(scene_name));
}

}  // namespace wickora

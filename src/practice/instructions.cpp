/*
 * Keeps the picture on show and the engine's time scale in step: PauseFor sets both, and Dismiss
 * undoes both.
 */
#include "practice/instructions.h"

#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/controls.h"

namespace wickora {

void Instructions::OnCreate() {
  engine().SetTimeScale(1);
  // Any stored value but 1 counts as on.
  links->toggle->on = engine().Shared<StoredSettings>().GetInt(setting_) != 1;
  links->toggle->on_change = [this](bool on) { Switch(on); };
}

void Instructions::OnDestroy() { engine().SetTimeScale(1); }

bool Instructions::on() const { return links->toggle->on; }

void Instructions::Switch(bool on) {
  engine().Shared<StoredSettings>().SetInt(setting_, on ? 0 : 1);
  // Otherwise time would stay stopped for a player who no longer wants instructions.
  if (!on) Dismiss();
}

void Instructions::PauseFor(Object& picture) {
  if (!on()) return;
  // Hides an earlier picture first, since only one is remembered.
  Dismiss();
  picture_ = picture.SetActive(true);
  engine().SetTimeScale(0);
}

void Instructions::Dismiss() {
  if (picture_) picture_->SetActive(false);
  picture_ = nullptr;
  engine().SetTimeScale(1);
}

bool Instructions::Dismiss(const Object& picture) {
  // Another picture's pause is left untouched.
  if (!PausedFor(picture)) return false;
  Dismiss();
  return true;
}

}  // namespace wickora

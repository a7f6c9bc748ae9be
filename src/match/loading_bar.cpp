/*
 * Shows the logo and then loads a scene behind a progress bar. LoadingScript waits, swaps the logo
 * for the bar and hands over the first scene's name; LoadingBarScript then reads the engine's
 * progress frame by frame until the new scene takes over.
 */
#include "match/loading_bar.h"

#include <cmath>

#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr float kProgressWhenReady = 0.9f;
constexpr float kLogoSeconds = 3;

}  // namespace

void LoadingBarScript::LoadLevelNext(std::string level_name) {
  // The flag is set in the same step as it is tested and is not cleared here, so a repeated
  // request cannot start a second load.
  if (std::exchange(callAlready, true)) return;
  object().SetActive(true);
  Run(LoadLevelAsyncronysly(std::move(level_name)));
}

// Ends with its scene, when the new one takes over.
Routine LoadingBarScript::LoadLevelAsyncronysly(std::string level_name) {
  engine().LoadSceneInBackground(level_name);
  while (true) {
    // Progress is scaled so that 0.9 fills the bar: 0.45 shows as 50%, and anything above 0.9 is
    // held at 100%.
    const float fill = Clamp01(engine().load_progress() / kProgressWhenReady);
    const long percent = std::lround(fill * 100);
    links->ProgreesBar_->fill = fill;
    links->progressText_->text = percent == 0 ? "%" : fmt::format("{}%", percent);
    TurnSpinner();
    co_await NextFrame{};
  }
}

void LoadingBarScript::TurnSpinner() { links->loadingCircle_->rotation += LoadingCircleSpeed_ * frame_time(); }

void LoadingScript::OnStart() {
  if (!links->logoObj->showing() && links->loading_->enabled()) {
    links->logoObj->SetActive(true);
    links->loading_->SetEnabled(false);
  }
  After(kLogoSeconds, [this] { AfterSomeTimeLOGO(); });
  After(kLogoSeconds, [this] { AfterSomeTime(); });
}

void LoadingScript::AfterSomeTimeLOGO() {
  links->logoObj->SetActive(false);
  links->loading_->SetEnabled(true);
  links->loading_->object().SetActive(true);
}

void LoadingScript::AfterSomeTime() { links->loading_->LoadLevelNext(first_scene_); }

}  // namespace wickora

#pragma once

#include <string>

#include "platform/scene/component.h"

namespace wickora {

class LoadingBarScript;

// The pause panel of a practice scene, and its ways out. The pause mutes the sound and leaves time alone.
class PracticeMenu final : public Component {
 public:
  struct Links {
    Link<Object> PanelPause_;
    Link<LoadingBarScript> loading_;
  };
  Wiring<Links> links{this};

  void PauseBtn() { SetPaused(true); }
  void ResumeBtn() { SetPaused(false); }
  void RestartBtn();
  void ExitBtn();
  void LeaveFor(std::string scene_name);

  bool paused() const;

 private:
  void SetPaused(bool paused);
};

}  // namespace wickora

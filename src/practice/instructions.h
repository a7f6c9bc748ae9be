#pragma once

#include <string>

#include "platform/scene/component.h"

namespace wickora {

class Toggle;

// Practice's instructions: the switch that is remembered across runs, and the one picture for which time may stand
// still. Time stands only while that picture shows.
class Instructions final : public Component {
 public:
  // The stored setting is 1 while the instructions are off.
  explicit Instructions(std::string setting) : setting_(std::move(setting)) {}

  struct Links {
    Link<Toggle> toggle;
  };
  Wiring<Links> links{this};

  bool on() const;

  // Shows the picture in place of any other and stops time; does nothing while the instructions are off.
  void PauseFor(Object& picture);
  bool PausedFor(const Object& picture) const { return picture_.get() == &picture; }
  bool paused() const { return static_cast<bool>(picture_); }

  // Takes the picture away and lets time run.
  void Dismiss();
  // The same, if it is that picture; answers whether it was.
  bool Dismiss(const Object& picture);

  void OnCreate() override;
  // The time scale outlives a scene.
  void OnDestroy() override;

 private:
  void Switch(bool on);

  std::string setting_;
  Ref<Object> picture_;
};

}  // namespace wickora

#pragma once

#include <string>

#include "platform/ui/widget.h"

namespace wickora {

// Loads a scene in the background and shows how far it has got. It sits on the loading screen and serves one load.
class LoadingBarScript final : public Component {
 public:
  struct Links {
    Link<Picture> ProgreesBar_;
    Link<Text> progressText_;
    Link<Picture> loadingCircle_;
  };
  Wiring<Links> links{this};

  float LoadingCircleSpeed_ = 180;  // Degrees per second.

  // Shows the loading screen and loads the scene. Every request after the first does nothing.
  void LoadLevelNext(std::string level_name);
  bool loading() const { return callAlready; }

  void OnFrame() override { TurnSpinner(); }

 private:
  Routine LoadLevelAsyncronysly(std::string level_name);
  void TurnSpinner();

  bool callAlready = false;
};

// The splash: the logo for three seconds, then the first scene through the loading bar.
class LoadingScript final : public Component {
 public:
  explicit LoadingScript(std::string first_scene) : first_scene_(std::move(first_scene)) {}

  struct Links {
    Link<LoadingBarScript> loading_;
    Link<Object> logoObj;
  };
  Wiring<Links> links{this};

  void OnStart() override;

 private:
  void AfterSomeTimeLOGO();
  void AfterSomeTime();

  std::string first_scene_;
};

}  // namespace wickora

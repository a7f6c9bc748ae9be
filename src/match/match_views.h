#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/words.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class Camera;
class CommentryForHTC;

// The vision mixer: which sub-scene shows, and which of the play view's numbered cameras.
class MatchViews final : public Component {
 public:
  struct Links {
    std::array<Link<Object>, 4> GameScenes_;  // By GameSceneIndex.
    std::vector<Ref<Object>> Cameras_;
  };
  Wiring<Links> links{this};

  GameSceneIndex showing() const { return showing_; }
  void ActiveDesiredScene(GameSceneIndex scene);
  void ActiveDesiredCamera(int index);
  // Remembers where every camera stands, and puts them all back there.
  void SetCameras();
  void ResetMainCameraPosition();

 private:
  struct CameraPose {
    Ref<Camera> camera;
    Pose pose;
    float field_of_view;
  };

  GameSceneIndex showing_ = GameSceneIndex::Intro;
  std::vector<CameraPose> poses_;
};

// The two stages before an innings: the fielders come out, then the batsmen.
class PreMatchIntro final : public Component {
 public:
  struct Links {
    std::array<Link<Object>, 2> DifferentScenes_;
    Link<CommentryForHTC> commentary;
  };
  Wiring<Links> links{this};

  void Play(std::function<void()> on_finished);
  // Ends the stage that shows, if any.
  void SkipBtnFunc();

 private:
  void ShowStage(int stage);

  int SkipBtnIndex_ = 0;
  std::function<void()> on_finished_;
};

}  // namespace wickora

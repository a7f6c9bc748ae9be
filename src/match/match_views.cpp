/*
 * Switches sub-scenes and cameras by leaving one object of a list active, and runs the intro as a
 * chain: Play shows the first stage, and a timer or the skip button calls SkipBtnFunc to go on,
 * until the callback runs.
 */
#include "match/match_views.h"

#include <utility>

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

constexpr std::array<float, 2> kIntroStageSeconds{18, 12};

template <class Objects>
void ShowOnly(const Objects& objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

}  // namespace

void MatchViews::ActiveDesiredScene(GameSceneIndex scene) {
  showing_ = scene;
  ShowOnly(links->GameScenes_, static_cast<int>(scene));
}

void MatchViews::ActiveDesiredCamera(int index) { ShowOnly(links->Cameras_, index); }

void MatchViews::SetCameras() {
  poses_.clear();
  for (const Ref<Object>& object : links->Cameras_) {
    const Ref<Camera> camera = object->Get<Camera>();
    poses_.push_back({camera, object->pose(), camera->field_of_view});
  }
}

void MatchViews::ResetMainCameraPosition() {
  for (const auto& [camera, pose, field_of_view] : poses_) {
    camera->object().SetPose(pose);
    camera->field_of_view = field_of_view;
  }
}

void PreMatchIntro::Play(std::function<void()> on_finished) {
  on_finished_ = std::move(on_finished);
  ShowStage(0);
  links->commentary->BowlingTeamAreOutBeforeMatch();
}

void PreMatchIntro::SkipBtnFunc() {
  if (!on_finished_) return;
  // Without this, a first stage skipped after 10 seconds would leave its 18-second timer running,
  // to cut the next stage off 8 seconds in.
  CancelTasks();
  links->commentary->audioQueue.clear();
  if (SkipBtnIndex_ == 0) {
    ShowStage(1);
    links->commentary->BatsmanareOutBeforeMatch();
  } else {
    // Emptied before the call, so that a later skip does nothing and a Play started by the
    // callback keeps its own callback.
    std::exchange(on_finished_, nullptr)();
  }
}

void PreMatchIntro::ShowStage(int stage) {
  SkipBtnIndex_ = stage;
  ShowOnly(links->DifferentScenes_, stage);
  After(kIntroStageSeconds[stage], [this] { SkipBtnFunc(); });
}

}  // namespace wickora

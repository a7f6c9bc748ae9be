/*
 * Drives the game: Advance cuts real time into frames, and each frame moves the clocks, then takes
 * input, steps physics, runs the component steps and clears away what was destroyed. Scene loads
 * are first noted in load_, where a later request replaces an earlier one, and are carried out at
 * a frame's end or by OpenScene. Physics runs on scaled time, while input gets real time.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/scene/scheduler.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/ui.h"

namespace wickora {
namespace {

constexpr int kBackgroundLoadFrames = 12;
constexpr float kProgressWhenReady = 0.9f;

}  // namespace

// The complemented seed gives decoration a sequence of its own, so its draws leave the match's
// generator untouched.
Engine::Engine(EngineSetup setup)
    : setup_(std::move(setup)),
      random_(setup_.seed),
      decoration_random_(~setup_.seed),
      scene_(std::make_unique<Scene>(*this)) {}

// Popping destroys the services last made first; a vector's own destructor promises no order.
Engine::~Engine() {
  // Components use the services, and later services the earlier ones.
  scene_.reset();
  while (!shared_in_order_.empty()) shared_in_order_.pop_back();
}

void Engine::Advance(float real_seconds) {
  // 0.05 s becomes three frames of about 0.0167 s. The small slack keeps a rounding error from
  // adding a frame, and 0 s still runs one.
  const int frames = std::max(1, static_cast<int>(std::ceil(real_seconds / kPhysicsStep - 1e-4f)));
  for (int i = 0; i < frames; ++i) RunFrame(real_seconds / static_cast<float>(frames));
}

void Engine::RunFrame(float real_seconds) {
  AdvanceClocks(real_seconds);

  Shared<Input>().BeginFrame(real_seconds);
  Shared<Ui>().HandleInput();
  scene_->StartNewComponents();
  RunPhysics();
  scene_->RunFrameSteps();

  AdvanceAnimators(*scene_);

  scene_->scheduler().RunDue();
  scene_->RunLateSteps();
  scene_->RemoveDoomed();
  SwitchSceneIfDue();
  Shared<StoredSettings>().Flush();
}

void Engine::AdvanceClocks(float real_seconds) {
  ++frame_count_;
  real_frame_time_ = real_seconds;
  frame_time_ = real_seconds * time_scale_;
  real_time_ += real_frame_time_;
  time_ += frame_time_;
  scene_->scheduler().BeginFrame(frame_time_, real_frame_time_);
}

void Engine::RunPhysics() {
  // With 0.03 s gathered, one step runs and about 0.01 s is left over, so bodies are drawn at 0.5
  // between steps.
  unsimulated_time_ += frame_time_;
  while (unsimulated_time_ >= kPhysicsStep) {
    unsimulated_time_ -= kPhysicsStep;
    scene_->RunPhysicsSteps();
    scene_->ForEach<Body>([](Body& body) { body.Simulate(kPhysicsStep); });
  }
  scene_->ForEach<Body>([&](Body& body) { body.Interpolate(static_cast<float>(unsimulated_time_ / kPhysicsStep)); });
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == std::exchange(application_paused_, paused)) return;
  scene_->NotifyStarted([paused](Component& component) { component.OnApplicationPause(paused); });
  Shared<StoredSettings>().Flush();
}

void Engine::Quit() {
  SetApplicationPaused(true);
  scene_->NotifyStarted([](Component& component) { component.OnQuit(); });
}

void Engine::LoadScene(std::string_view name) { RequestLoad(name, 0); }

void Engine::LoadScene(int build_index) {
  if (build_index < 0 || build_index >= std::ssize(setup_.scenes)) {
    log_.Error("there is no scene with build index {}", build_index);
    return;
  }
  load_ = PendingLoad{&setup_.scenes[static_cast<std::size_t>(build_index)], 0};
}

void Engine::LoadSceneInBackground(std::string_view name) { RequestLoad(name, kBackgroundLoadFrames); }

void Engine::OpenScene(std::string_view name) {
  LoadScene(name);
  if (const auto load = std::exchange(load_, std::nullopt)) scene_->Replace(load->entry->name, load->entry->build);
}

float Engine::load_progress() const {
  // With 6 of the 12 frames left this gives 0.45.
  return load_ ? kProgressWhenReady * (1 - static_cast<float>(load_->frames_left) / kBackgroundLoadFrames) : 0;
}

void Engine::RequestLoad(std::string_view name, int frames) {
  const auto entry = std::ranges::find(setup_.scenes, name, &SceneEntry::name);
  if (entry == setup_.scenes.end()) {
    log_.Error("there is no scene \"{}\"", name);
    return;
  }
  load_ = PendingLoad{&*entry, frames};
}

void Engine::SwitchSceneIfDue() {
  // A plain load has 0 frames left and switches at the first check; a background load lets 12
  // checks pass and switches at the 13th.
  if (!load_ || load_->frames_left-- > 0) return;
  const SceneEntry& entry = *std::exchange(load_, std::nullopt)->entry;
  scene_->Replace(entry.name, entry.build);
  // Started before it is drawn, so that no picture shows a scene as its builder left it.
  scene_->StartNewComponents();
}

}  // namespace wickora

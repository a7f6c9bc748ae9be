/*
 * Gives a component its way to the services around it and keeps its live state. Lookups go through
 * the owning object to the scene and from there to the engine, so object_ must be set first.
 * Timers and routines go to the scene's scheduler under this component's identity, which lets
 * CancelTasks drop them together.
 */
#include "platform/scene/component.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scheduler.h"

namespace wickora {

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return scene().engine(); }
Input& Component::input() const { return engine().Shared<Input>(); }
Random& Component::random() const { return engine().random(); }
float Component::frame_time() const { return engine().frame_time(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

// A period of 0 marks a timer that does not repeat.
TaskId Component::After(float seconds, std::function<void()> action) { return Every(seconds, 0, std::move(action)); }

TaskId Component::Every(float first_delay, float period, std::function<void()> action) {
  return scene().scheduler().AddTimer(*this, first_delay, period, std::move(action));
}

TaskId Component::Run(Routine routine) { return scene().scheduler().Run(*this, std::move(routine)); }
void Component::Cancel(TaskId task) { scene().scheduler().Cancel(task); }
bool Component::IsPending(TaskId task) const { return scene().scheduler().IsPending(task); }

void Component::CancelTasks() {
  scene().scheduler().CancelTimers(*this);
  scene().scheduler().StopRoutines(*this);
}

void Component::RefreshLive() {
  const bool live = enabled_ && object_->showing() && !object_->doomed();
  if (live == live_) return;
  // Set before the hook runs, so that live() answers with the new state inside it.
  live_ = live;
  if (started_) {
    Guarded([&] { live ? OnEnable() : OnDisable(); });
  } else if (live) {
    scene().QueueStart(*this);
  }
}

void Component::ReportError(const std::exception& error) const {
  engine().log().Error("\"{}\" in scene \"{}\": {}", object_->name(), scene().name(), error.what());
}

}  // namespace wickora

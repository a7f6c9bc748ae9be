#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/type_key.h"

namespace wickora {

class Engine;
class Input;
class Object;
class Random;
class Scene;
struct Contact;

// Names a timer or a routine. The default value names none.
enum class TaskId : std::uint64_t {};

// A piece of behaviour on an object, made with Object::Add. It belongs to its object only once its constructor has
// returned: work that needs the scene or the links goes in OnCreate or OnStart.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;
  Input& input() const;

  // The match's generator. Decoration draws from Engine::decoration_random instead.
  Random& random() const;

  // Game seconds in this frame; 0 while time stands still.
  float frame_time() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Enabled, on an object that is showing.
  bool live() const { return live_; }

  // Timers count game time, stack, and fire on disabled and inactive components too.
  TaskId After(float seconds, std::function<void()> action);
  TaskId Every(float first_delay, float period, std::function<void()> action);

  // Runs a routine to its first wait. It dies when this object stops showing.
  TaskId Run(Routine routine);

  void Cancel(TaskId task);
  bool IsPending(TaskId task) const;

  // Cancels all of this component's timers and routines.
  void CancelTasks();

  // Runs one step of this component. An error in it is logged and ends that step only; then the result is false.
  template <class Step>
  bool Guarded(Step&& step) {
    try {
      step();
      return true;
    } catch (const std::exception& error) {
      ReportError(error);
      return false;
    }
  }

  // Once the code that made it has finished, before any start, showing or not.
  virtual void OnCreate() {}
  // Each time it becomes live; the first time just before OnStart.
  virtual void OnEnable() {}
  // Once, when first live, in the order in which components were added.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // At the end of the frame in which it was destroyed or its scene left. Not called when the game ends: see OnQuit.
  virtual void OnDestroy() {}
  // A contact began, after the bounce. Both objects hear of it.
  virtual void OnContact(const Contact&) {}
  // A body entered a trigger. Both objects hear of it.
  virtual void OnTrigger(const Contact&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class Scene;
  template <class Links>
  friend class Wiring;

  void RefreshLive();
  void ReportError(const std::exception& error) const;

  Object* object_ = nullptr;
  TypeKey type_ = nullptr;
  std::uint64_t serial_ = 0;
  int missing_links_ = 0;
  bool enabled_ = true;
  bool live_ = false;
  bool started_ = false;
};

// Holds a component's Links: `Wiring<Links> links{this};`. The scene builder assigns them, `umpire.links = {...}`, at
// any time after both ends exist; a scene that leaves them unassigned fails to build.
template <class Links>
class Wiring {
 public:
  explicit Wiring(Component* owner) : owner_(owner) { ++owner_->missing_links_; }

  Wiring(const Wiring&) = delete;
  ~Wiring() { delete links_; }

  Wiring& operator=(Links links) {
    if (!links_) --owner_->missing_links_;
    delete std::exchange(links_, new Links(std::move(links)));
    return *this;
  }

  Links* operator->() const { return &**this; }
  Links& operator*() const {
    if (!links_) ThrowEmptyHandle();
    return *links_;
  }

 private:
  Component* owner_;
  Links* links_ = nullptr;  // Owned. A smart pointer for every kind of Links slows each compilation noticeably.
};

}  // namespace wickora

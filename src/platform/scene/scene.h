#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/object_index.h"

namespace wickora {

class Scheduler;

// A recipe for objects that are made during play, such as balls.
struct Template {
  std::string name;
  std::function<void(Object&)> build;
};

// Every object of the running game. Loading a scene replaces all but the objects kept across scenes.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }
  const std::vector<Object*>& roots() const { return roots_; }

  Object& Create(std::string name, Vec3 position = Vec3(0), Vec3 euler = Vec3(0));

  // A copy named after the template with "(Clone)". It starts after the caller's code has finished.
  Object& Spawn(const Template& recipe, Vec3 position, const Quat& rotation = kNoRotation);

  // Look-ups skip objects that are doomed or not showing, and answer null when there is none.
  Object* Find(std::string_view name) const { return by_name_.Find(name); }
  Object* FindWithTag(std::string_view tag) const { return by_tag_.Find(tag); }

  // The first component of exactly this type.
  template <class T>
  T* Find() const {
    for (Component* component : by_type_[KeyOf<T>()]) {
      if (component->object().showing() && !component->object().doomed()) return static_cast<T*>(component);
    }
    return nullptr;
  }

  // Visits every component of exactly this type, live or not, in the order in which they were added.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    const std::vector<Component*>& components = by_type_[KeyOf<T>()];
    for (std::size_t i = 0; i < components.size(); ++i) visit(static_cast<T&>(*components[i]));
  }

 private:
  friend class Component;
  friend class Engine;
  friend class Object;

  Scheduler& scheduler() { return *scheduler_; }
  void Register(Component& component, Object::Steps steps);
  void QueueStart(Component& component) { waiting_to_start_.push_back(&component); }

  // The frame's parts, called by the engine.
  void Replace(std::string name, const std::function<void(Scene&)>& build);
  void StartNewComponents();
  void RunPhysicsSteps() { RunSteps(physics_steps_, &Component::OnPhysicsStep); }
  void RunFrameSteps() { RunSteps(frame_steps_, &Component::OnFrame); }
  void RunLateSteps() { RunSteps(late_steps_, &Component::OnLateFrame); }
  void NotifyStarted(const std::function<void(Component&)>& step);
  void RemoveDoomed();

  void RunSteps(const std::vector<Component*>& components, void (Component::*step)());
  void DestroyUnkept();
  void CheckWiring() const;

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Object*> doomed_;
  ObjectIndex by_name_;
  ObjectIndex by_tag_;
  mutable std::unordered_map<TypeKey, std::vector<Component*>> by_type_;
  std::vector<Component*> just_added_;
  std::vector<Component*> waiting_to_start_;
  std::vector<Component*> physics_steps_;
  std::vector<Component*> frame_steps_;
  std::vector<Component*> late_steps_;
  std::uint64_t components_added_ = 0;
  std::unique_ptr<Scheduler> scheduler_;  // Last, so that routines end while their components still exist.
};

}  // namespace wickora

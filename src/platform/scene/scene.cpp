/*
 * Creates objects, takes in their components and carries them through start, steps and removal.
 * Register puts a new component into just_added_ and the step lists it asked for;
 * StartNewComponents then calls OnCreate, and OnEnable and OnStart for those queued to start. Each
 * round of steps begins with that call. Doomed objects stay in the lists, where look-ups skip
 * them, until RemoveDoomed gives them their last step, unlinks them and frees them.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "platform/scene/engine.h"
#include "platform/scene/scheduler.h"

namespace wickora {

Scene::Scene(Engine& engine) : engine_(engine), scheduler_(std::make_unique<Scheduler>()) {}

Scene::~Scene() = default;

Object& Scene::Create(std::string name, Vec3 position, Vec3 euler) {
  Object& object = *objects_.emplace_back(new Object(*this, std::move(name)));
  roots_.push_back(&object);
  by_name_.Move(object, "", object.name());
  return object.SetLocalPosition(position).SetLocalEuler(euler);
}

Object& Scene::Spawn(const Template& recipe, Vec3 position, const Quat& rotation) {
  Object& copy = Create(recipe.name + "(Clone)", position).SetLocalRotation(rotation);
  recipe.build(copy);
  return copy;
}

void Scene::Register(Component& component, Object::Steps steps) {
  component.serial_ = ++components_added_;
  just_added_.push_back(&component);
  by_type_[component.type_].push_back(&component);
  if (steps.physics) physics_steps_.push_back(&component);
  if (steps.frame) frame_steps_.push_back(&component);
  if (steps.late) late_steps_.push_back(&component);
}

void Scene::Replace(std::string name, const std::function<void(Scene&)>& build) {
  // The old objects go before the new ones are built, so a failed build does not bring the
  // previous scene back: only kept objects remain.
  DestroyUnkept();
  name_ = std::move(name);
  try {
    build(*this);
    CheckWiring();
  } catch (const std::exception& error) {
    engine_.log().Error("scene \"{}\" could not be built: {}", name_, error.what());
    DestroyUnkept();
  }
}

void Scene::DestroyUnkept() {
  // Walks a copy, so that changes to roots_ during the loop cannot upset it.
  for (Object* root : std::vector(roots_)) {
    if (!root->kept_) root->Destroy();
  }
  RemoveDoomed();
}

void Scene::CheckWiring() const {
  for (const Component* component : just_added_) {
    if (component->missing_links_ == 0) continue;
    throw std::logic_error(
        fmt::format("{} on \"{}\" was given no links", typeid(*component).name(), component->object().name()));
  }
}

void Scene::StartNewComponents() {
  // Each of the calls below may add or queue more components, so this repeats until both lists
  // stay empty.
  while (!just_added_.empty() || !waiting_to_start_.empty()) {
    for (Component* component : std::exchange(just_added_, {})) {
      if (!component->object().doomed()) component->Guarded([&] { component->OnCreate(); });
    }
    // Components added by an OnCreate get their own OnCreate before anything queued is started.
    if (!just_added_.empty()) continue;
    std::vector<Component*> batch = std::exchange(waiting_to_start_, {});
    // Components start in the order in which they were added, whatever the order in which they
    // were queued.
    std::ranges::sort(batch, {}, &Component::serial_);
    for (Component* component : batch) {
      if (component->started_ || !component->live_) continue;
      // Set before the calls, so that a component queued twice still starts only once.
      component->started_ = true;
      component->Guarded([&] { component->OnEnable(); });
      component->Guarded([&] { component->OnStart(); });
    }
  }
}

void Scene::RunSteps(const std::vector<Component*>& components, void (Component::*step)()) {
  StartNewComponents();
  // By index: a step may add components.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.live_ && component.started_) component.Guarded([&] { (component.*step)(); });
  }
}

void Scene::NotifyStarted(const std::function<void(Component&)>& step) {
  // By index, because a step may create objects and so make the vector grow.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    objects_[i]->Notify([&](Component& component) {
      if (component.started_) step(component);
    });
  }
}

void Scene::RemoveDoomed() {
  scheduler_->Sweep();
  if (doomed_.empty()) return;
  // By index: a last step may doom further objects.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    const auto& components = doomed_[i]->components_;
    for (std::size_t j = 0; j < components.size(); ++j) components[j]->Guarded([&] { components[j]->OnDestroy(); });
  }
  // Unlinking waits until the last steps have run, so an OnDestroy still finds the other doomed
  // objects in place.
  for (Object* object : std::exchange(doomed_, {})) {
    for (const auto& component : object->components_) component->CancelTasks();
    by_name_.Move(*object, object->name(), "");
    by_tag_.Move(*object, object->tag(), "");
    std::erase(object->siblings(), object);
  }
  // Frees stopped routines while their owners still exist, because a routine's locals are
  // destroyed with it.
  scheduler_->Sweep();
  const auto is_doomed = [](const Component* component) { return component->object().doomed(); };
  for (auto* list : {&just_added_, &waiting_to_start_, &physics_steps_, &frame_steps_, &late_steps_}) {
    std::erase_if(*list, is_doomed);
  }
  for (auto& [type, components] : by_type_) std::erase_if(components, is_doomed);
  // This frees the objects, so it comes last: is_doomed reaches each object through its component
  // while the lists above are cleared.
  std::erase_if(objects_, [](const auto& object) { return object->doomed(); });
}

}  // namespace wickora

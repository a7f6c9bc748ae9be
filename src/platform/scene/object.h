#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

// A node of the scene: a name, a tag, a transform, children and components. Made with Scene::Create or CreateChild.
class Object : public Referable {
 public:
  ~Object();

  Scene& scene() const { return scene_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  Object& SetTag(std::string tag);

  bool active() const { return active_; }
  // Active with all its parents.
  bool showing() const { return showing_; }
  Object& SetActive(bool active);

  // Dooms this object and its children: they take no more steps, and are gone at the frame's end.
  void Destroy();
  void DestroyAfter(float seconds);
  bool doomed() const { return doomed_; }

  // Makes this a top-level object that survives scene loads.
  void KeepAcrossScenes();

  // The tree.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object& CreateChild(std::string name, Vec3 local_position = Vec3(0), Vec3 local_euler = Vec3(0));
  // Keeps its place in the world; no parent means the top level.
  void SetParent(Object* parent);
  void SetSiblingIndex(std::size_t index);
  // The first descendant of that name, active or not.
  Object* FindChild(std::string_view name) const;

  // Components.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args);
  // The first component of that type or one derived from it, or null.
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInParents() const;
  // Runs a step on each enabled component, each guarded by itself.
  void Notify(const std::function<void(Component&)>& step);

  // The transform, relative to the parent.
  Vec3 local_position() const { return local_pose().position; }
  Quat local_rotation() const { return local_pose().rotation; }
  Vec3 local_euler() const { return ToEuler(local_rotation()); }
  Vec3 local_scale() const { return local_scale_; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(const Quat& rotation);
  Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
  Object& SetLocalScale(Vec3 scale);
  // From now on the local pose is whatever `source` answers when asked: how a socket follows a bone.
  void FollowPose(std::function<Pose()> source) { pose_source_ = std::move(source); }

  // The transform in the world. Under a parent with negative x scale the rotation is the mirrored one.
  Vec3 position() const { return parent_ ? parent_->ToWorld(local_position()) : local_position(); }
  Quat rotation() const;
  Vec3 euler() const { return ToEuler(rotation()); }
  Pose pose() const { return {position(), rotation()}; }
  // Its own scale times its parents'.
  Vec3 scale() const { return parent_ ? parent_->scale() * local_scale_ : local_scale_; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(const Quat& rotation);
  Object& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }
  Object& SetPose(const Pose& pose) { return SetPosition(pose.position).SetRotation(pose.rotation); }
  Object& LookAt(Vec3 point);
  void Move(Vec3 world_offset) { SetPosition(position() + world_offset); }
  Vec3 ToWorld(Vec3 local_point) const;
  Vec3 ToLocal(Vec3 world_point) const;

  // Where it is pictured: a moving body is drawn between its last two physics steps. Cameras follow this.
  Vec3 drawn_position() const { return Vec3(DrawMatrix()[3]); }
  Mat4 DrawMatrix() const;
  void SetDrawOffset(Vec3 world_offset) { draw_offset_ = world_offset; }

  // Cameras and rays choose what they see by layer, 0 to 31.
  int layer = 0;

 private:
  friend class Scene;
  struct Steps {
    bool physics, frame, late;
  };

  Object(Scene& scene, std::string name);
  Pose local_pose() const { return pose_source_ ? pose_source_() : local_pose_; }
  std::vector<Object*>& siblings();
  void Attach(std::unique_ptr<Component> component, TypeKey type, Steps steps);
  void RefreshShowing();

  Scene& scene_;
  std::string name_;
  std::string tag_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Pose local_pose_;
  Vec3 local_scale_{1};
  Vec3 draw_offset_{0};
  std::function<Pose()> pose_source_;
  bool active_ = true;
  bool showing_ = true;
  bool doomed_ = false;
  bool kept_ = false;
};

inline float Distance(const Object& a, const Object& b) { return glm::distance(a.position(), b.position()); }

template <std::derived_from<Component> T, class... Args>
T& Object::Add(Args&&... args) {
  // Only components that override a step are visited for it.
  using Inherited = void (Component::*)();
  // clang-format off
  constexpr Steps kSteps{.physics = !requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; },
                         .frame = !requires { { &T::OnFrame } -> std::same_as<Inherited>; },
                         .late = !requires { { &T::OnLateFrame } -> std::same_as<Inherited>; }};
// clang-format on
T* component = new T(std::forward<Args>(args)...);
Attach(std::unique_ptr<Component>(component), KeyOf<T>(), kSteps);
return *component;
}

template <class T>
T* Object::Get() const {
  for (const auto& component : components_) {
    if (component->type_ == KeyOf<T>()) return static_cast<T*>(component.get());
  }
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* Object::GetInParents() const {
  T* found = Get<T>();
  return found || !parent_ ? found : parent_->GetInParents<T>();
}

}  // namespace wickora

/*
 * Holds the scene tree and passes state through it. Showing and doom flow from an object to its
 * children and then to its components, whose RefreshLive turns them into hooks. Poses are kept
 * relative to the parent, and world values are worked out by climbing the parents at each call, so
 * moving a parent needs no update below it.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace wickora {
namespace {

// Carries the timer of a delayed destruction.
class Fuse : public Component {};

}  // namespace

Object::Object(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetName(std::string name) {
  scene_.by_name_.Move(*this, name_, name);
  name_ = std::move(name);
}

Object& Object::SetTag(std::string tag) {
  scene_.by_tag_.Move(*this, tag_, tag);
  tag_ = std::move(tag);
  return *this;
}

Object& Object::SetActive(bool active) {
  active_ = active;
  RefreshShowing();
  return *this;
}

void Object::RefreshShowing() {
  const bool showing = active_ && (!parent_ || parent_->showing_);
  if (showing == showing_) return;
  showing_ = showing;
  // By index, here and below: a hook may add children and components.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshShowing();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Done even for a disabled component, for which RefreshLive returns early.
    if (!showing_) scene_.scheduler().StopRoutines(*components_[i]);
    components_[i]->RefreshLive();
  }
}

// Only marks and lists the object, though OnDisable hooks may run at once. With doomed_ set first,
// a second call, even from a hook, does not list it again.
void Object::Destroy() {
  if (doomed_) return;
  doomed_ = true;
  scene_.doomed_.push_back(this);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Destroy();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    scene_.scheduler().StopRoutines(*components_[i]);
    components_[i]->RefreshLive();
  }
}

void Object::DestroyAfter(float seconds) {
  Add<Fuse>().After(seconds, [this] { Destroy(); });
}

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  kept_ = true;
}

Object& Object::CreateChild(std::string name, Vec3 local_position, Vec3 local_euler) {
  Object& child = scene_.Create(std::move(name));
  child.SetParent(this);
  // SetParent kept the world transform, so the local one is set after it: under a parent of scale
  // 2 the local scale was 0.5 and goes back to 1.
  return child.SetLocalPosition(local_position).SetLocalEuler(local_euler).SetLocalScale(Vec3(1));
}

std::vector<Object*>& Object::siblings() { return parent_ ? parent_->children_ : scene_.roots_; }

void Object::SetParent(Object* parent) {
  if (parent == parent_) return;
  for (const Object* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("an object cannot be its own parent");
  }
  // Read before parent_ changes, since both climb through it. siblings() depends on it too: it
  // names the old list before the assignment and the new one after.
  const Pose world_pose = pose();
  const Vec3 world_scale = scale();
  std::erase(siblings(), this);
  parent_ = parent;
  siblings().push_back(this);
  SetPose(world_pose);
  local_scale_ = parent ? world_scale / parent->scale() : world_scale;
  RefreshShowing();
  if (parent && parent->doomed_) Destroy();
}

// The index counts places once the object is taken out, and one past the end appends: the first of
// A, B, C moved to 1 gives B, A, C.
void Object::SetSiblingIndex(std::size_t index) {
  std::vector<Object*>& order = siblings();
  std::erase(order, this);
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(index, order.size())), this);
}

// Depth first: a match deep under the first child comes before the second child itself.
Object* Object::FindChild(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (Object* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component, TypeKey type, Steps steps) {
  component->object_ = this;
  component->type_ = type;
  Component& added = *components_.emplace_back(std::move(component));
  scene_.Register(added, steps);
  // The component has not started, so this can queue its start but calls no hook.
  added.RefreshLive();
}

void Object::Notify(const std::function<void(Component&)>& step) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.live_) component.Guarded([&] { step(component); });
  }
}

Object& Object::SetLocalPosition(Vec3 position) {
  local_pose_.position = position;
  // A new place drops the offset, or the object would be drawn away from it until the next
  // SetDrawOffset.
  draw_offset_ = Vec3(0);
  return *this;
}

Object& Object::SetLocalRotation(const Quat& rotation) {
  local_pose_.rotation = rotation;
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  local_scale_ = scale;
  return *this;
}

Quat Object::rotation() const {
  if (!parent_) return local_rotation();
  // scale() is the product up the tree, so two negative x scales above cancel out here.
  return parent_->rotation() * (parent_->scale().x < 0 ? MirroredInX(local_rotation()) : local_rotation());
}

Object& Object::SetPosition(Vec3 position) { return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

Object& Object::SetRotation(const Quat& rotation) {
  if (!parent_) return SetLocalRotation(rotation);
  const Quat relative = glm::conjugate(parent_->rotation()) * rotation;
  return SetLocalRotation(parent_->scale().x < 0 ? MirroredInX(relative) : relative);
}

Object& Object::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(point - position());
  return direction == Vec3(0) ? *this : SetRotation(LookRotation(direction));
}

Vec3 Object::ToWorld(Vec3 local_point) const {
  const Pose local = local_pose();
  const Vec3 in_parent = local.position + local.rotation * (local_scale_ * local_point);
  return parent_ ? parent_->ToWorld(in_parent) : in_parent;
}

Vec3 Object::ToLocal(Vec3 world_point) const {
  const Pose local = local_pose();
  const Vec3 in_parent = parent_ ? parent_->ToLocal(world_point) : world_point;
  // Undoes ToWorld in reverse order: with position 1, scale 2 and no rotation, 3 becomes 7 there
  // and (7 - 1) / 2 = 3 here. The conjugate is the inverse only for a unit quaternion.
  return glm::conjugate(local.rotation) * (in_parent - local.position) / local_scale_;
}

Mat4 Object::DrawMatrix() const {
  const Pose local = local_pose();
  Mat4 matrix = glm::mat4_cast(local.rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= local_scale_[axis];
  matrix[3] = Vec4(local.position, 1);
  if (parent_) matrix = parent_->DrawMatrix() * matrix;
  // Added after the parent's matrix, so the offset is in world units; children inherit it through
  // this matrix.
  matrix[3] += Vec4(draw_offset_, 0);
  return matrix;
}

}  // namespace wickora

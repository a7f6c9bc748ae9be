#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/state_machine.h"
#include "platform/scene/component.h"

namespace wickora {

using StateMachineRef = std::shared_ptr<const StateMachine>;

// The bones of a skinned mesh. A parent comes before its children; a root's parent is -1.
struct Skeleton {
  std::vector<int> parents;
  std::vector<Pose> bind_pose;  // where the mesh was modelled, in the object's axes
};

// Everything that decides an animator's pose. Plain data: copy it from one animator to another to pose a double.
struct Playback {
  struct Layer {
    const AnimationState* state = nullptr;
    float time = 0;
    float weight = 1;  // over the older layers; grows during a cross-fade
  };
  std::array<Layer, 3> layers{};  // the current state first, then those fading out
};

// Plays a state machine's clips on a skeleton or on plain objects. It runs while live; triggers are taken at any time.
class Animator final : public Component {
 public:
  explicit Animator(StateMachineRef machine, std::shared_ptr<const Skeleton> skeleton = nullptr);

  float speed = 1;
  // Whether clips that travel carry the object with them.
  bool root_motion = true;

  // Takes effect at once. A trigger that is unknown, leads to the current state or finds it busy is forgotten.
  void Fire(std::string_view trigger);
  // Cuts to a state, from its start or from `time`, with no cross-fade. Earlier events are skipped.
  void Play(std::string_view state, float time = 0);
  // Back to the idle state at speed 1, with nothing left waiting.
  void Reset();

  const std::string& state() const { return current().name; }
  bool IsIn(std::string_view state) const { return current().name == state; }
  // Seconds of clip time.
  float state_time() const { return playback_.layers[0].time; }

  // Fades to the new machine's idle state, unless it is the one in use.
  void SetMachine(StateMachineRef machine);
  const StateMachineRef& machine() const { return machine_; }

  // Gives a clip event its meaning, in place of any earlier one. Unbound events do nothing.
  void Bind(std::string event, std::function<void()> action);
  void Bind(std::string event, std::function<void(int)> action);

  // A double that is only shown recorded playback should be disabled, so that it does not play on by itself.
  const Playback& playback() const { return playback_; }
  void SetPlayback(const Playback& playback);

  // Plain object animation: the next bone, counting from 0, is this object's local pose. A state without a clip
  // leaves it alone.
  void Drive(Object& object);

  // Makes `socket` follow a bone. Its parent must stand where this animator's object does.
  void Attach(Object& socket, int bone, Pose offset = {});
  // In the object's axes. The skeleton is posed only when this or the skin is asked for.
  const Pose& BonePose(int bone);
  std::span<const Mat4> Skin();

  // One step: clip time, root motion, events. The engine calls it for every live animator.
  void Advance(float seconds);

 private:
  const AnimationState& current() const { return *playback_.layers[0].state; }
  void Take(const Transition& transition);
  void Enter(const AnimationState& state, float fade);
  void AdvanceFades(float seconds);
  float PlayOn(float seconds);
  void Travel(const Clip& clip, float from, float to);
  void FireEvent(const ClipEvent& event);
  void Blend(std::vector<Pose>& bones);
  void MoveDrivenObjects();
  void Changed() { bones_stale_ = skin_stale_ = driven_stale_ = true; }

  StateMachineRef machine_;
  std::vector<StateMachineRef> former_machines_;  // their states may still be fading out, or be recorded
  std::shared_ptr<const Skeleton> skeleton_;
  Playback playback_;
  std::size_t next_event_ = 0;
  const Transition* waiting_ = nullptr;
  std::vector<std::pair<std::string, std::function<void(int)>>> actions_;
  std::vector<Ref<Object>> driven_;
  std::vector<Pose> rest_, bones_, newer_;
  std::vector<Mat4> skin_;
  bool bones_stale_ = true, skin_stale_ = true, driven_stale_ = true;
};

// The frame's animation step.
void AdvanceAnimators(Scene& scene);

}  // namespace wickora

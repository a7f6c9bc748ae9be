/*
 * Plays a state machine's clips with cross-fades and turns them into bone poses, a skin, moved
 * objects and root motion. Advance first moves the fades, then plays the current clip piece by
 * piece, stopping at its events and its end, and last takes a waiting transition and moves the
 * driven objects. Changes to the playback mark the poses stale; BonePose and Skin compute them
 * when asked. Layers and waiting_ hold plain pointers into the state machines, which must
 * therefore stay alive.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/engine.h"

namespace wickora {
namespace {

Pose Compose(const Pose& parent, const Pose& child) {
  return {parent.position + parent.rotation * child.position, parent.rotation * child.rotation};
}

Pose Inverse(const Pose& pose) {
  const Quat back = glm::conjugate(pose.rotation);
  return {back * -pose.position, back};
}

// Close enough to a spherical blend for a brief cross-fade, and much cheaper.
Pose Mix(const Pose& from, const Pose& to, float share) {
  // A quaternion and its negative are the same rotation, so the sign is flipped where needed to
  // blend the shorter way round.
  const float toward = glm::dot(from.rotation, to.rotation) < 0 ? -share : share;
  return {glm::mix(from.position, to.position, share),
          glm::normalize(from.rotation * (1 - share) + to.rotation * toward)};
}

float Length(const AnimationState& state) { return state.clip ? state.clip->length : 0; }

}  // namespace

Animator::Animator(StateMachineRef machine, std::shared_ptr<const Skeleton> skeleton)
    : machine_(std::move(machine)), skeleton_(std::move(skeleton)) {
  playback_.layers[0].state = &machine_->states().front();
  for (std::size_t bone = 0; skeleton_ && bone < skeleton_->parents.size(); ++bone) {
    const int parent = skeleton_->parents[bone];
    // Turns the bind pose, which is in the object's axes, into one relative to the parent: without
    // rotation, a parent at height 1 and a child at 1.5 give the child a rest of 0.5.
    rest_.push_back(Compose(parent < 0 ? Pose{} : Inverse(skeleton_->bind_pose[parent]), skeleton_->bind_pose[bone]));
  }
}

void Animator::Fire(std::string_view trigger) {
  const Transition* transition = machine_->Route(trigger, state());
  if (!transition || transition->to == state()) return;
  if (state_time() >= current().busy || transition->when_busy == WhenBusy::Interrupt) {
    Take(*transition);
  } else if (transition->when_busy == WhenBusy::Wait) {
    waiting_ = transition;
  }
}

void Animator::Play(std::string_view state, float time) {
  Playback playback;
  playback.layers[0] = {.state = &machine_->State(state), .time = time};
  SetPlayback(playback);
}

void Animator::Reset() {
  speed = 1;
  // An idle loop already under way plays on, so that a team does not breathe in step.
  const AnimationState& idle = machine_->states().front();
  Play(idle.name, &current() == &idle ? state_time() : 0);
}

void Animator::SetMachine(StateMachineRef machine) {
  if (machine == machine_) return;
  // Fading layers, and playback copied elsewhere, may still point at the old machine's states, so
  // it is kept alive.
  if (std::ranges::find(former_machines_, machine_) == former_machines_.end()) former_machines_.push_back(machine_);
  machine_ = std::move(machine);
  waiting_ = nullptr;
  Enter(machine_->states().front(), machine_->states().front().fade);
}

void Animator::Bind(std::string event, std::function<void()> action) {
  Bind(std::move(event), [action = std::move(action)](int) { action(); });
}

void Animator::Bind(std::string event, std::function<void(int)> action) {
  std::erase_if(actions_, [&](const auto& bound) { return bound.first == event; });
  actions_.emplace_back(std::move(event), std::move(action));
}

void Animator::SetPlayback(const Playback& playback) {
  playback_ = playback;
  waiting_ = nullptr;
  next_event_ = 0;
  if (const Clip* clip = current().clip.get()) {
    // The count serves as an index, so a clip's events must be in time order. At 0.5, with events
    // at 0.2, 0.5 and 0.8, the next is the one at 0.5, which still fires.
    next_event_ =
        std::ranges::count_if(clip->events, [&](const ClipEvent& event) { return event.time < state_time(); });
  }
  Changed();
  MoveDrivenObjects();
}

void Animator::Take(const Transition& transition) {
  waiting_ = nullptr;
  const AnimationState& state = machine_->State(transition.to);
  Enter(state, state.fade);
}

void Animator::Enter(const AnimationState& state, float fade) {
  auto& layers = playback_.layers;
  // A state that never showed is simply replaced.
  if (layers[0].weight > 0) std::shift_right(layers.begin(), layers.end(), 1);
  layers[0] = {.state = &state, .weight = fade > 0 ? 0.f : 1.f};
  // The oldest layer counts as fully shown, whatever its weight was, so that Blend finds a layer
  // of weight 1 to start from.
  layers.back().weight = 1;
  next_event_ = 0;
  Changed();
}

void Animator::Advance(float seconds) {
  seconds *= speed;
  if (seconds <= 0) return;
  AdvanceFades(seconds);
  while (seconds > 0) seconds = PlayOn(seconds);
  if (waiting_ && state_time() >= current().busy) Take(*waiting_);
  MoveDrivenObjects();
}

void Animator::AdvanceFades(float seconds) {
  auto& layers = playback_.layers;
  // A layer at weight 1 hides those behind it, so they need not move. Enter gives a smaller weight
  // only when the fade is above zero, which the division relies on.
  for (std::size_t i = 0; i + 1 < layers.size() && layers[i].weight < 1; ++i) {
    layers[i].weight = std::min(layers[i].weight + seconds / layers[i].state->fade, 1.f);
    Playback::Layer& older = layers[i + 1];
    const float length = Length(*older.state), time = older.time + seconds * older.state->speed;
    older.time = length > 0 && older.state->clip->loops ? std::fmod(time, length) : std::min(time, length);
    Changed();
  }
}

// Plays as far as the clip's next event or its end, and returns the seconds left over.
float Animator::PlayOn(float seconds) {
  const AnimationState& state = current();
  if (Length(state) <= 0) return 0;
  const Clip& clip = *state.clip;
  const ClipEvent* event = next_event_ < clip.events.size() ? &clip.events[next_event_] : nullptr;
  // With 0.1 seconds to play from 0.9 at state speed 2, a clip of length 1 wants to reach 1.1 but
  // stops at 1; the 0.1 of clip time left over is handed back as 0.05 seconds.
  const float from = state_time(), wanted = from + seconds * state.speed, stop = event ? event->time : clip.length;
  const float to = playback_.layers[0].time = std::min(wanted, stop);
  if (to > from) Changed();
  if (clip.travels && root_motion && !state.in_place) Travel(clip, from, to);
  if (wanted < stop) return 0;

  if (event) {
    // Moved on before the action runs, because the action may change the state and with it the
    // next event.
    ++next_event_;
    FireEvent(*event);
  } else if (waiting_) {
    Take(*waiting_);
  } else if (!state.then.empty()) {
    const AnimationState& next = machine_->State(state.then);
    Enter(next, next.fade);
  } else if (clip.loops) {
    // Set back directly, so that root motion does not carry the body through the jump from the
    // clip's end to its start.
    playback_.layers[0].time = 0;
    next_event_ = 0;
  } else {
    return 0;
  }
  return (wanted - stop) / state.speed;
}

void Animator::Travel(const Clip& clip, float from, float to) {
  const RootPose before = clip.Root(from), after = clip.Root(to);
  Object& body = object();
  const Vec3 scale = body.local_scale();
  // The body has already turned by the clip's yaw at `from`, so that yaw is taken off the step
  // before the body's own rotation is applied.
  const Vec3 step =
      before.yaw == 0 ? after.position - before.position : FromYaw(-before.yaw) * (after.position - before.position);
  body.SetLocalPosition(body.local_position() + body.local_rotation() * (step * scale));
  if (const float turn = after.yaw - before.yaw; turn != 0) {
    body.SetLocalRotation(glm::normalize(body.local_rotation() * FromYaw(scale.x < 0 ? -turn : turn)));
  }
}

void Animator::FireEvent(const ClipEvent& event) {
  const auto bound = std::ranges::find_if(actions_, [&](const auto& action) { return action.first == event.name; });
  // A copy, because the action may bind others.
  if (bound != actions_.end()) Guarded([action = bound->second, &event] { action(event.argument); });
}

void Animator::Blend(std::vector<Pose>& bones) {
  const auto sample = [this](const Playback::Layer& layer, std::vector<Pose>& into) {
    into = rest_;
    if (layer.state->clip) layer.state->clip->Sample(layer.time, into);
  };
  // AdvanceFades caps weights at exactly 1, so the comparison holds. Layers behind this one are
  // hidden, and the newer ones are mixed over it, oldest first.
  auto layer = std::ranges::find(playback_.layers, 1.f, &Playback::Layer::weight);
  sample(*layer, bones);
  while (layer != playback_.layers.begin()) {
    sample(*--layer, newer_);
    const float share = glm::smoothstep(0.f, 1.f, layer->weight);
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i] = Mix(bones[i], newer_[i], share);
  }
}

void Animator::Drive(Object& object) {
  if (skeleton_) throw std::logic_error("an animator drives either a skeleton or objects");
  driven_.emplace_back(object);
  rest_.push_back({object.local_position(), object.local_rotation()});
}

void Animator::MoveDrivenObjects() {
  // The flag is cleared last, so that a state without a clip leaves it set for the next one that
  // has a clip.
  if (driven_.empty() || !current().clip || !std::exchange(driven_stale_, false)) return;
  Blend(bones_);
  for (std::size_t i = 0; i < driven_.size(); ++i) {
    if (driven_[i]) driven_[i]->SetLocalPosition(bones_[i].position).SetLocalRotation(bones_[i].rotation);
  }
}

void Animator::Attach(Object& socket, int bone, Pose offset) {
  socket.FollowPose(
      [self = Ref<Animator>(*this), bone, offset] { return self ? Compose(self->BonePose(bone), offset) : offset; });
}

const Pose& Animator::BonePose(int bone) {
  if (std::exchange(bones_stale_, false)) {
    Blend(bones_);
    for (std::size_t i = 0; skeleton_ && i < bones_.size(); ++i) {
      // Parents come first, so the parent's pose is already in the object's axes when the child is
      // composed with it.
      if (const int parent = skeleton_->parents[i]; parent >= 0) bones_[i] = Compose(bones_[parent], bones_[i]);
    }
  }
  return bones_.at(bone);
}

std::span<const Mat4> Animator::Skin() {
  if (skeleton_ && std::exchange(skin_stale_, false)) {
    skin_.resize(rest_.size());
    for (std::size_t i = 0; i < skin_.size(); ++i) {
      // Undoes the bind pose, then applies the current one, so a bone still in its bind pose
      // leaves the mesh unmoved.
      const Pose move = Compose(BonePose(static_cast<int>(i)), Inverse(skeleton_->bind_pose[i]));
      skin_[i] = glm::mat4_cast(move.rotation);
      skin_[i][3] = Vec4(move.position, 1);
    }
  }
  return skin_;
}

void AdvanceAnimators(Scene& scene) {
  const float seconds = scene.engine().frame_time();
  scene.ForEach<Animator>([seconds](Animator& animator) {
    if (animator.live()) animator.Advance(seconds);
  });
}

}  // namespace wickora

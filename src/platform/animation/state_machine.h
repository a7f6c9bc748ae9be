#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace wickora {

struct AnimationState {
  std::string name;
  std::shared_ptr<const Clip> clip{};  // none: the bones rest
  std::string then{};                  // follows when the clip ends; empty: the last pose is held
  float fade = 0.15f;                  // seconds of cross-fade into this state
  float busy = 0;                      // seconds of clip time during which the state holds off triggers
  float speed = 1;
  bool in_place = false;  // the clip's root motion is not applied
};

// What a trigger does when it finds the current state busy.
enum class WhenBusy { Drop, Wait, Interrupt };

struct Transition {
  std::string trigger;
  std::string to;
  std::vector<std::string> from{};  // empty: any state
  WhenBusy when_busy = WhenBusy::Drop;
};

// Named states and the triggers that lead to them. The first state is the idle one. Immutable once shared.
class StateMachine {
 public:
  // Throws std::invalid_argument if there is no state, or a name leads nowhere.
  StateMachine(std::vector<AnimationState> states, std::vector<Transition> transitions);

  const std::vector<AnimationState>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  // Throws std::invalid_argument for an unknown name.
  const AnimationState& State(std::string_view name) const;
  // The first transition that takes the trigger in that state, if any.
  const Transition* Route(std::string_view trigger, std::string_view state) const;

 private:
  std::vector<AnimationState> states_;
  std::vector<Transition> transitions_;
};

}  // namespace wickora

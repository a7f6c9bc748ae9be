/*
 * Checks at construction that each state name mentioned by a state or transition exists, so that
 * following one later cannot fail. Both lookups scan their list in order, and the first match
 * wins.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>
#include <stdexcept>

namespace wickora {

StateMachine::StateMachine(std::vector<AnimationState> states, std::vector<Transition> transitions)
    : states_(std::move(states)), transitions_(std::move(transitions)) {
  if (states_.empty()) throw std::invalid_argument("a state machine needs a state");
  for (const AnimationState& state : states_) {
    // Called for its exception alone; the answer is dropped.
    if (!state.then.empty()) State(state.then);
  }
  for (const Transition& transition : transitions_) {
    State(transition.to);
    for (const std::string& from : transition.from) State(from);
  }
}

const AnimationState& StateMachine::State(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &AnimationState::name);
  if (found == states_.end()) throw std::invalid_argument("no animation state is called " + std::string(name));
  return *found;
}

// Order decides: a transition from any state hides later ones with the same trigger. The pointer
// leads into this machine's own list, so it must not outlive the machine.
const Transition* StateMachine::Route(std::string_view trigger, std::string_view state) const {
  for (const Transition& transition : transitions_) {
    if (transition.trigger != trigger) continue;
    if (transition.from.empty() || std::ranges::find(transition.from, state) != transition.from.end())
      return &transition;
  }
  return nullptr;
}

}  // namespace wickora

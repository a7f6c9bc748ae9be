#pragma once

#include <array>

#include "core/words.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace wickora {

class Animator;
class InningsManager;
class NonStrikerBatsman;

// The umpire of a match: signals a decision, shows its prop, and moves the game on after a boundary or a wide.
class UmpireScriptVR final : public Component {
 public:
  struct Links {
    Link<Animator> anim_;
    Link<InningsManager> manager;
    Link<NonStrikerBatsman> runner;            // Either of the two.
    std::array<Template, 4> DecisionObjects_;  // Six, four, out, wide.
    Link<Object> BoundaryPlace_;
    Link<Object> OutPlace_;
  };
  Wiring<Links> links{this};

  void RecieveMessagesForDecision(UmpireDecision Message);

 private:
  void StopRunningForRun();
  // Back to the play view, once the wide has been signalled.
  void WideBallFunc();
};

// Shows a copy of a decision's prop at a place for three seconds.
void ShowDecisionProp(const Template& prop, Object& place);

}  // namespace wickora

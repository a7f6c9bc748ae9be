#pragma once

#include <array>

#include "core/words.h"
#include "platform/scene/scene.h"

namespace wickora {

class Animator;
class WicketKeeperScriptOld;

// The umpire of the game-pad match: signals, shows a decision's prop, and clears up after a boundary.
class UmpireScriptVROld final : public Component {
 public:
  struct Links {
    Link<Animator> anim_;
    Link<WicketKeeperScriptOld> keeper;
    std::array<Template, 3> DecisionObjects_;  // Six, four, out.
    Link<Object> BoundaryPlace_;
  };
  Wiring<Links> links{this};

  void RecieveMessagesForDecision(UmpireDecision Message);

 private:
  // Where the scene has runners: a boundary stops them and stands in place of their runs.
  void StopRunningForRun();
  void ResetNonStrikerEnd();
  Routine ResetAfterSomeTime(float Time);
};

}  // namespace wickora

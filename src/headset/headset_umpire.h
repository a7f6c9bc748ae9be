#pragma once

#include <vector>

#include "core/words.h"
#include "platform/scene/scene.h"

namespace wickora {

class Animator;
class GameManagerHTC;

// The umpire of the headset match. His signals set off the flames and the fireworks.
class UmpireScriptVR_ final : public Component {
 public:
  struct Links {
    Link<GameManagerHTC> manager_;
    Link<Animator> anim_;
    Pose UmpireIdlePosition_;
    Link<Object> FirePositionsContainer;
    Link<Object> FireWorksContainer;
    Template FireEffect;
    std::vector<Template> fireWorks;  // One for each child of the container.
  };
  Wiring<Links> links{this};

  // Signals a wide or a no-ball, and ends the innings at the last wicket. The displays present the boundaries.
  void RecieveMessagesForDecision(UmpireDecision Message);

  // Back to his place, at ease.
  void IdleStandingFunc();
  void Reset() { IdleStandingFunc(); }

  // Animation event of a signal.
  void CreateInstantEffects(UmpireDecision decision);

  void OnStart() override { IdleStandingFunc(); }

 private:
  void CreateFireEffects();

  bool fires_lit_ = false;
};

}  // namespace wickora

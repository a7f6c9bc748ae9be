#pragma once

#include <array>

#include "core/words.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;
class BatsmanOutStats;
class InningsManager;
class MatchBowler;
class UmpireScriptVR;

// What follows a boundary or a wicket: the umpire's signal, the commentators' last word and, for a wicket, the walk
// back. It holds the ball from the event until it ends the ball itself.
class DecisionSequence final : public Component {
 public:
  struct Links {
    Link<InningsManager> manager;
    Link<MatchBowler> bowler;
    Link<UmpireScriptVR> umpire;
    Link<BatsmanOutStats> batsmanStat_;
    Link<Object> striker_model;
    std::array<Link<Animator>, 2> stumps;
  };
  Wiring<Links> links{this};

  bool holds_ball() const { return holds_ball_; }

  void FollowBoundary(UmpireDecision decision);
  void FollowWicket();
  void ShowUmpire(UmpireDecision decision);
  // After the delay the replay phase is over.
  void OutReplay(float delay);
  // Leaves the batsman's walk back, if it shows, and ends the ball.
  void ExitTheBatsmanOutScene();

 private:
  void ShowUmpireAfterSomeTime(float delay, UmpireDecision decision);
  void CompleteReplay();
  Routine ResetAfterAudio();
  void ShowBatsmanOutScene();
  void ReleaseBall();

  bool holds_ball_ = false;
  bool out_scene_showing_ = false;
};

}  // namespace wickora

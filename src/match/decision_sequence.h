#pragma once

#include <array>
#include <string_view>

#include "core/words.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;
class BatsmanOutStats;
class InningsManager;
class MatchBowler;
class ReplayManager;
class ReplayPlayer;
class UmpireScriptVR;

// What follows a boundary or a wicket: the umpire's signal, the replay, the commentators' last word and, for a wicket,
// the walk back. It holds the ball from the event until it ends the ball itself.
class DecisionSequence final : public Component {
 public:
  struct Links {
    Link<InningsManager> manager;
    Link<MatchBowler> bowler;
    Link<UmpireScriptVR> umpire;
    Link<BatsmanOutStats> batsmanStat_;
    Link<ReplayPlayer> replay_;
    Link<ReplayManager> replayManager_;
    Link<Object> umpire_view;
    std::array<Link<Animator>, 2> stumps;
  };
  Wiring<Links> links{this};

  bool holds_ball() const { return holds_ball_; }

  // The bowler sets off: every recorder starts afresh.
  void StartRecording();
  void ResetReplay();

  void FollowBoundary(UmpireDecision decision);
  void FollowWicket();
  void ShowUmpire(UmpireDecision decision);
  // After the delay the ball is replayed, if it is of a kind that is.
  void OutReplay(float delay);
  void CompleteReplay();
  // Cuts the replay or the walk back short, whichever shows.
  void Skip();
  void ShowBatsmanOutScene();
  // Leaves the batsman's walk back, if it shows, and ends the ball.
  void ExitTheBatsmanOutScene();

 private:
  void ShowUmpireAfterSomeTime(float delay, UmpireDecision decision);
  void ShowReplay();
  Routine ResetAfterAudio();
  void ReleaseBall();

  std::string_view MsgForReplay_;
  bool holds_ball_ = false;
  bool out_scene_showing_ = false;
  double out_scene_ends_at_ = 0;  // Game seconds.
};

}  // namespace wickora

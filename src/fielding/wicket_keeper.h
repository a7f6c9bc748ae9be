#pragma once

#include <array>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace wickora {

class Animator;
class AudioSource;
class BallScript;
class InningsManager;
class MatchBowler;
class NewFieldManager;
class NonStrikerBatsman;
class OneCommonScript;
class Striker;

// The wicket-keeper of a match: takes what passes the bat, catches edges, comes up to the stumps and throws back.
class WicketKeeperScript final : public Component {
 public:
  struct Links {
    Link<Animator> anim_;
    Link<InningsManager> manager_;
    Link<MatchBowler> bowler;
    Link<Striker> striker;
    Link<NonStrikerBatsman> runner;  // Either of the two.
    Link<OneCommonScript> shot_model;
    Link<NewFieldManager> fieldManager_;
    Link<AudioSource> source_;  // The sound of the gloves.
    Link<Object> umpire;        // Whom he faces between balls.
    Link<Object> FakeBall_;     // The ball shown in his glove.
    Template BallForThrow_;
    Link<Object> BallSpawnPoint_;
    std::array<Vec3, 2> KeeperWicketNearPos_;  // For a ball at x 0 or more, and for one below.
    Link<Object> StumpsStrikerEnd;
  };
  Wiring<Links> links{this};

  // Standing up to a spinner.
  bool KeeperUp_ = false;

  // What the other players need to know about this ball.
  struct Play {
    bool catchLow = false;                   // He has gathered it, by a take or a dive.
    bool ShotPlayed_ = false;                // It was played away or has beaten him: the field chases it.
    bool KeeperIsComing_ = false;            // He is fetching a slow ball himself.
    bool KeeperGoingTowardsWicket_ = false;  // He leaves a slow ball to the others.
  };
  const Play& play() const { return state_; }

  Animator& anim() const { return *links->anim_; }

  // Sets `ShotPlayed_`, for a ball that neither he nor the bowler will fetch.
  void LeaveBallToField() { state_.ShotPlayed_ = true; }

  // Crouches as the bowler runs in.
  void BeReady();

  // A fielder's throw has arrived: the ball shows in his glove.
  void ReceiveThrow();

  // Turns to the stumps and breaks them, for a run-out at his end.
  void BreakWicket();

  // If he is nearly at the stumps, he takes his place there and the field leaves the ball alone.
  void StopNearWicket();
  // Ready for the next ball. The shot model puts him back on his spot.
  void ResetFucn();

  // Animation events.
  void BallUthao();  // The glove closes on a fetched ball.
  void BallThrowFunc();
  void RemoveTheBails();
  void SelecttCelebrationAnimation();
  void SelecttDisappointedAnimation();

  void OnStart() override;
  void OnFrame() override;

 private:
  struct BallState : Play {
    bool Edge_ = false;
    bool Running_ = false;
    bool Stop_ = false;
    float CountTimeToDecide_ = 0;
    Vec3 Hands_{0};  // Where the take meets the ball, as an offset from him.
    std::size_t wicket_point = 0;
  };

  void ServeTakeWindows(BallScript& ball);
  // The straight take and the dives, standing up as well as back.
  void BallCommingStraight(BallScript& ball);
  void Dive(BallScript& ball, std::string_view trigger);
  void CompleteTake(std::string_view trigger);
  void CheckEdge(const BallScript& ball);
  void DestroyOrigionalBall();
  void DecideOnLooseBall(BallScript& ball);
  void FindWicketTarget(const BallScript& ball);
  Vec3 WicketTargetPos_() const;
  void RunTowardsWicket(const BallScript* ball);
  void RunTowardsBall(BallScript& ball);
  void RotateTowardsTarget(Vec3 point);
  Routine SimulateProjectile(Ref<Object> ball);
  // Turns to the bowler, for the throw.
  void RotateInstantly();
  // A take ends the ball in a few seconds, whether or not he throws it back.
  void ForceTimerToReset();
  void ResetForNewBall();
  void ResetPosition();

  BallState state_;
};

}  // namespace wickora

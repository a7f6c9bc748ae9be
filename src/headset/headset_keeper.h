#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;
class AudioSource;
class BallScript_;
class GameManagerHTC;

// The wicket-keeper of the headset match: takes what gets past the bat and fetches what drops dead beside it. He never
// throws, and leaves dismissals to the client.
class WicketKeeperScript_ final : public Component {
 public:
  struct Links {
    Link<GameManagerHTC> manager_;
    Link<Animator> anim_;
    Link<AudioSource> source_;
    Link<Object> FakeBall_;  // The ball in his gloves.
  };
  Wiring<Links> links{this};

  bool KeeperUp_ = false;  // Standing up to the stumps, for a spinner.
  // Where every reset puts him.
  Vec3 StandingPos_{0};
  Quat StandingRotation_ = kNoRotation;

  // He is fetching the ball, and nobody else should.
  bool KeeperIsGoingToPick_() const { return state_.fetching; }

  void BeReady();
  void ResetFucn();
  // One frame's stride toward a point, without his clips.
  void MoveTowardsTarget(Vec3 point, float speed);

  // Animation events.
  void BallUthao();  // He has picked the ball up.
  void ShowStats();
  void SelecttCelebrationAnimation();

  void OnFrame() override;

 private:
  struct ThisBall {
    bool catchLow = false;  // He has taken it.
    bool Edge_ = false;     // Off the bat, on the full.
    bool ShotPlayed_ = false;
    bool fetching = false;
    Ref<BallScript_> trans_Ball;  // The ball that he is taking or picking up.
    bool Stop_ = false;           // He has stooped for it.
    float CountTimeToDecide_ = 0;
  };

  GameManagerHTC& manager() const { return *links->manager_; }
  Animator& anim() const { return *links->anim_; }

  void ServeTakeWindows(BallScript_& ball);
  void BallPickupFunc(BallScript_& ball);
  void DestroyOrigionalBall();
  void DecideOnLooseBall(BallScript_& ball);
  void RunTowardsBall(BallScript_& ball);
  void RotateInstantly();
  void SelecttDisappointedAnimation();
  // Sends the bowler back to his mark.
  void ResetForToGoBack();

  ThisBall state_;
};

}  // namespace wickora

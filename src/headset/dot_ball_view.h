#pragma once

#include "platform/scene/object.h"

namespace wickora {

class Animator;
class BallScript_;
class GameManagerHTC;

// What the mirror shows after a dot ball: the delivery again if the keeper took it, or else the crowd clapping.
class DotBallView final : public Component {
 public:
  struct Links {
    Link<GameManagerHTC> gameManager_;
    Link<Animator> replay_camera;
    std::vector<Ref<Animator>> clappers;
    Link<Object> ReplayStumps_;
    Link<Object> Stumps_;  // The striker's own.
  };
  Wiring<Links> links{this};

  void Show();
  // Back to the play view, from whichever view is on.
  void FinishDotBallReplay();
  // Whatever shows now will not cut back to the play by itself.
  void CancelViewTimers() { CancelTasks(); }

  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  void ShowCrowd();
  void ShowDotBallReplay();
  void RotateReplayCamera();
  void RemoveReplayBall();

  Pose replay_camera_start_;
  Ref<BallScript_> replay_ball_;
};

}  // namespace wickora

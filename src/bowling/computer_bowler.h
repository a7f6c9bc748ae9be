#pragma once

#include "bowling/match_bowler.h"

namespace wickora {

class MoveTargetSpotRandomly;
class SmoothCameraOrbit;
class SmoothCameraOrbit1BAT;

// The computer's bowler, at whom the player bats. He pitches where a wandering marker happens to stop.
class BallThrowScript final : public MatchBowler {
 public:
  // Where on its rig the play camera waits. Its side is where the scene put it, and each placement for a left-armer
  // takes it across the bowler to the other side.
  static constexpr Vec3 kPaceCameraStart{-0.4f, 4.77f, -36};
  static constexpr Vec3 kSpinCameraStart{-0.4f, 5.8f, -20};

  struct Stage {
    Link<MoveTargetSpotRandomly> movingSpot_;
    // On the play camera: the chase brings it in with a pace bowler, and the animation with a spinner. A spinner's
    // placement leaves the chase as the last ball left it.
    Link<SmoothCameraOrbit> chase;
    Link<Animator> CameraAnim_;
    Link<SmoothCameraOrbit1BAT> smothcamera_;
  };
  Wiring<Stage> stage{this};

  // In a two-device match a player places the marker, and the ball does not turn.
  bool aimed_by_player = false;

  // Shows a new player how to bat with the controls in use. Without a picture there is no tutorial.
  Ref<Object> TutorialImage;
  // Lets the ball come on, if the tutorial is holding it; answers whether it was.
  bool DismissTutorial();

  // Clip events.
  void LockMovingSpot() override;
  // Cuts to the walk back. No clip raises it, since every wicket leads there by itself.
  void ShowBattingCard();

 private:
  void OnMarkTaken() override;
  void OnRunUp() override;
  void OnRelease() override;
  void UseReleaseTable(Object& BallPos_, float& speed) override;
  float Turn() override;

  void PlaceMainCamera();
  void ReadyMarker();
  // Holds the ball in mid-air under the tutorial.
  void swipeDemo();

  bool has_bowled_ = false;
};

}  // namespace wickora

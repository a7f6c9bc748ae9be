#pragma once

namespace wickora {

class Animator;
class SmoothCameraOrbit;
class SmoothCameraOrbit1BAT;
struct MatchCast;

// The rigs on and above the play camera of the batting scene.
struct BattingCameraRigs {
  SmoothCameraOrbit& chase;
  Animator& animation;
  SmoothCameraOrbit1BAT& push_in;
};

// Each makes all the numbered cameras of its scene and enters them in the cast, once the bowler and the keeper exist.
BattingCameraRigs AddBattingCameras(MatchCast& cast);
// Answers the play camera's animation.
Animator& AddBowlingCameras(MatchCast& cast);

}  // namespace wickora

#pragma once

namespace wickora {

class Animator;
class Object;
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

// A white ball is lost against the crowd unless it is drawn large, with a streak behind it.
void HighlightBall(Object& ball);

// What only some cameras see.
enum class MatchLayer { Marker = 19, People, Stumps };
// Moves all that is drawn on an object and its children.
void DrawOnLayer(Object& object, MatchLayer layer);
void HideFrom(Object& camera, MatchLayer layer);

}  // namespace wickora

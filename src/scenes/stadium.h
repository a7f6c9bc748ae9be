#pragma once

#include "platform/scene/scene.h"

namespace wickora {

class Animator;

// Stadiums differ in their colours and their hour of day; the field of play is the same in all.
inline constexpr int kStadiumCount = 3;

// The parts of a stadium that the rest of a scene is wired to.
struct Stadium {
  Object& root;
  Object& ground;    // Tagged "Ground".
  Object& boundary;  // The lidded wall on the rope, tagged "Stadium".
  Object& field;     // The looks of the ground.
  Object& stands;
  Object& banners;
  Object& crowd;
  Animator& striker_stumps;  // On the object that is tagged "Wickets" and has the collider.
  Animator& bowler_stumps;
};

// Builds the whole ground under one new top-level object: field, pitch, stumps, boundary, stands and sky. An index
// that names no stadium gives the first.
Stadium BuildStadium(Scene& scene, int stadium_index = 0);

// The same, under an object of the caller's, as a template's recipe needs.
Stadium BuildStadium(Object& root, int stadium_index);

}  // namespace wickora

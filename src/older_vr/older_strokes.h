#pragma once

#include "batting/stroke_tables.h"

// How the game-pad match's computer batsman answers a delivery.
namespace wickora {

struct PacedStroke {
  constexpr PacedStroke(ShotName name = ShotName::None, float speed = 1) : name(name), speed(speed) {}
  bool operator==(const PacedStroke&) const = default;

  ShotName name;
  float speed;  // Of its clip.
};

// How far from the bat the ball is when he starts his stroke, by the spot's length.
float OlderStrokeDistance(float length);

// The spot's line is measured from where he stands, and `swing` is the slider's value. Some balls get no stroke.
PacedStroke OlderStroke(PitchingSpot spot, float swing, float height_above_bat, Random& random);

}  // namespace wickora

#pragma once

#include <string_view>

#include "batting/stroke_tables.h"

namespace wickora {

enum class BallSwingingKinds { OutSwing, Straight, InSwing };

// How a batsman reads the swing slider. A bowler of the other hand swings it the other way.
BallSwingingKinds ReadSwing(float slider, bool same_hands);

// A delivery as a computer batsman judges it. The spot's line is measured from where he stands.
struct JudgedDelivery {
  PitchingSpot spot;
  BallSwingingKinds swing;
  float height_above_bat;
};

// The computer's stroke, which may be "Leave" or "Duck". In practice he lets more balls go.
std::string_view MatchStroke(const JudgedDelivery& delivery, Random& random);
std::string_view PracticeStroke(const JudgedDelivery& delivery, Random& random);

constexpr bool IsEvasion(std::string_view stroke) { return stroke == "Leave" || stroke == "Duck"; }

}  // namespace wickora

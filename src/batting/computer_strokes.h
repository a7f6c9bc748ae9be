#pragma once

#include "batting/stroke_tables.h"

namespace wickora {

// How a batsman reads the swing slider. A bowler of the other hand swings it the other way.
BallSwingingKinds ReadSwing(float slider, bool same_hands);

// A delivery as a computer batsman judges it. The spot's line is measured from where he stands.
struct JudgedDelivery {
  PitchingSpot spot;
  BallSwingingKinds swing;
  float height_above_bat;
};

// The computer's stroke, which may be "Leave" or "Duck". In practice he lets more balls go.
ShotName MatchStroke(const JudgedDelivery& delivery, Random& random);
ShotName PracticeStroke(const JudgedDelivery& delivery, Random& random);

constexpr bool IsEvasion(ShotName stroke) { return stroke == ShotName::Leave || stroke == ShotName::Duck; }

}  // namespace wickora

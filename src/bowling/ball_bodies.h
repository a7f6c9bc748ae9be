#pragma once

#include "core/ground.h"
#include "platform/physics/body.h"

// How a ball flies and bounces before it meets the bat, and after.
namespace wickora {

inline constexpr BodyDefinition kDeliveredBody{
    .radius = ground::kBallRadius, .mass = ground::kDeliveredBallMass, .bounciness = ground::kDeliveredBallBounciness};

inline constexpr BodyDefinition kStruckBody{.radius = ground::kBallRadius,
                                            .mass = ground::kStruckBallMass,
                                            .bounciness = ground::kStruckBallBounciness,
                                            .grip = ground::kOutfieldGrip,
                                            .rolling_resistance = ground::kOutfieldRollingResistance};

}  // namespace wickora

/*
 * Flies the ball with both arcs from four distances and checks that it comes within 2 units of the
 * gloves while staying above the ground.
 */
#include "fielding/throw_flight.h"

#include <gtest/gtest.h>

#include "platform/scene/engine.h"

namespace wickora {
namespace {

TEST(ThrowFlight, EveryThrowComesWithinTheReceiversReachWithoutTouchingTheGround) {
  constexpr Vec3 kGloves{0, 1.4f, 0};
  for (const ThrowArc& arc : {kFlatThrow, kLob}) {
    for (const float distance : {3.f, 12.f, 40.f, 80.f}) {
      Engine engine;
      Object& ball = engine.scene().Create("Ball", {distance, 2.5f, 0});
      ThrowFlight flight(ball, kGloves, arc);
      // The distance is tested before Advance, so the loop stops at the first position within
      // reach. If Advance returns false first, the check after the loop fails.
      while (glm::distance(ball.position(), kGloves) >= 2 && flight.Advance(ball, kPhysicsStep)) {
        ASSERT_GT(ball.position().y, 0);
      }
      EXPECT_LT(glm::distance(ball.position(), kGloves), 2) << arc.elevation << " degrees over " << distance;
    }
  }
}

}  // namespace
}  // namespace wickora

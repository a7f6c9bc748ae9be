/*
 * Launches balls into small scenes and checks what the colliders report and what velocity the body
 * ends with. The fixture owns the engine, and its launch helper puts a body and a counting
 * component on a new ball. Advancing the engine runs the simulation, which calls back into that
 * component, and the tests then read its tallies.
 */
#include <gtest/gtest.h>

#include "platform/physics/body.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

class ContactCounter : public Component {
 public:
  void OnContact(const Contact& contact) override {
    ++contacts[contact.other.name()];
    // Read before any deflection is written, so it holds the velocity the bounce left: -22.8 for a
    // ball that hit at 38 with bounciness 0.6.
    velocity_at_contact = object().Get<Body>()->velocity();
    if (deflection) object().Get<Body>()->SetVelocity(*deflection);
  }
  void OnTrigger(const Contact&) override { ++triggers; }

  std::map<std::string, int> contacts;
  int triggers = 0;
  Vec3 velocity_at_contact;
  std::optional<Vec3> deflection;
};

class PhysicsTest : public testing::Test {
 protected:
  ContactCounter& Launch(Vec3 from, Vec3 velocity, const BodyDefinition& definition = {}) {
    Object& ball = scene_.Create("ball", from);
    // Scaling the impulse by the mass makes the ball start at the given velocity whatever it
    // weighs.
    ball.Add<Body>(definition).AddImpulse(velocity * definition.mass);
    return ball.Add<ContactCounter>();
  }

  Engine engine_;
  Scene& scene_ = engine_.scene();
};

TEST_F(PhysicsTest, TheFastestBallNeverPassesThroughThinStumps) {
  // At 38 a ball covers 0.76 in a 0.02 second step, over ten times the box's depth of 0.06, so
  // testing positions step by step would miss it.
  scene_.Create("stumps", {0, 0, 8.5f}).Add<Collider>(BoxShape{{0.4f, 1.05f, 0.06f}, {0, 0.525f, 0}});
  Random random(1);
  for (int i = 0; i < 500; ++i) {
    const float speed = i % 2 ? 38 : random.Float(18, 38);
    ContactCounter& ball = Launch({random.Float(-0.19f, 0.19f), random.Float(0.1f, 1), random.Float(4, 6)},
                                  {0, 0, speed}, {.mass = 0.8f, .bounciness = 0.6f, .uses_gravity = false});
    engine_.Advance(0.4f);
    ASSERT_EQ(ball.contacts["stumps"], 1);
    ASSERT_NEAR(ball.velocity_at_contact.z, -0.6f * speed, 0.1f);
    ball.object().Destroy();
  }
}

TEST_F(PhysicsTest, ARollingBallStopsAndCountsNoNewBounces) {
  scene_.Create("ground").Add<Collider>(GroundShape{});
  ContactCounter& ball = Launch({0, 1, 0}, {0, 0, 15}, {.bounciness = 0.3f});
  engine_.Advance(2);
  const int bounces = ball.contacts["ground"];
  EXPECT_GE(bounces, 2);
  EXPECT_LE(bounces, 3);
  EXPECT_GT(ball.object().Get<Body>()->velocity().z, 1);
  engine_.Advance(6);
  EXPECT_EQ(ball.contacts["ground"], bounces);
  // Exactly zero: the ball has to come to rest, not merely become slow.
  EXPECT_EQ(ball.object().Get<Body>()->velocity(), Vec3(0));
  EXPECT_NEAR(ball.object().position().y, 0.07f, 1e-3f);
}

TEST_F(PhysicsTest, NothingLeavesAnEnclosureAndAVelocityWrittenInAContactStands) {
  scene_.Create("wall").Add<Collider>(EnclosureShape{.radius = 20, .height = 10});
  for (const Vec3& velocity : {Vec3(35, 0, 5), Vec3(0, 35, 1)}) {
    ContactCounter& ball = Launch({0, 1, 0}, velocity, {.uses_gravity = false});
    // Sinking at 1 unit a second, the ball touches nothing else before the second is over, so the
    // count stays at 1.
    ball.deflection = Vec3(-1, -1, -1);
    engine_.Advance(1);
    EXPECT_EQ(ball.contacts["wall"], 1);
    EXPECT_EQ(ball.object().Get<Body>()->velocity(), Vec3(-1, -1, -1));
  }
}

TEST_F(PhysicsTest, ATriggerIsReportedOnceAndDoesNotDeflect) {
  scene_.Create("thick", {0, 0, 5}).Add<Collider>(CapsuleShape{.radius = 2}, true);
  scene_.Create("thin", {0, 0, 12}).Add<Collider>(BoxShape{{1, 1, 0.01f}}, true);
  ContactCounter& ball = Launch({}, {0, 0, 30}, {.uses_gravity = false});
  engine_.Advance(1);
  EXPECT_EQ(ball.triggers, 2);
  EXPECT_GT(ball.object().position().z, 29);
  // The ray reports triggers too: a capsule of radius 2 around z = 5 begins at 3.
  EXPECT_NEAR(CastRay(scene_, {}, kForward, 100).value().distance, 3, 0.01f);
}

TEST_F(PhysicsTest, AForceLastsOneStepAndGoingKinematicStopsTheBall) {
  Body& body = *Launch({}, {}, {.mass = 2, .uses_gravity = false}).object().Get<Body>();
  body.AddForce({100, 0, 0});
  engine_.Advance(1);
  // Force 100 on mass 2 for one 0.02 second step gives 100 / 2 * 0.02 = 1; lasting the whole
  // second it would give 50.
  EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
  body.SetKinematic(true);
  body.SetKinematic(false);
  EXPECT_EQ(body.velocity(), Vec3(0));
}

}  // namespace
}  // namespace wickora

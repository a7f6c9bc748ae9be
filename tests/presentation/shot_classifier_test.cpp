#include "presentation/shot_classifier.h"

#include <gmock/gmock.h>

#include "bowling/ball.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "presentation/commentary.h"
#include "presentation/headset_commentary.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

using enum ShotFlight;

// A ball at knee height in a straight flight, watched by one edition's classifier.
struct Stroke {
  Stroke(bool headset, Vec3 velocity, bool struck = true) {
    ball.Add<Body>(BodyDefinition{.uses_gravity = false}).SetVelocity(velocity);
    BallScript& state = ball.Add<BallScript>();
    state.HittedWithBat_ = struck;
    if (headset) {
      voice = AddHeadsetCommentary(engine.scene());
      classifier = ball.Add<BallScriptForCommentry_>(*engine.scene().Find<CommentryForHTC_>(), state.HittedWithBat_);
    } else {
      voice = AddCommentary(engine.scene());
      classifier = ball.Add<BallScriptForCommentry>(*engine.scene().Find<CommentryForHTC>());
    }
    voice->SetEnabled(false);  // So that its lines stay in the queue.
    engine.Advance(0.2f);
  }

  Engine engine;
  Object& ball = engine.scene().Create("Ball", {0, 0.5f, 0});
  Ref<Commentator> voice;
  Ref<ShotClassifier> classifier;
};

TEST(ShotClassifier, LabelsAStrokeByItsSpeedAndRise) {
  struct Case {
    bool headset;
    Vec3 velocity;
    ShotFlight flight;
    Prediction prediction;
    std::size_t lines;  // One for defence; two for a ball timed well or in the air.
  };
  // Climbing 2 units a second is a rise of about 5 degrees: lofted only for a fast ball.
  for (const Case& c : {
           Case{false, {0, 0, 20}, GroundShot, Prediction::None, 1},
           {false, {0, 2, 25}, GroundShot, Prediction::None, 0},
           {false, {0, 0, 30}, GroundShot, Prediction::None, 2},
           {false, {0, -4, 40}, GroundShot, Prediction::None, 2},
           {false, {0, 2, 32}, UppishShot, Prediction::CouldSix, 2},
           {false, {0, 8, 22}, UppishShot, Prediction::CouldSix, 2},
           {false, {0, 8, 10}, UppishShot, Prediction::CouldOut, 2},
           {true, {0, 2, 32}, GroundShot, Prediction::None, 2},
           {true, {0, 8, 22}, UppishShot, Prediction::CouldOut, 2},
       }) {
    SCOPED_TRACE(fmt::format("headset {}, climb {}, pace {}", c.headset, c.velocity.y, c.velocity.z));
    Stroke stroke(c.headset, c.velocity);
    EXPECT_EQ(stroke.classifier->ShotStatus, c.flight);
    EXPECT_EQ(stroke.voice->InTheAirPrediction_, c.prediction);
    EXPECT_EQ(stroke.voice->audioQueue.size(), c.lines);
  }
}

TEST(ShotClassifier, SaysNothingOfADelivery) {
  Stroke stroke(false, {0, 8, 22}, false);
  EXPECT_EQ(stroke.classifier->ShotStatus, None);
  EXPECT_FALSE(stroke.voice->Speaking());
}

TEST(ShotClassifier, RemarksOnALoftedBallsLandingAndOnceOnTheGap) {
  Stroke lofted(false, {0, 8, 10});
  lofted.engine.scene().Create("Ground").SetTag("Ground").Add<Collider>(GroundShape{});
  lofted.ball.Get<Body>()->uses_gravity = true;
  lofted.engine.Advance(5);
  EXPECT_THAT(lofted.voice->audioQueue, testing::Contains("Commentary/Match/BatsmanShot/11").Times(1));

  Stroke pushed(true, {0, 0, 10});
  for (float z : {5.0f, 10.0f})
    pushed.engine.scene().Create("Gap", {0, 0.5f, z}).SetTag("Gap").Add<Collider>(BoxShape{}, true);
  pushed.engine.Advance(2);
  EXPECT_EQ(pushed.voice->audioQueue.size(), 2u);
}

}  // namespace
}  // namespace wickora

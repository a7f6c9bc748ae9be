/*
 * Tracks one ball: contacts set its flags and inform an optional judge, while each frame measures
 * its flight and may schedule a path prediction. The prediction runs once per ball, after a short
 * delay, along the line from a stored start to where the ball is by then. Free functions find the
 * ball in play by its tag and clear the field.
 */
#include "bowling/ball.h"

#include <utility>

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"
#include "presentation/replay_record.h"

namespace wickora {
namespace {

// A struck ball has settled on its line after this distance; its direction is then taken over a short moment.
constexpr float kPredictAfterDistance = 2;
constexpr float kPredictionDelay = 0.15f;
constexpr int kGroundPoints = 10;
constexpr float kGroundPointSpacing = 7;

// What the stumps or the boundary leave of the ball's velocity.
constexpr Vec3 kDeadBallVelocity{1, 1, 1};

}  // namespace

Body& BallScript::body() const { return *object().Get<Body>(); }

Vec3 BallScript::position() const { return object().position(); }

void BallScript::OnCreate() { RealInitialPos_ = InititalPos_ = position(); }

void BallScript::OnFrame() {
  if (HittedWithBat_ && DistanceTraveled_ > kPredictAfterDistance) SchedulePrediction(kPredictionDelay);
  Measure();
}

void BallScript::Measure() {
  DistanceTraveled_ = glm::distance(RealInitialPos_, position());
  if (const Object* batsman = scene().FindWithTag("Batsman")) Distance_ = Distance(*batsman, object());
  CurrentSpeed_ = glm::length(body().velocity());
}

void BallScript::OnContact(const Contact& contact) {
  const std::string& tag = contact.other.tag();
  if (tag == "Wickets") {
    HitStumps(contact.other);
  } else if (tag == "Stadium" || tag == "OuterBoundary") {
    ReachBoundary();
  } else if (tag == "Batsman") {
    HitBatsman();
  } else if (tag == "Ground") {
    Bounce();
  }
}

void BallScript::HitStumps(Object& stumps) {
  HittedWithWicket_ = true;
  Animator* animator = stumps.GetInParents<Animator>();
  if (animator && (!judge_ || judge_->StumpsMayBreak())) FireAndRecord(*animator, "Bold");
  body().SetVelocity(kDeadBallVelocity);
  if (judge_) judge_->StumpsHit(*this);
}

void BallScript::ReachBoundary() {
  body().SetVelocity(kDeadBallVelocity);
  const bool first_time = !std::exchange(GotBoundry_, true);
  if (first_time && judge_) judge_->BoundaryReached(*this, countBallBounces_ == 0 ? 6 : 4);
}

void BallScript::HitBatsman() {
  body().SetVelocity(body().velocity() / 2.0f);
  Hitted_ = true;
  // Counting this touch as a bounce means that a ball reaching the boundary off the body scores 4,
  // and that on_first_bounce stays silent.
  ++countBallBounces_;
}

void BallScript::Bounce() {
  Hitted_with_Pitch = true;
  if (countBallBounces_ == 0 && on_first_bounce) on_first_bounce();
  ++countBallBounces_;
}

void BallScript::FindPointsOfBall() {
  if (!OnlyOnce_) InititalPos_ = position();
  SchedulePrediction(kPredictionDelay);
}

void BallScript::SchedulePrediction(float delay) {
  // The flag is set before the wait, so calls in the frames between queue nothing more. A second
  // run would append another ten points to dir_.
  if (!std::exchange(OnlyOnce_, true)) After(delay, [this] { FindNewPoint(); });
}

void BallScript::FindNewPoint() {
  const Vec3 here = position();
  // A climbing ball's points lie closer together, since part of each step goes upward.
  const Vec3 step = Normalized(here - InititalPos_) * kGroundPointSpacing;
  // Starting at 1 leaves out the ball's own spot. A level path gives points 7 to 70 units ahead,
  // while a direction of (0.6, 0.8, 0) spaces them 4.2 apart.
  for (int i = 1; i <= kGroundPoints; ++i) {
    const Vec3 point = here + step * static_cast<float>(i);
    dir_.emplace_back(point.x, 0, point.z);
  }
  NoteSide(here.x >= 0);
  PointFound_ = true;
}

void BallScript::NoteSide(bool went_left) {
  if (!judge_) return;
  // For a left-hander the sides swap: with the ball at -x both comparisons are false, hence equal,
  // and LeftSide_ becomes true.
  LeftSide_ = went_left == (judge_->StrikerHand() == BattingHand::Right);
  judge_->BallWentLeft(went_left);
}

BallScript* BallInPlay(Scene& scene) {
  const Object* ball = scene.FindWithTag("Ball");
  return ball ? ball->Get<BallScript>() : nullptr;
}

bool LeftPlay(const BallScript& ball) { return ball.object().tag() != "Ball"; }

void RemoveAllBalls(Scene& scene) {
  // This reaches balls whatever their tag; thrown ones carry no BallScript and are found by tag
  // instead.
  scene.ForEach<BallScript>([](BallScript& ball) { ball.object().Destroy(); });
  while (Object* thrown = scene.FindWithTag("FakeBall")) thrown->Destroy();
}

}  // namespace wickora

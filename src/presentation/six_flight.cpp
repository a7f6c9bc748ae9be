/*
 * Lets a six be seen flying on past the boundary. Physics steps copy the ball's velocity until the
 * boundary is registered; from then on, frames move a separate likeness under gravity until it
 * reaches the surface below. A ball that has bounced gets no likeness.
 */
#include "presentation/six_flight.h"

#include "bowling/ball.h"
#include "core/ground.h"
#include "platform/physics/body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/ribbons.h"

namespace wickora {
namespace {

constexpr Vec3 kFall{0, -9.81f, 0};

// The height of the grass, or of the seats that rise behind the boards.
float SurfaceUnder(Vec3 point) {
  // At 84 from the centre a point is 10 into the stands, so the seats there are 2.2 + 0.6 * 10 =
  // 8.2 high.
  constexpr float kFrontRow = 74, kFrontRowHeight = 2.2f, kRake = 0.6f;
  const float into_stands = glm::length(Vec2(point.x, point.z)) - kFrontRow;
  return into_stands < 0 ? ground::kBallRadius : kFrontRowHeight + kRake * into_stands;
}

}  // namespace

void SixFlight::OnPhysicsStep() {
  const BallScript& ball = *object().Get<BallScript>();
  // Keeps the velocity from before the boundary, which the likeness starts with.
  if (ball.GotBoundry_) return;
  velocity_ = ball.body().velocity();
  in_the_air_ = ball.countBallBounces_ == 0;
}

void SixFlight::OnFrame() {
  if (!in_the_air_ || !object().Get<BallScript>()->GotBoundry_) return;
  if (!likeness_) TakeOff();
  velocity_ += kFall * frame_time();
  likeness_->Move(velocity_ * frame_time());
  in_the_air_ = likeness_->position().y > SurfaceUnder(likeness_->position());
}

void SixFlight::TakeOff() {
  likeness_ = scene().Create("Six", object().position()).SetTag(kTag);
  dress_(*likeness_);
  object().Get<MeshRenderer>()->SetEnabled(false);
  if (auto* streak = object().Get<TrailRenderer>()) streak->SetEnabled(false);
}

void SixFlight::OnDestroy() {
  if (likeness_) likeness_->Destroy();
}

}  // namespace wickora

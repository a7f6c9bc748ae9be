#include "presentation/ball_coverage.h"

#include <algorithm>
#include <cmath>

#include "core/ground.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "presentation/camera_rigs.h"
#include "presentation/six_flight.h"

namespace wickora {
namespace {

// The subject ignores a low ball's bounces, and stays at about a fielder's waist.
constexpr float kLowestSubject = 1.1f;
constexpr float kGlideRate = 12;  // Of the remaining way, a second.
constexpr float kCloseInFrom = 0.2f;
constexpr float kClosedInBy = 2;
constexpr float kCloseUpZoom = 0.55f;

// The shot: the stroke is left in the picture for a moment, and then the camera moves off.
constexpr float kMoveOffAt = 0.15f;
constexpr float kMovedBy = 1.3f;
constexpr float kTrailingDistance = 17;
constexpr float kTrailingHeight = 5;
constexpr float kTrailingFieldOfView = 38;
// The camera climbs above a skied ball, and so sees it against the grass, with the fielders under it.
constexpr float kExtraClimb = 0.35f;
constexpr float kSwingRate = 2;
// A straight hit is covered from the side: swinging right round would make the viewer giddy.
constexpr float kWidestSwing = 115;

// The throw.
constexpr float kShoulderAngle = 28;
constexpr float kShoulderDistance = 11;
constexpr float kShoulderHeight = 5.5f;
constexpr float kHalfPictureHeight = 5.5f;  // In units, at the subject.
constexpr float kWidestLens = 45;
// The camera tilts up by only this share of a lob, and so keeps the players in the picture.
constexpr float kShareOfLob = 0.3f;

float Easing(float rate, float frame_time) { return 1 - std::exp(-rate * frame_time); }

}  // namespace

void BallCoverage::OnLateFrame() {
  const Object* ball = FindBall();
  if (ball) last_seen_ = ball->drawn_position();
  seconds_unseen_ = ball ? 0 : seconds_unseen_ + frame_time();
  last_seen_.y = std::max(Lerp(last_seen_.y, kLowestSubject, closeness()), kLowestSubject);
  if (seconds_on_air_ == 0) OpenOn(last_seen_);
  seconds_on_air_ += frame_time();
  subject_->SetPosition(Lerp(subject_->position(), SubjectFor(last_seen_), Easing(kGlideRate, frame_time())));
  Frame(subject_->position());
}

float BallCoverage::closeness() const { return glm::smoothstep(kCloseInFrom, kClosedInBy, seconds_unseen_); }

void BallCoverage::SetFieldOfView(float degrees) {
  object().Get<Camera>()->field_of_view = degrees * Lerp(1.f, kCloseUpZoom, closeness());
}

const Object* ShotCoverage::FindBall() const {
  const Object* six = scene().FindWithTag(SixFlight::kTag);
  return six ? six : scene().FindWithTag("Ball");
}

// The camera lets a six go at the rope.
Vec3 ShotCoverage::SubjectFor(Vec3 ball) const {
  const float short_of = std::min(1.f, ground::kBoundaryRadius / std::max(1.f, glm::length(Vec2(ball.x, ball.z))));
  return ball * Vec3(short_of, 1, short_of);
}

void ShotCoverage::OpenOn(Vec3 /*ball*/) {
  subject().SetPosition(opening_subject_);
  opening_offset_ = object().position() - opening_subject_;
  opening_field_of_view_ = object().Get<Camera>()->field_of_view;
  yaw_ = 0;
}

void ShotCoverage::Frame(Vec3 subject) {
  const float moved = glm::smoothstep(kMoveOffAt, kMovedBy, seconds_on_air());
  const float bearing = DeltaAngle(0, YawOf(subject - Vec3(0, 0, ground::kCreaseZ)));
  yaw_ = Lerp(yaw_, std::clamp(bearing, -kWidestSwing, kWidestSwing), Easing(kSwingRate * moved, frame_time()));

  const Vec3 trailing{0, kTrailingHeight + kExtraClimb * (subject.y - kLowestSubject), -kTrailingDistance};
  object().Get<FollowCamera>()->offset = FromYaw(yaw_) * Lerp(opening_offset_, trailing, moved);
  SetFieldOfView(Lerp(opening_field_of_view_, kTrailingFieldOfView, moved));
}

const Object* ThrowCoverage::FindBall() const { return scene().FindWithTag("FakeBall"); }

Vec3 ThrowCoverage::SubjectFor(Vec3 ball) const { return {ball.x, Lerp(kLowestSubject, ball.y, kShareOfLob), ball.z}; }

void ThrowCoverage::OpenOn(Vec3 ball) {
  subject().SetPosition(ball);
  const Vec3 thrower{ball.x, 0, ball.z};
  Vec3 stand = thrower + FromYaw(kShoulderAngle) * Normalized(thrower) * kShoulderDistance;
  // Never in the crowd.
  if (glm::length(stand) > ground::kBoundaryRadius) stand = Normalized(stand) * ground::kBoundaryRadius;
  object().SetPosition(stand + kUp * kShoulderHeight);
}

void ThrowCoverage::Frame(Vec3 subject) {
  const float range = glm::distance(object().position(), subject);
  SetFieldOfView(std::min(kWidestLens, 2 * glm::degrees(std::atan2(kHalfPictureHeight, range))));
}

}  // namespace wickora

/*
 * Steers the camera late in each frame: it picks a subject and a lens, then covers a share of the
 * remaining turn. While a ball is watched its position is remembered, so the view can linger there
 * before returning to rest.
 */
#include "older_vr/gaze.h"

#include <algorithm>
#include <cmath>

#include "bowling/ball.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace wickora {
namespace {

// Of the remaining turn, a second.
constexpr float kFollowingRate = 7;
constexpr float kReturningRate = 3.5f;
constexpr float kLingerSeconds = 0.6f;

// Half the height to keep in view. At 20 units the lens is 2 * atan(7 / 20), about 39 degrees; at
// 10 it would be 70 and is capped at 55.
constexpr float kHalfViewAtBall = 7;  // Units.
constexpr float kWidestGaze = 55;     // Degrees.
// The gaze ignores low bounces, and stays under a skied ball so that the ground is not lost.
constexpr float kLowestGaze = 1.3f;
// For a ball 10 up the gaze aims at 7, and the half view grows by the missing 3 to keep the ball
// in the picture.
constexpr float kShareOfHeight = 0.7f;

}  // namespace

void Gaze::OnEnable() {
  seconds_to_linger_ = 0;
  // A share of 1 jumps straight to rest, without easing.
  TurnTo(resting_subject_, resting_lens_, 1);
}

void Gaze::OnLateFrame() {
  if (const Object* ball = FindBallToWatch()) {
    last_seen_ = ball->drawn_position();
    seconds_to_linger_ = kLingerSeconds;
  }
  seconds_to_linger_ -= frame_time();
  if (seconds_to_linger_ <= 0) return TurnTo(resting_subject_, resting_lens_, kReturningRate * frame_time());

  const Vec3 subject{last_seen_.x, std::max(last_seen_.y * kShareOfHeight, kLowestGaze), last_seen_.z};
  const float half_view = kHalfViewAtBall + std::max(last_seen_.y - subject.y, 0.0f);
  const float lens = 2 * glm::degrees(std::atan2(half_view, glm::distance(object().position(), subject)));
  TurnTo(subject, std::min(lens, kWidestGaze), kFollowingRate * frame_time());
}

// A ball in play counts only between being struck and reaching the boundary. The tagged ball is
// sought only when none is in play.
const Object* Gaze::FindBallToWatch() const {
  const BallScript* ball = BallInPlay(scene());
  if (!ball) return scene().FindWithTag("FakeBall");
  return ball->HittedWithBat_ && !ball->GotBoundry_ ? &ball->object() : nullptr;
}

void Gaze::TurnTo(Vec3 subject, float lens, float share) {
  const Vec3 now = object().euler();
  const Vec3 wanted = ToEuler(LookRotation(subject - object().position()));
  object().SetEuler({LerpAngle(now.x, wanted.x, share), LerpAngle(now.y, wanted.y, share), 0});
  float& field_of_view = object().Get<Camera>()->field_of_view;
  field_of_view = Lerp(field_of_view, lens, share);
}

}  // namespace wickora

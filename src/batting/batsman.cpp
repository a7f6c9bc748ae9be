/*
 * Holds the part of batting that human and computer batsmen share. While a ball is in play,
 * WatchBall finds it and MeasureBall takes its distances, which WaitForBall uses to slow the
 * stroke's clip. At contact StrikeBall or LaunchBall swaps the delivered ball for a new one with
 * an impulse. TakeGuard undoes all this before the next ball, returning him to the pose saved in
 * OnCreate.
 */
#include "batting/batsman.h"

#include "batting/shot_model.h"
#include "bowling/ball.h"
#include "core/sounds.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "presentation/replay_record.h"

namespace wickora {
namespace {

// Every stroke's clip meets the ball this many seconds in, about this far in front of the batsman.
constexpr float kContactTime = 0.2f;
constexpr float kContactDistance = 1.3f;
// For the last of the downswing he is committed.
constexpr float kCommittedTime = 0.06f;

}  // namespace

void Batsman::OnCreate() {
  OrigionalPositionBatsman_ = object().position();
  InitalRotation_ = object().rotation();
}

void Batsman::ManageSpeedOfBatsmanAnimator() { anim().speed = 1; }

void Batsman::PlaybatSound(int index_) {
  constexpr const char* clips_[] = {sounds::kBatSoft, sounds::kBatMedium, sounds::kBatHard};
  index_ >= 0 && index_ < std::ssize(clips_) ? rig->source_->Play(clips_[index_]) : rig->source_->Play();
}

void Batsman::SoftenIfDefending() {
  // The exchange clears the flag, so one block is softened once: a force of 20 becomes about 6.7.
  if (std::exchange(DefensiveMode_, false)) ForceAmount_ /= 3;
}

bool Batsman::IsLeftHanded() const { return object().local_scale().x < 0; }

BallScript* Batsman::WatchBall() {
  if (!ball_ || ball_->object().doomed() || LeftPlay(*ball_)) ball_ = BallInPlay(scene());
  return ball_.get();
}

void Batsman::MeasureBall(const BallScript& ball) {
  const Vec3 from_ball_to_bat = rig->Bat_->position() - ball.position();
  // The leg-side sign mirrors x for a left-hander, so reach and timing checks need no separate
  // case for him.
  DistanceX_ = from_ball_to_bat.x * LegSide();
  DistanceY_ = from_ball_to_bat.y;
  DistanceZ_ = object().position().z - ball.position().z;
}

void Batsman::PlayStroke(ShotName stroke) {
  ShotName_ = stroke;
  if (stroke != ShotName::None) FireAndRecord(anim(), Word(stroke));
}

void Batsman::WaitForBall(const BallScript& ball) {
  if (!CreateFakeBall_ || ball.HittedWithBat_ || !anim().IsIn(Word(ShotName_))) return;
  const float swing_left = kContactTime - anim().state_time();
  const float way_left = DistanceZ_ - kContactDistance;
  const float pace = ball.body().velocity().z;
  if (swing_left < kCommittedTime || way_left <= 0 || pace <= 0 || ball.Hitted_) return;
  // The clip is stretched to last until the ball arrives: with 0.1 s of swing left, 2 units to go
  // and a pace of 10, the speed becomes 0.5. The minimum lets it only fall during a stroke;
  // ManageSpeedOfBatsmanAnimator puts it back to 1. The checks above keep the divisor positive.
  anim().speed = std::min(anim().speed, swing_left * pace / way_left);
}

BallScript& Batsman::StrikeBall(int direction_index, bool lofted) {
  const Object& launch_point = rig->CommonScript_->GetThisDirectionOfShot(direction_index, lofted);
  return LaunchBall(launch_point.position(), -LegSide() * ForceAmount_ * launch_point.right());
}

BallScript& Batsman::LaunchBall(Vec3 from, Vec3 impulse) {
  rig->source_->Play();
  if (ball_) ball_->object().Destroy();
  // He swivels out of the way of his own stroke.
  object().Get<Collider>()->SetEnabled(false);
  // From here ball_ is the struck ball, so callers should go on with the returned reference and
  // not one they took earlier.
  ball_ = scene().Spawn(rig->NewFakeBall_, from).Get<BallScript>();
  ball_->body().AddImpulse(impulse);
  return *ball_;
}

void Batsman::TakeGuard() {
  CreateFakeBall_ = false;
  ShotName_ = ShotName::None;
  // A ball that was hidden for a stroke is found by nobody else.
  if (ball_) ball_->object().Destroy();
  ball_ = nullptr;
  object().SetPose({OrigionalPositionBatsman_, InitalRotation_});
  // LaunchBall switched this collider off, and it stays off until he takes guard again.
  object().Get<Collider>()->SetEnabled(true);
  anim().Reset();
}

}  // namespace wickora

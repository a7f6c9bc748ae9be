#include "bowling/release.h"

#include "bowling/ball.h"
#include "core/ground.h"
#include "platform/physics/body.h"

namespace wickora {
namespace {

// The speed factor at which a ball is bowled dead flat, and the loop it gains for each unit below that.
constexpr float kFlatSpeedFactor = 2.5f;
constexpr float kLoopImpulse = 7;

}  // namespace

Vec3 BowlingEnd::Mark(BowlerTypes_ kind) const {
  const Marks& marks = IsLeftArm(kind) ? StaringPointLeft_ : StaringPoint_;
  return IsSpin(kind) ? marks.spin : marks.pace;
}

void BowlingEnd::TakeMark(Object& bowler, BowlerTypes_ kind) const {
  bowler.SetPose({.position = Mark(kind)});

  // A left-arm spinner has a clip of his own; a left-arm pace bowler is a right-armer in the mirror.
  Vec3 scale = bowler.local_scale();
  scale.x = IsPace(kind) && IsLeftArm(kind) ? -ground::kBowlerScale : ground::kBowlerScale;
  bowler.SetLocalScale(scale);
}

std::string_view RunUpTrigger(BowlerTypes_ kind) {
  if (IsPace(kind)) return "Run";
  return IsLeftArm(kind) ? "LeftRunSpin" : "RunSpin";
}

BallScript& ReleaseBall(const Template& ball, const Object& release_point, Vec3 spot, float speed_factor) {
  const Vec3 hand = release_point.position();
  BallScript& released = *release_point.scene().Spawn(ball, hand, release_point.rotation()).Get<BallScript>();
  released.body().AddImpulse((spot - hand) * speed_factor);
  released.body().AddImpulse(release_point.up() * (kFlatSpeedFactor - speed_factor) * kLoopImpulse);
  return released;
}

}  // namespace wickora

/*
 * Runs a field in which the man nearest to the ball is the one let loose. ChasingField looks for
 * him each frame and, when he changes, sets a flag on its men: stop2_ for a ball that has bounced,
 * Stop_ for a catch. A man's Chase then reads the flag that fits the ball and hands over to the
 * derived class's ground or air chase.
 */
#include "fielding/chasing_field.h"

#include <algorithm>
#include <utility>

#include "bowling/ball.h"
#include "fielding/steering.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace wickora {
namespace {

constexpr float kStride = 1;
// A ball in the air is his once it comes this near to his line, across the ground or along it.
constexpr float kCatchingLine = 3;

}  // namespace

std::string_view TriggerFor(std::span<const BandedTrigger> table, float value) {
  for (const BandedTrigger& row : table) {
    if (row.band.Holds(value)) return row.trigger;
  }
  return {};
}

void ChasingFielder::OnCreate() { InitialPosition_ = object().position(); }

Animator& ChasingFielder::anim() const { return *object().Get<Animator>(); }

Vec3 ChasingFielder::GapTo(const BallScript& ball) const { return glm::abs(ball.position() - object().position()); }

bool ChasingFielder::IsUnder(const BallScript& ball) const {
  const Vec3 gap = GapTo(ball);
  // Height is left out, so he is under a ball however high it is.
  return gap.x <= kStride && gap.z <= kStride;
}

void ChasingFielder::RotateTowardsTarget(Vec3 point) { TurnTowards(object(), point, rotationSpeed_ * frame_time()); }

void ChasingFielder::MoveTowardsTarget(Vec3 point) {
  wickora::MoveTowardsTarget(object(), {point.x, 0, point.z}, MovingSpeed_ * frame_time());
}

void ChasingFielder::ThrowFunc() { anim().Fire("Throw"); }

bool ChasingFielder::StartsCelebrating() { return !std::exchange(Celebrate_, true); }

bool ChasingFielder::MayChase(const BallScript& ball) const {
  // Before the first bounce the ball must also have come off the bat; after it, only stop2_
  // counts.
  return ball.countBallBounces_ > 0 ? !stop2_ : !Stop_ && ball.HittedWithBat_;
}

void ChasingFielder::Chase(BallScript& ball) {
  if (!MayChase(ball)) return;
  ball.countBallBounces_ > 0 ? ChaseOnTheGround(ball) : ChaseInTheAir(ball);
}

void ChasingFielder::Reset() {
  CancelTasks();
  object().SetPosition(InitialPosition_);
  anim().Reset();
  stop2_ = true;
  Celebrate_ = false;
}

void ChasingField::OnCreate() {
  for (const Object* child : object().children()) fielders_.emplace_back(child->Get<ChasingFielder>());
}

void ChasingField::OnFrame() {
  const BallScript* ball = BallInPlay(scene());
  if (!ball || ball->HittedWithWicket_) return;
  // One bounce is only the delivery pitching.
  if (!ball->HittedWithBat_ && ball->countBallBounces_ < 2) return;

  const int nearest = NearestTo(ball->position());
  if (ball->countBallBounces_ > 0) {
    // Acting only on a change keeps "Stop" from being fired at the others every frame.
    if (std::exchange(prevIndex_, nearest) != nearest) MakeAllOthersStop(nearest);
    return;
  }
  const Vec3 gap = glm::abs(ball->position() - fielders_[nearest]->object().position());
  // Near along one axis is enough: gaps of 2 and 20 pass, 4 and 4 do not. prevIndex2_ is touched
  // only once that holds.
  if (std::min(gap.x, gap.z) < kCatchingLine && std::exchange(prevIndex2_, nearest) != nearest) {
    MakeAllOthersStop2(nearest);
  }
}

int ChasingField::NearestTo(Vec3 point) const {
  const auto range = [point](const Ref<ChasingFielder>& man) { return glm::distance(man->object().position(), point); };
  return static_cast<int>(std::ranges::min_element(fielders_, {}, range) - fielders_.begin());
}

// The flag is chosen by pointer to member, so one loop serves both chases. kNobody is -1 and
// matches no man, so it stops them all.
void ChasingField::FreeOnly(int index, bool ChasingFielder::*stopped) {
  for (int i = 0; const Ref<ChasingFielder>& fielder : fielders_) {
    (*fielder).*stopped = i++ != index;
    if ((*fielder).*stopped) fielder->anim().Fire("Stop");
  }
}

void ChasingField::StopAllFielders() {
  MakeAllOthersStop(kNobody);
  MakeAllOthersStop2(kNobody);
}

void ChasingField::ResetPositionsOfFielders() {
  // Reset stops every man for the ground chase. If the last one were remembered, he would not be
  // freed when he is nearest to the next ball too.
  prevIndex_ = kNobody;
  for (const Ref<ChasingFielder>& fielder : fielders_) fielder->Reset();
}

}  // namespace wickora

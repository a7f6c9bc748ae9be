/*
 * Plays one fielder's part in a delivery: he turns to the ball each frame, and its flags decide
 * whether he celebrates, stops for a boundary or chases. A ball on the ground is halted until the
 * picking clip's event swaps it for one in his hand, which a coroutine lobs to the bowler; a ball
 * in the air is caught and counts as a wicket. Wicket, boundary and take each ask the innings to
 * end the ball after a delay of their own.
 */
#include "older_vr/older_fielder.h"

#include <utility>

#include "batting/batsman.h"
#include "fielding/throw_flight.h"
#include "older_vr/older_bowlers.h"
#include "older_vr/older_innings.h"
#include "older_vr/older_keeper.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "presentation/older_vr_commentary.h"

namespace wickora {
namespace {

constexpr float kOlderPickingDistance = 1;
constexpr float kOlderHighestCatch = 4;
constexpr Vec3 kBowlersHands{0, 1.4f, 0};

// Seconds from each event to the end of the ball.
constexpr float kEndAfterBowled = 12;
constexpr float kEndAfterBoundary = 5;
// A pick-up spends 1.5 of these before the ball leaves his hand, which leaves the lob 5.5 seconds
// until this request falls due.
constexpr float kEndAfterTake = 7;

// Seconds.
constexpr float kBowledBallLingers = 2;
constexpr float kPickUpToThrow = 1;
constexpr float kThrowToRelease = 0.5f;

}  // namespace

void FilderAIOld::OnFrame() {
  if (BallScript* ball = BallInPlay(scene())) {
    RotateTowardsTarget(ball->position());
    return DistanceMeasurment(*ball);
  }
  const OlderInnings& innings = *links->innings;
  // With no ball in play he watches the bowler while something tagged FakeBall is found, and the
  // batsman otherwise.
  const Object& target = scene().FindWithTag("FakeBall") ? innings.bowler().object() : innings.cast->batsman->object();
  RotateTowardsTarget(target.position());
}

void FilderAIOld::DistanceMeasurment(BallScript& ball) {
  if (ball.HittedWithWicket_) {
    if (!StartsCelebrating()) return;
    anim().Fire("Celebrate");
    CallResetFunction(kEndAfterBowled);
    ball.object().DestroyAfter(kBowledBallLingers);
  } else if (ball.GotBoundry_) {
    if (std::exchange(saw_boundary_, true)) return;
    anim().Fire("Stop");
    CallResetFunction(kEndAfterBoundary);
  } else {
    Chase(ball);
  }
}

void FilderAIOld::ChaseOnTheGround(BallScript& ball) {
  if (Distance(object(), ball.object()) > kOlderPickingDistance) return RunAt(ball);
  ball.body().SetVelocity(Vec3(0));
  anim().Fire("Pick");
}

void FilderAIOld::ChaseInTheAir(BallScript& ball) {
  if (!IsUnder(ball)) return RunAt(ball);
  // He waits under a ball that is still too high and tests again next frame: with a gap of 5 he
  // stands still, at 3.5 he catches it.
  if (GapTo(ball).y > kOlderHighestCatch) return anim().Fire("Stop");
  anim().Fire("Catch");
  anim().Fire("Celebration");
  TakeInHand(ball);
  OlderInnings& innings = *links->innings;
  innings.CatchTaken();
  innings.cast->commentator->HowWasBall(CommentryManager::Remark::Catch);
}

void FilderAIOld::RunAt(const BallScript& ball) {
  MoveTowardsTarget(ball.position());
  anim().Fire("Run");
}

Object& FilderAIOld::TakeInHand(BallScript& ball) {
  ball.object().Destroy();
  CallResetFunction(kEndAfterTake);
  Object& held = scene().Spawn(links->ball_, links->BallSpwnPoint_->position());
  held.SetParent(links->BallSpwnPoint_.get());
  return held;
}

// The catching clip has this event too; by then the ball is gone.
void FilderAIOld::PickupFunction() {
  BallScript* ball = BallInPlay(scene());
  if (!ball) return;
  links->innings->cast->keeper->Relax();
  Run(SimulateProjectile(TakeInHand(*ball)));
}

Routine FilderAIOld::SimulateProjectile(Ref<Object> bal_) {
  co_await Seconds{kPickUpToThrow};
  ThrowFunc();
  co_await Seconds{kThrowToRelease};
  OlderBowler& bowler = links->innings->bowler();
  // The target is fixed at the release, 1.4 above where the bowler stands then, so the lob does
  // not follow him if he moves.
  ThrowFlight flight(*bal_, bowler.object().position() + kBowlersHands, kLob);
  while (flight.Advance(*bal_, frame_time())) co_await NextFrame{};
  bal_->Destroy();
  bowler.ReceiveThrow();
  // When the player bowls, the keeper's arrival at his place ends the ball, if that comes before
  // the request made in TakeInHand.
  links->innings->cast->keeper->MoveBack_ = true;
}

void FilderAIOld::CallResetFunction(float delay) { links->innings->EndBallAfter(delay); }

void FilderAIOld::Reset() {
  ChasingFielder::Reset();
  saw_boundary_ = false;
}

void FilderAIOld::SelectFilderNextIdleAnimation() {
  anim().Fire(engine().decoration_random().Chance(0.5f) ? "idle1" : "idle2");
}

}  // namespace wickora

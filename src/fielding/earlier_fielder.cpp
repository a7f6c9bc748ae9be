/*
 * Runs a fielder from the chase to the throw at the bowler's end. OnFrame steers him and reads the
 * ball's state, the two chase overrides gather the ball, and clip events carry on through
 * PickupFunction and BallThrowFunc. Once gathered, the real ball is destroyed and FakeBall_ shows
 * in his hand until a new one is spawned for the throw. Wickets, catches and throws end in
 * CallResetFunction, which puts the whole field back.
 */
#include "fielding/earlier_fielder.h"

#include <utility>

#include "batting/runner.h"
#include "bowling/match_bowler.h"
#include "core/camera_numbers.h"
#include "fielding/throw_flight.h"
#include "fielding/umpire.h"
#include "fielding/variety.h"
#include "fielding/wicket_keeper.h"
#include "match/innings_manager.h"
#include "match/innings_rules.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

// An angle of exactly 90 still takes TurnLeft90, and 225 takes TurnRight135. Below 45 or above 315
// no band fits, and he throws without a turn.
constexpr BandedTrigger kTurnsBeforeThrow[] = {
    {From(45).To(90), "TurnLeft90"},     {Above(90).To(135), "TurnLeft135"},  {Above(135).Below(225), "Turn180"},
    {From(225).To(270), "TurnRight135"}, {Above(270).To(315), "TurnRight90"},
};
constexpr BandedTrigger kCatchesByHeight[] = {{UpTo(1), "CatchForward"}, {UpTo(2), "CatchMid"}, {UpTo(3), "Catch"}};

// The pace cuts the flight to two thirds of its planned time, while the ball falls under a
// stronger gravity than the 6.8 used for its speed. The two nearly cancel: over 20 units the ball
// passes the target about 0.4 above the line of aim.
constexpr ThrowArc kEarlierThrow{.elevation = 35, .range_gravity = 6.8f, .pace = 1.5f};
// From the bowler, in units.
constexpr float kThrowIsNear = 4;
// Must stay below kThrowIsNear, or the bowler would never get ready before the ball arrives.
constexpr float kThrowHasArrived = 2.5f;

// Seconds to the field's reset.
constexpr float kResetAfterBowled = 10;
constexpr float kResetAfterDismissal = 7;
constexpr float kResetAfterThrow = 1;

// Seconds for each step of a return: rising with the ball, turning, taking aim, and watching it arrive.
constexpr float kStepOfReturn = 1;
constexpr float kDeadBallLies = 2;

}  // namespace

std::string_view TurnBeforeThrow(float angle) { return TriggerFor(kTurnsBeforeThrow, angle); }

std::string_view CatchAtHeight(float height) { return TriggerFor(kCatchesByHeight, height); }

// CatchTaken_ belongs to the field, not to a fielder, so it is cleared here; otherwise OnFrame
// would still see a catch on the next ball.
void FielderManager::ResetPositionsOfFielders() {
  CatchTaken_ = false;
  ChasingField::ResetPositionsOfFielders();
}

void FilderAI::OnFrame() {
  if (BallScript* ball = BallInPlay(scene())) {
    RotateTowardsTarget(ball->position());
    DistanceMeasurment(*ball);
  } else if (NowRotateIt_) {
    RotateTowardsTarget(links->Bowler_->object().position());
  } else if (!BallPicked_) {
    // From the pick-up until NowRotateIt_ is set no branch steers him, which leaves his heading to
    // the turning clip.
    RotateTowardsTarget(links->batsman->position());
  }
  // The catcher skips the clip because he holds the ball, but he asks for the reset like the
  // others.
  if (links->field->CatchTaken_ && StartsCelebrating()) {
    if (!BallPicked_) anim().Fire("Celebrate");
    ResetFieldAfter(kResetAfterDismissal);
  }
}

void FilderAI::DistanceMeasurment(BallScript& ball) {
  // A broken wicket comes before any chase. The ball lies for 2 seconds and the field resets after
  // 10.
  if (ball.HittedWithWicket_) {
    if (!StartsCelebrating()) return;
    anim().Fire("Celebrate");
    ResetFieldAfter(kResetAfterBowled);
    return ball.object().DestroyAfter(kDeadBallLies);
  }
  if (!ball.GotBoundry_) return Chase(ball);
  if (MayChase(ball)) PullUp(ball);
}

void FilderAI::PullUp(const BallScript& ball) {
  (ball.countBallBounces_ > 0 ? stop2_ : Stop_) = true;
  // The running clip has its own way to a halt; from any other state the plain stop serves.
  anim().Fire(anim().IsIn("Running") ? "RunToStop" : "Stop");
}

void FilderAI::ChaseOnTheGround(BallScript& ball) {
  if (Distance(object(), ball.object()) > ballPickingDistance_) return anim().Fire("Run");
  // Takes away the ball's forward speed and presses it gently down, so that it is still there when
  // the clip's event calls PickupFunction.
  ball.body().SetVelocity(-kUp);
  anim().Fire("Pick");
}

void FilderAI::ChaseInTheAir(BallScript& ball) {
  if (!IsUnder(ball)) return anim().Fire("Run");
  const std::string_view take = CatchAtHeight(GapTo(ball).y);
  // He is under the ball but it is too high: at 3.4 he stands and waits, and at 2.6 he takes it
  // with Catch.
  if (take.empty()) return anim().Fire("Stop");
  anim().Fire(take);
  ball.object().Destroy();
  // BallPicked_ keeps him out of the celebration that CatchTaken_ starts, and Catching_ holds the
  // wicket until CallResetFunction books it.
  BallPicked_ = Catching_ = links->field->CatchTaken_ = true;
  links->FakeBall_->SetActive(true);
  links->source_->Play();
  links->umpire->RecieveMessagesForDecision(UmpireDecision::Out);
}

// The catching clips have this event too; by then the ball is gone.
void FilderAI::PickupFunction() {
  BallScript* ball = BallInPlay(scene());
  if (!ball) return;
  // Taken before the ball is destroyed, since the turn is chosen from where it lay.
  const float angle = GetAngle(ball->position());
  ball->object().Destroy();
  links->manager_->links->KeeperScript_->anim().Fire("Idle");
  links->nonStriker_->YouShouldStopNow();
  links->nonStriker_->links->partner->YouShouldStopNow();
  BallPicked_ = true;
  links->FakeBall_->SetActive(true);

  const bool turns = !TurnBeforeThrow(angle).empty();
  if (turns) Run(RotateCharacterWithAnimaton(angle, kStepOfReturn));
  // With a turn, the clip starts after 1 second, he faces the bowler after 2 and throws after 3.
  // Without one, he does both after 1.
  After(kStepOfReturn * (turns ? 2 : 1), [this] { MakeRotationOn(); });
  After(kStepOfReturn * (turns ? 3 : 1), [this] { ThrowFunc(); });
}

// The modulo brings negative yaws into the table's range: -90 becomes 270.
float FilderAI::GetAngle(Vec3 target) const { return glm::mod(YawOf(object().position() - target), 360.0f); }

Routine FilderAI::RotateCharacterWithAnimaton(float angle, float Time) {
  co_await Seconds{Time};
  anim().Fire(TurnBeforeThrow(angle));
}

void FilderAI::BallThrowFunc() {
  links->FakeBall_->SetActive(false);
  Run(SimulateProjectile(scene().Spawn(links->ball_, links->FakeBall_->position())));
  // This set follows its throws on the keeper's camera.
  if (links->manager_->rules().player_bats) links->manager_->ActiveDesiredCamera(kKeeperCamera);
}

Routine FilderAI::SimulateProjectile(Ref<Object> bal) {
  MatchBowler& bowler = *links->Bowler_;
  ThrowFlight flight(*bal, bowler.object().position(), kEarlierThrow);
  // The ball is tested first because it may have gone during the wait for a frame. Even then the
  // bowler finishes his catch below, so play goes on.
  while (bal && flight.Advance(*bal, frame_time())) {
    bowler.RotateTowardsTarget(bal->position());
    const float range = Distance(*bal, bowler.object());
    if (range < kThrowIsNear) bowler.GetReadyForCatch();
    if (range < kThrowHasArrived) break;
    co_await NextFrame{};
  }
  if (bal) bal->Destroy();
  bowler.anim().Fire("Catch");
  bowler.ReceiveThrow();
  if (links->manager_->rules().player_bats) links->nonStriker_->StopRun();
  After(kStepOfReturn, [this] { GiveSomedelay(); });
}

// A run-out ends the ball in its own time.
void FilderAI::GiveSomedelay() {
  // Counted from a second after the ball arrives, so a run-out resets the field 8 seconds after
  // the throw ends, and other throws after 2.
  if (links->manager_->delivery().dismissal) return ResetFieldAfter(kResetAfterDismissal);
  After(kResetAfterThrow, [this] {
    links->Bowler_->SkipBtnFunc();
    CallResetFunction();
  });
}

void FilderAI::ResetFieldAfter(float seconds) {
  After(seconds, [this] { CallResetFunction(); });
}

void FilderAI::CallResetFunction() {
  // Booked before the field resets, because Reset clears Catching_. The exchange keeps a second
  // call from booking the wicket again.
  if (std::exchange(Catching_, false)) links->manager_->PlayerGotOut(DismissalKind::CatchOut);
  links->field->ResetPositionsOfFielders();
}

void FilderAI::Reset() {
  ChasingFielder::Reset();
  BallPicked_ = NowRotateIt_ = Catching_ = false;
  links->FakeBall_->SetActive(false);
}

void FilderAI::SelectFilderNextIdleAnimation() { anim().Fire(engine().decoration_random().Pick(kIdleTriggers)); }

void FilderAI::SelecttCelebrationAnimation() { anim().Fire(engine().decoration_random().Pick(kCelebrationTriggers)); }

}  // namespace wickora

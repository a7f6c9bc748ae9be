/*
 * Takes a fielder through one ball: wait, run, gather, throw and hand over to the next delivery.
 * OnFrame picks the stage from the flags in state_, and the chase goes from BallFoundAndProceed
 * down to BallPakarLO once the ball is within reach. From there clip events lead: BallUthao puts
 * the ball in his hand, and BallThrowFunc sends it to the bowler or keeper. The flight's end
 * settles a run-out or moves play on, and Reset clears state_ for another ball.
 */
#include "fielding/fielder.h"

#include "batting/runner.h"
#include "bowling/ball.h"
#include "bowling/match_bowler.h"
#include "core/camera_numbers.h"
#include "core/ground.h"
#include "fielding/field_manager.h"
#include "fielding/steering.h"
#include "fielding/throw_flight.h"
#include "fielding/variety.h"
#include "fielding/wicket_keeper.h"
#include "match/innings_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "presentation/commentary.h"
#include "presentation/replay_record.h"
#include "presentation/shot_classifier.h"

namespace wickora {

namespace {

constexpr float RotationSpeed_ = 9;
constexpr float kReactionDistance = 6;  // How far the ball goes before anyone moves.
constexpr float kReach = 3;
constexpr float kLongestRun = 50;
constexpr float kSlowBall = 6;  // Below this speed he runs straight at the ball.
// A ball that has bounced and is slower than this is fetched even inside kReactionDistance.
constexpr float kDyingBall = 2;

// The pick-up clip's hand touches the grass here, measured from where he began to stoop.
constexpr Vec3 kPickUpPoint{0.2f, ground::kBallRadius, 2.2f};
constexpr float kPickUpDrawSpeed = 5;
constexpr float kCatchDrawSpeed = 18;

constexpr float kReceivingHeight = 1.4f;
constexpr float kHandsUpDistance = 5;
constexpr float kArrivalDistance = 2;

}  // namespace

void NewFielderAI::OnStart() { InitailRotation_ = object().rotation(); }

void NewFielderAI::OnFrame() {
  // Comes before the search for a ball in play, because a caught ball has lost its tag but must
  // still be drawn into his hands.
  if (state_.BallPicked_ && !state_.PickedUp_) return DrawBallIntoHand();
  BallScript* ball = BallInPlay(scene());
  if (!ball) {
    // The throwing clip is left out so that he keeps facing the receiver after the ball has left
    // play.
    if (!state_.Out_ && !links->anim_->IsIn("Throw")) RotateTowardsTarget(links->Batsman_->object().position());
  } else if (state_.PickedUp_) {
    RotateTowardsTarget(Receiver().object().position());
  } else if (!state_.Out_ && (ball->HittedWithBat_ || links->Keeper_->play().ShotPlayed_)) {
    BallFoundAndProceed(*ball);
  }
}

void NewFielderAI::BallFoundAndProceed(BallScript& ball) {
  if (ball.GotBoundry_) StopMe();
  if (state_.Stop_) return RotateTowardsTarget(ball.position());
  // A push that dies by the bat must be fetched too.
  const bool dying = ball.countBallBounces_ > 0 && ball.CurrentSpeed_ < kDyingBall;
  // Asks for the ground points now, as the chase below cannot start without them.
  if (dying) ball.FindPointsOfBall();
  // A ball that has gone 4 units at speed 5 is left for now; one that has bounced and slowed to
  // 1.5 is chased at once.
  if ((ball.DistanceTraveled_ <= kReactionDistance && !dying) || !ball.PointFound_) return;
  DecideWhereTheBallIs(ball);
}

void NewFielderAI::DecideWhereTheBallIs(BallScript& ball) {
  // Each fielder covers one half only, so a ball on the other side stops him for good unless he is
  // released.
  if (ball.LeftSide_ != LeftSide_) {
    StopMe();
  } else if (Distance(object(), ball.object()) <= kReach) {
    BallPakarLO(ball);
  } else {
    FindNearestDistance(ball);
  }
}

void NewFielderAI::FindNearestDistance(const BallScript& ball) {
  if (!state_.DecidedPos_) {
    // Chosen once and then kept, so that he doesn't swerve between points. If no point is near
    // enough it stays empty, and he tries again next frame.
    state_.DecidedPos_ = NearestGroundPoint(object().position(), ball.dir_);
    return;
  }
  const float distance = glm::distance(object().position(), *state_.DecidedPos_);
  if (distance >= kLongestRun) return StopMe();

  // He joins the runners once per ball; a second entry would upset the count on which the field
  // manager's pruning depends.
  if (!std::exchange(state_.OnlyOnce_, true)) {
    StartRunning();
    links->field->CheckLesserDistance(*this, distance);
  }
  // With the point at x = 10 and the ball at x = 12, the ball has passed, and waiting on the point
  // would be useless. He then runs at the ball itself.
  if (ball.CurrentSpeed_ < kSlowBall || HasPassed(ball.position(), *state_.DecidedPos_)) {
    MoveTowardsBall(ball);
  } else {
    SteerToCutOff(ball, *state_.DecidedPos_);
  }
}

void NewFielderAI::SteerToCutOff(const BallScript& ball, Vec3 point) {
  const auto pull_up = [this] {
    // RunToCutOff calls this in every frame he stands on the point, so the clip is fired only
    // while he still runs.
    if (IsRunning()) FireAndRecord(*links->anim_, "Stop");
  };
  const auto turn_towards = [this](Vec3 target) { RotateTowardsTarget(target); };
  RunToCutOff(object(), point, ball.position(), {.turn_towards = turn_towards, .pull_up = pull_up});
}

void NewFielderAI::MoveTowardsBall(const BallScript& ball) {
  RotateTowardsTarget(ball.position());
  StartRunning();
}

void NewFielderAI::StartRunning() {
  if (!IsRunning()) FireAndRecord(*links->anim_, "Run");
}

bool NewFielderAI::IsRunning() const { return links->anim_->IsIn("Running"); }

// Covers a share of the remaining angle, so the turn eases out: at 60 frames a second the share is
// 0.15, and a 40 degree turn starts with 6.
void NewFielderAI::RotateTowardsTarget(Vec3 point) { TurnTowards(object(), point, RotationSpeed_ * frame_time()); }

void NewFielderAI::StopMe() {
  // Callers may repeat the order every frame, as happens after a boundary; the stopping clip fires
  // only the first time.
  if (std::exchange(state_.Stop_, true)) return;
  FireAndRecord(*links->anim_, IsRunning() ? "RunToStop" : "Stop");
}

// The fielder who has reached the ball stays stopped, or he would set off again in the middle of
// gathering it.
void NewFielderAI::Release() { state_.Stop_ = state_.BallPicked_; }

void NewFielderAI::BallPakarLO(BallScript& ball) {
  // With Stop_ already set, a later StopMe can't break into the gathering clip.
  state_.Stop_ = state_.BallPicked_ = true;
  state_.TargetBall_ = ball.object();
  // Physics lets go of the ball here, so that DrawBallIntoHand alone moves it.
  ball.body().SetKinematic(true);
  // Must come before the stoop, which works out the pick-up point from his rotation.
  Face(object(), ball.position());
  ball.countBallBounces_ > 0 ? StoopForBall(ball) : TakeCatch(ball);
  links->Bowler_->FielderReached();
  links->field->StopOtherFielders(*this);
}

void NewFielderAI::TakeCatch(BallScript& ball) {
  links->manager_->PlayerGotOut(DismissalKind::CatchOut);
  links->anim_->Fire("CatchMid");
  // Out of play, but the camera stays with it.
  ball.object().SetTag("FakeBall");
}

void NewFielderAI::StoopForBall(BallScript& ball) {
  links->anim_->Fire("Pick");
  // Fixed in the world as he begins, since the clip goes on moving him. At (10, 0, 5) with no
  // rotation, the point is at x 10.2 and z 7.2.
  state_.BallPickPoint_ = object().position() + object().rotation() * kPickUpPoint;
  links->manager_->ball().BallPickedFromDistance_ = ball.Distance_;
  const auto* flight = ball.object().Get<BallScriptForCommentry>();
  CommentryForHTC& commentary = links->manager_->commentary();
  // A ball without the flight component gets the uppish line.
  const bool along_the_ground = flight && flight->ShotStatus == ShotFlight::GroundShot;
  along_the_ground ? commentary.BallFieldedByFielder() : commentary.UppishBallFieldedByFielder();
}

void NewFielderAI::DrawBallIntoHand() {
  if (!state_.TargetBall_) return;
  const bool picking = links->anim_->IsIn("Pick");
  // A stooping hand has a fixed meeting point, while for a catch the moving hands are followed
  // anew each frame.
  const Vec3 hand = picking ? state_.BallPickPoint_ : links->Hands_->position();
  const float step = (picking ? kPickUpDrawSpeed : kCatchDrawSpeed) * frame_time();
  MoveTowardsTarget(*state_.TargetBall_, hand, step);
}

void NewFielderAI::BallUthao() {
  // PickedUp_ makes a repeated clip event harmless: a second one would queue another throw.
  if (!links->manager_->PlayViewShowing() || !state_.TargetBall_ || state_.PickedUp_) return;
  state_.PickedUp_ = true;
  state_.TargetBall_->SetParent(links->Hands_.get());
  state_.TargetBall_->SetLocalPosition(Vec3(0));
  // Only a pick-up leads to a throw. After a catch the ball stays in his hands and the crowd
  // roars.
  if (links->anim_->IsIn("Pick")) {
    links->Bowler_->StopFielding();
    After(0.5f, [this] { ThrowFunc(); });
  } else {
    links->manager_->SoundManagement(SoundCue::Roar);
  }
}

// The end for which the batsman with farther to go is making; the bowler's when nobody is running.
ThrowSide NewFielderAI::EndToThrowAt() const {
  const NonStrikerBatsman& striker = *links->Batsman_;
  const NonStrikerBatsman& non_striker = *links->non_striker;
  // The striker is taken when both have equally far to go. If he has 5 left against 3 and runs
  // forward, the throw goes to the bowler; if he runs back, to the keeper.
  const NonStrikerBatsman& in_danger = non_striker.distanceZ_ > striker.distanceZ_ ? non_striker : striker;
  return in_danger.distanceZ_ <= 0 || in_danger.forward_ ? ThrowSide::Bowler : ThrowSide::Keeper;
}

Animator& NewFielderAI::Receiver() const {
  return state_.throw_side == ThrowSide::Bowler ? links->Bowler_->anim() : links->Keeper_->anim();
}

Vec3 NewFielderAI::ThrowCatchPoint() const { return Receiver().object().position() + kUp * kReceivingHeight; }

void NewFielderAI::ThrowFunc() {
  // The side is set before he turns, because ThrowCatchPoint depends on it. Both runners get the
  // same answer.
  state_.throw_side = links->non_striker->ThrowSide_ = links->Batsman_->ThrowSide_ = EndToThrowAt();
  Face(object(), ThrowCatchPoint());
  FireAndRecord(*links->anim_, "Throw");
}

void NewFielderAI::BallThrowFunc() {
  if (!links->manager_->PlayViewShowing() || !state_.TargetBall_) return;
  // The new tag takes the ball out of play, so OnFrame stops treating it as one to chase or carry.
  state_.TargetBall_->SetTag("FakeBall").SetName("Ball for Throw(Clone)");
  Run(SimulateProjectile(state_.TargetBall_));
  links->manager_->ActiveDesiredCamera(kThrowCamera);
  Face(links->Bowler_->object(), object().position());
}

Routine NewFielderAI::SimulateProjectile(Ref<Object> ball) {
  co_await NextFrame{};
  const bool to_bowler = state_.throw_side == ThrowSide::Bowler;
  Vec3 target = ThrowCatchPoint();
  bool hands_up = false;
  // The arc is planned once, for where the receiver stands now. Each frame the ball is also
  // shifted by as much as he has moved, which keeps the arc ending at his hands.
  for (ThrowFlight flight(*ball, target, kFlatThrow); flight.Advance(*ball, frame_time());) {
    // The receiver may still be running to his stumps.
    ball->Move(ThrowCatchPoint() - target);
    target = ThrowCatchPoint();
    const float distance = glm::distance(ball->position(), target);
    // The exchange is reached only inside the distance, so the receiver's clip fires once per
    // throw.
    if (distance < kHandsUpDistance && !std::exchange(hands_up, true)) {
      Receiver().Fire(to_bowler ? "Catch" : "CatchMid");
    }
    if (distance < kArrivalDistance) break;
    co_await NextFrame{};
  }
  ball->Destroy();
  to_bowler ? links->Bowler_->ReceiveThrow() : links->Keeper_->ReceiveThrow();
  links->non_striker->StopRun();
  Run(ResetAfterAudio());
}

Routine NewFielderAI::ResetAfterAudio() {
  // The next ball waits until the commentary has finished, and a second more.
  co_await Until([this] { return !links->manager_->commentary().Speaking(); });
  co_await Seconds{1};
  ResetForNewBall();
}

void NewFielderAI::ResetForNewBall() {
  if (links->non_striker->GotOut_ || links->Batsman_->GotOut_) {
    links->manager_->PlayerGotOut(DismissalKind::RunOut);
  } else {
    links->Bowler_->SkipBtnFunc();
  }
}

void NewFielderAI::Celebrate() {
  // Out_ also ends his chase and his turning in OnFrame, and makes repeated calls do nothing.
  if (std::exchange(state_.Out_, true)) return;
  After(0.5f, [this] { BeginCelebration(); });
}

void NewFielderAI::BeginCelebration() { FireAndRecord(*links->anim_, "Celebrate"); }

void NewFielderAI::SelecttCelebrationAnimation() {
  FireAndRecord(*links->anim_, engine().decoration_random().Pick(kCelebrationTriggers));
}

void NewFielderAI::SelectFilderNextIdleAnimation() {
  auto* recorder = object().Get<ReplayRecord>();
  if (recorder && links->manager_->PlayViewShowing()) recorder->AddNewAnimation("idle1");
  links->anim_->Fire(engine().decoration_random().Pick(kIdleTriggers));
}

void NewFielderAI::Reset() {
  // Drops a throw, flight or celebration still pending, which would otherwise act on the next
  // ball.
  CancelTasks();
  // Must precede the clearing of state_, which holds the reference to the ball.
  if (state_.TargetBall_) state_.TargetBall_->Destroy();
  state_ = {};
  object().SetRotation(InitailRotation_);
  links->anim_->Reset();
}

}  // namespace wickora

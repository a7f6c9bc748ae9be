/*
 * Drives the keeper through one ball, frame by frame. The ball's offset from him selects a
 * straight take or a dive; a ball he has not gathered is left to the field, fetched by him or
 * abandoned for the stumps. The flags in state_ make these choices last from frame to frame. In a
 * fetch, BallUthao puts the ball in his glove and BallThrowFunc starts the flight to the bowler.
 * Timers then ask the bowler to move on, and ResetFucn clears state_ for the next ball.
 */
#include "fielding/wicket_keeper.h"

#include <cmath>

#include "batting/runner.h"
#include "batting/shot_model.h"
#include "batting/striker.h"
#include "bowling/ball.h"
#include "bowling/match_bowler.h"
#include "core/camera_numbers.h"
#include "fielding/field_manager.h"
#include "fielding/keeper_take_table.h"
#include "fielding/steering.h"
#include "fielding/throw_flight.h"
#include "fielding/variety.h"
#include "match/innings_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "presentation/replay_record.h"

namespace wickora {

namespace {

// How far the ball may be from him for a take or a dive: x to either side, z in front of him.
struct TakeWindows {
  float straight_x, dive_x;
  float line_up_z, take_z, in_gloves_z;
  float dive_right_z, dive_left_z;
};
constexpr TakeWindows kStandingUp{0.5f, 2, 2, 2, 0.5f, 2, 2};
constexpr TakeWindows kStandingBack{1, 2.5f, 8, 3, 1, 6, 2};

constexpr float kBeatenDistance = 2;  // A ball this far behind him has gone.
constexpr float kHighestTake = 3.8f;
constexpr float kHighestDive = 3.5f;
constexpr float kSideStepSpeed = 1;
constexpr float kGloveDrawSpeed = 10;

constexpr float kSlowOffTheBody = 6;
constexpr float kAllButStopped = 2;
constexpr float kFetchRange = 14;
constexpr float kByTheStumps = 2;
constexpr float rotationSpeed_ = 14;

}  // namespace

void WicketKeeperScript::OnStart() {
  anim().Fire("Wait");
  links->shot_model->SetKeeperUpAndFar(links->manager_->StrikerHand());
}

void WicketKeeperScript::BeReady() { anim().Fire("Ready"); }

void WicketKeeperScript::OnFrame() {
  BallScript* ball = BallInPlay(scene());
  if (ball && !ball->HittedWithWicket_) {
    if (!state_.KeeperIsComing_) ServeTakeWindows(*ball);
    // Tested after the windows have been served, so a take made in this very frame already rules
    // out the loose-ball decision.
    if (!state_.catchLow) DecideOnLooseBall(*ball);
  }
  // He finishes a run to the stumps even when the ball has been thrown or caught meanwhile.
  if (state_.KeeperGoingTowardsWicket_ || (state_.ShotPlayed_ && !state_.KeeperIsComing_)) RunTowardsWicket(ball);
}

void WicketKeeperScript::ServeTakeWindows(BallScript& ball) {
  const TakeWindows& window = KeeperUp_ ? kStandingUp : kStandingBack;
  const Vec3 offset = ball.position() - object().position();
  // The ball travels towards greater z, so a negative offset.z means it is still in front of him.
  // Nothing is taken until the ball has passed the z of his place by the stumps.
  if (offset.z > kBeatenDistance || ball.position().z <= WicketTargetPos_().z) return;

  const float wide_by = std::abs(offset.x);
  if (wide_by < window.straight_x) {
    if (offset.z > -window.line_up_z) BallCommingStraight(ball);
  } else if (wide_by > window.straight_x && wide_by <= window.dive_x && offset.y < kHighestDive) {
    // His left is positive x. Standing back, a ball 2 wide starts a dive to the left from 2 in
    // front of him, but one to the right from 6.
    const bool left = offset.x > 0;
    if (offset.z > -(left ? window.dive_left_z : window.dive_right_z)) Dive(ball, left ? "DiveLeft" : "DiveRight");
  }
}

// Goes on running after the take, while the ball stays in the window. Standing back, he lines up
// from 8 away, takes the ball from 3 and has it replaced by the glove ball from 1.
void WicketKeeperScript::BallCommingStraight(BallScript& ball) {
  const TakeWindows& window = KeeperUp_ ? kStandingUp : kStandingBack;
  const Vec3 feet = object().position();
  const Vec3 offset = ball.position() - feet;
  MoveTowardsTarget(object(), feet + kRight * offset.x, kSideStepSpeed * frame_time());
  // The distance and height limits count only when he stands back, since ?: binds looser than ||.
  // Standing up, the striker's CreateFakeBall_ alone holds off the take.
  if (KeeperUp_ ? links->striker->CreateFakeBall_ : offset.z <= -window.take_z || offset.y >= kHighestTake) return;

  CheckEdge(ball);
  if (offset.z > -window.in_gloves_z) DestroyOrigionalBall();
  // The take is made once; later frames only draw the ball to his hands. If no animation fits, the
  // take still counts and Hands_ keeps its last value.
  if (!state_.catchLow) {
    const std::optional<KeeperTake> take = SelectTakeAnimation(offset.x, offset.y);
    if (take) state_.Hands_ = take->catching_point;
    CompleteTake(take ? take->trigger : "");
  }
  MoveTowardsTarget(ball.object(), feet + state_.Hands_, kGloveDrawSpeed * frame_time());
}

void WicketKeeperScript::Dive(BallScript& ball, std::string_view trigger) {
  // The dive window can stay open for several frames, so catchLow has to stop a second dive.
  if (state_.catchLow || (KeeperUp_ && links->striker->CreateFakeBall_)) return;
  DestroyOrigionalBall();
  CheckEdge(ball);
  anim().speed = 1.3f;
  CompleteTake(trigger);
}

void WicketKeeperScript::CompleteTake(std::string_view trigger) {
  KeeperUp_ ? FireAndRecord(anim(), trigger) : anim().Fire(trigger);
  // catchLow shuts out another take, the loose-ball decision and the run to the stumps.
  state_.catchLow = state_.Stop_ = true;
  links->source_->Play();
  links->manager_->SoundManagement(SoundCue::Gather);
  links->manager_->ActiveDesiredCamera(kKeeperCamera);
  if (links->bowler->IsRunning()) links->bowler->StopFielding();
  ForceTimerToReset();
}

void WicketKeeperScript::ForceTimerToReset() {
  After(3, [this] { ResetForNewBall(); });
}

// Out only if the ball has touched the bat and not yet bounced. Edge_ also keeps
// SelecttDisappointedAnimation from acting after the catch.
void WicketKeeperScript::CheckEdge(const BallScript& ball) {
  if (!ball.HittedWithBat_ || ball.countBallBounces_ > 0) return;
  state_.Edge_ = true;
  links->manager_->PlayerGotOut(DismissalKind::CatchOutKeeper);
  links->manager_->SoundManagement(SoundCue::Roar);
  DestroyOrigionalBall();
}

void WicketKeeperScript::DestroyOrigionalBall() {
  // An edge can lead here twice in one take, from CheckEdge and from its caller, so the ball may
  // already be gone.
  if (BallScript* ball = BallInPlay(scene())) ball->object().Destroy();
  links->fieldManager_->StopAllFielders();
  links->FakeBall_->SetActive(true);
}

void WicketKeeperScript::DecideOnLooseBall(BallScript& ball) {
  const bool beaten = !state_.KeeperIsComing_ && ball.position().z - object().position().z > kBeatenDistance;
  if ((beaten || ball.HittedWithBat_) && !ball.Hitted_ && ball.countBallBounces_ > 0) {
    if (beaten) ball.FindPointsOfBall();
    state_.ShotPlayed_ = true;
    return;
  }
  // Nobody else goes for a delivery that dies before it reaches him.
  const bool died_untouched = !ball.Hitted_ && ball.countBallBounces_ > 0 && ball.CurrentSpeed_ < kAllButStopped;
  const bool dropped_off_body = ball.Hitted_ && ball.CurrentSpeed_ <= kSlowOffTheBody;
  if (ball.HittedWithBat_ || !(died_untouched || dropped_off_body || state_.KeeperIsComing_)) return;

  // The wait adds up only over frames that pass the tests above. After half a second, a ball off
  // the body 10 away is fetched, while one 16 away sends him to the stumps, as kFetchRange is 14.
  state_.CountTimeToDecide_ += frame_time();
  if (state_.CountTimeToDecide_ < 0.5f || state_.KeeperGoingTowardsWicket_) return;
  if (state_.KeeperIsComing_ || died_untouched || Distance(object(), ball.object()) <= kFetchRange) {
    state_.KeeperIsComing_ = true;
    RunTowardsBall(ball);
  } else {
    state_.KeeperGoingTowardsWicket_ = true;
  }
}

void WicketKeeperScript::FindWicketTarget(const BallScript& ball) { state_.wicket_point = ball.position().x < 0; }

Vec3 WicketKeeperScript::WicketTargetPos_() const { return links->KeeperWicketNearPos_[state_.wicket_point]; }

void WicketKeeperScript::RunTowardsWicket(const BallScript* ball) {
  if (state_.catchLow || links->manager_->delivery().dismissal) return;
  // Without a ball, he keeps to the place chosen last.
  if (ball) FindWicketTarget(*ball);
  const bool boundary = links->manager_->delivery().boundary > 0;
  const bool far = glm::distance(object().position(), WicketTargetPos_()) > kByTheStumps;
  if (boundary) {
    // Caught in his run by a boundary, he pulls up and watches it; by the stumps already, he stays as he is.
    if (!far) return;
    if (state_.Running_ && !state_.Stop_) FireAndRecord(anim(), "Idle");
    state_.Stop_ = true;
    if (ball) RotateTowardsTarget(ball->position());
  } else if (far) {
    // The exchange fires the trigger on the first frame alone. The turn is renewed each frame,
    // because the target changes when the ball crosses x 0.
    if (!std::exchange(state_.Running_, true)) FireAndRecord(anim(), "Run");
    RotateTowardsTarget(WicketTargetPos_());
  } else {
    if (!std::exchange(state_.Stop_, true)) FireAndRecord(anim(), "Idle");
    if (ball) RotateTowardsTarget(ball->position());
    object().SetPosition(WicketTargetPos_());
  }
}

void WicketKeeperScript::StopNearWicket() {
  // The distance is tested first, so that Stop_ is set only if he is near; set too early, it would
  // bar him from a fetch.
  if (glm::distance(object().position(), WicketTargetPos_()) > kByTheStumps || std::exchange(state_.Stop_, true))
    return;
  if (!anim().IsIn("Idle4")) anim().Fire("Idle");
  object().SetPosition(WicketTargetPos_());
  state_.ShotPlayed_ = false;
}

void WicketKeeperScript::RunTowardsBall(BallScript& ball) {
  if (state_.Stop_) return;
  if (Distance(object(), ball.object()) > 1) {
    if (!std::exchange(state_.Running_, true)) {
      FireAndRecord(anim(), "Run");
      links->fieldManager_->StopAllFielders();
    }
    return RotateTowardsTarget(ball.position());
  }
  state_.Stop_ = true;
  // Forces no longer move a kinematic body, so the ball stays put for the pick. Stop_ makes this
  // happen once.
  ball.body().SetKinematic(true);
  anim().speed = 1.5f;
  FireAndRecord(anim(), "Pick");
}

void WicketKeeperScript::RotateTowardsTarget(Vec3 point) {
  TurnTowards(object(), point, rotationSpeed_ * frame_time());
}

void WicketKeeperScript::BallUthao() {
  After(0.5f, [this] { RotateInstantly(); });
  DestroyOrigionalBall();
  links->runner->BothBatsmanStop();
}

void WicketKeeperScript::RotateInstantly() { Face(object(), links->bowler->object().position()); }

void WicketKeeperScript::BallThrowFunc() {
  // Undoes the faster playback set by a dive or a pick.
  anim().speed = 1;
  links->FakeBall_->SetActive(false);
  Run(SimulateProjectile(scene().Spawn(links->BallForThrow_, links->BallSpawnPoint_->position())));
  links->manager_->ActiveDesiredCamera(kThrowCamera);
}

// The lob is aimed at where the bowler stands when the flight begins. With the ball 4 away he is
// told to get ready, perhaps on several frames. Below 2.3, or once the flight's time is up, the
// ball is removed and he receives it either way.
Routine WicketKeeperScript::SimulateProjectile(Ref<Object> ball) {
  co_await NextFrame{};
  MatchBowler& bowler = *links->bowler;
  for (ThrowFlight flight(*ball, bowler.object().position(), kLob); flight.Advance(*ball, frame_time());) {
    bowler.RotateTowardsTarget(ball->position());
    const float distance = Distance(*ball, bowler.object());
    if (distance < 2.3f) break;
    if (distance < 4.5f) bowler.GetReadyForCatch();
    co_await NextFrame{};
  }
  ball->Destroy();
  bowler.ReceiveThrow();
  After(2, [this] { ResetForNewBall(); });
}

void WicketKeeperScript::ReceiveThrow() {
  links->FakeBall_->SetActive(true);
  links->source_->Play();
}

void WicketKeeperScript::BreakWicket() {
  Face(object(), links->StumpsStrikerEnd->position());
  anim().Fire("Stumping");
}

void WicketKeeperScript::RemoveTheBails() { links->StumpsStrikerEnd->Get<Animator>()->Fire("Bold"); }

void WicketKeeperScript::SelecttCelebrationAnimation() {
  anim().Fire(engine().decoration_random().Pick(kCelebrationTriggers));
}

// A take that was not an edge leaves him sorry the ball got past the bat, or throws it back.
void WicketKeeperScript::SelecttDisappointedAnimation() {
  if (!state_.catchLow || state_.Edge_ || !links->manager_->HeedsReports()) return;
  anim().Fire(random().Int(0, 2) == 0 ? "Dis1" : "Throw");
}

void WicketKeeperScript::ResetForNewBall() { links->bowler->SkipBtnFunc(); }

void WicketKeeperScript::ResetFucn() {
  // Timers go first: a ResetForNewBall left over from the last ball would skip the next.
  CancelTasks();
  // KeeperUp_ is not part of state_, so it outlives the ball.
  state_ = {};
  links->FakeBall_->SetActive(false);
  anim().Reset();
  ResetPosition();
}

void WicketKeeperScript::ResetPosition() {
  Face(object(), links->umpire->position());
  anim().Fire("Wait");
}

}  // namespace wickora

/*
 * Runs the chase: each fielder steers himself every frame, while the manager thins out the runners
 * and relays orders to all. For a ball on his side a fielder picks a meeting point, registers with
 * CheckLesserDistance as he sets off, and runs to cut the ball off or straight at it. The first to
 * reach it plays a catch or pick-up and has the others stopped; animation events then put the ball
 * in his hand and mime the throw. The manager's Reset must run between balls, because an empty
 * list of runners is what starts the next pruning.
 */
#include "headset/headset_field.h"

#include <algorithm>
#include <utility>

#include "fielding/steering.h"
#include "fielding/variety.h"
#include "headset/headset_ball.h"
#include "headset/headset_bowler.h"
#include "headset/headset_bowler_fielding.h"
#include "headset/headset_keeper.h"
#include "headset/headset_match.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr float kFieldersTurnRate = 12;
constexpr float kFieldReactsAfterDistance = 1.3f;
constexpr float kFarthestPointToRunFor = 40;
constexpr float kBallStillNearDistance = 20;  // He does not give up on a ball this close, wherever it is heading.
constexpr float kSpeedToCutOff = 6;           // At a slower ball he runs straight.
constexpr float kFieldersStoopSpeed = 1.6f;
constexpr std::size_t kRunnersKept = 2;

constexpr float kSecondsBeforePruning = 0.3f;
// Counts only frames in which a fielder is still running after someone has reached the ball.
constexpr float kSecondsOfStraggling = 1;
constexpr float kSecondsBeforeSecondGrab = 1.5f;
constexpr float kSecondsBeforeCaughtBallHides = 0.3f;
constexpr float kSecondsBeforeCelebration = 0.5f;

}  // namespace

void FilderAI_::StoreInitialPosition() { InitialPos_ = object().position(); }

FielderManager_& FilderAI_::field() const { return *manager().links->FieldManager_; }

bool FilderAI_::IsRunning() const { return anim().IsIn("Running"); }

void FilderAI_::OnFrame() {
  if (state_.Out_) return SteerCelebrationRun(anim(), state_.DestTransform_);
  if (field().OneFielderReaches_) StopIfStraggling();
  if (BallScript_* ball = HeadsetBallInPlay(scene())) {
    if (IsTheFieldsBall(*ball)) BallFoundAndProceed(*ball);
  } else if (IsRunning()) {
    FinalStop();
  } else {
    // With no ball in play, the man who picked it up faces the bowler, to whom he mimes the throw,
    // and the others face the batsman.
    RotateTowardsTarget((state_.PickedUp_ ? manager().links->bowler_->object() : *links->Batsman_).position());
  }
}

bool FilderAI_::IsTheFieldsBall(const BallScript_& ball) const {
  const GameManagerHTC::Links& match = *manager().links;
  // While the bowler or the keeper is going for the ball this is false, and the fielder neither
  // chases nor turns.
  return ball.kind == BallScript_::Kind::Played && ball.PointFound_ && !match.bowler_->links->fielding->running() &&
         !match.KeeperScript_->KeeperIsGoingToPick_();
}

void FilderAI_::BallFoundAndProceed(BallScript_& ball) {
  // Tested before Stop_, since the man who has reached the ball has both set.
  if (state_.WayOfPicking_) {
    // His hands have not closed on it: he tries again.
    countNotPickingTime_ += frame_time();
    if (countNotPickingTime_ <= kSecondsBeforeSecondGrab) return;
    countNotPickingTime_ = 0;
    BallPakarLO(ball);
  } else if (state_.Stop_) {
    // The turn waits until the stopping clip is over.
    if (!anim().IsIn("RunToStop")) RotateTowardsTarget(ball.position());
  } else if (ball.GotBoundry_) {
    StopMe();
  } else if (ball.DistanceTraveled_ > kFieldReactsAfterDistance) {
    DecideWhereTheBallIs(ball);
  }
}

void FilderAI_::DecideWhereTheBallIs(BallScript_& ball) {
  if (ball.LeftSide_ != LeftSide_) return StopMe();
  const WayOfPicking& way = FindPickingAnimation(ball.position().y);
  if (Distance(object(), ball.object()) > way.PickingDistance_) return FindNearestDistance(ball);

  state_.Stop_ = true;
  // BallPakarLO dereferences WayOfPicking_, and the task it schedules hides TargetBall_, so both
  // are set before the call.
  state_.WayOfPicking_ = &way;
  state_.TargetBall_ = ball;
  CushionBall(ball);
  BallPakarLO(ball);
  field().StopOtherFielders(*this);
}

void FilderAI_::FindNearestDistance(const BallScript_& ball) {
  if (!state_.DecidedPos_) {
    // The meeting point is chosen once for the ball and then kept; the run can start on the next
    // frame at the earliest.
    state_.DecidedPos_ = NearestGroundPoint(object().position(), ball.dir_);
    return;
  }
  const Vec3 point = *state_.DecidedPos_;
  const float distance = glm::distance(object().position(), point);
  // With the point 45 away and the ball 15 away he neither runs nor gives up, but decides again
  // next frame. With the ball 25 away he stops for good.
  if (distance >= kFarthestPointToRunFor) {
    if (Distance(object(), ball.object()) > kBallStillNearDistance) StopMe();
    return;
  }
  if (!std::exchange(state_.OnlyOnce_, true)) {
    anim().Fire("Run");
    // Registered once, with the distance he had when setting off; the pruning does not see how far
    // he has come since.
    field().CheckLesserDistance(*this, distance);
  }
  // Once the ball is past the point there is nothing left to cut off, so he chases the ball
  // itself.
  if (ball.CurrentSpeed_ < kSpeedToCutOff || HasPassed(ball.position(), point)) {
    MoveTowardsBall(ball);
  } else {
    SteerToCutOff(ball, point);
  }
}

void FilderAI_::SteerToCutOff(const BallScript_& ball, Vec3 point) {
  const auto pull_up = [this] {
    if (IsRunning()) anim().Fire("Stop");
  };
  const auto turn_towards = [this](Vec3 target) { RotateTowardsTarget(target); };
  RunToCutOff(object(), point, ball.position(), {.turn_towards = turn_towards, .pull_up = pull_up});
}

void FilderAI_::MoveTowardsBall(const BallScript_& ball) {
  RotateTowardsTarget(ball.position());
  anim().Fire("Run");
}

void FilderAI_::RotateTowardsTarget(Vec3 point) { TurnTowards(object(), point, kFieldersTurnRate * frame_time()); }

void FilderAI_::BallPakarLO(BallScript_& ball) {
  NoteWhereGathered(manager(), ball);
  if (ball.countBallBounces_ > 0) {
    anim().Fire(state_.WayOfPicking_->pick_up);
    if (anim().IsIn("Pick")) anim().speed = kFieldersStoopSpeed;
    manager().BallPickedFromDistance_ = ball.Distance_;
    return;
  }
  // Only the client can make it a wicket.
  anim().Fire(state_.WayOfPicking_->on_the_full);
  After(kSecondsBeforeCaughtBallHides, [this] { BallDisappear(); });
}

void FilderAI_::BallDisappear() {
  if (state_.TargetBall_) state_.TargetBall_->object().SetActive(false);
}

void FilderAI_::BallUthao() {
  // A repeated event does nothing, nor does one that comes after CatchOut has set the flag.
  if (std::exchange(state_.PickedUp_, true)) return;
  // Lets the bowler's wait go on counting after the ball is destroyed, so that he walks back in
  // the end.
  manager().links->bowler_->links->fielding->FielderReached();
  if (state_.TargetBall_) state_.TargetBall_->object().Destroy();
  links->fakeBall_->SetActive(true);
}

void FilderAI_::ThrowFunc() {
  if (state_.Out_) return;
  anim().speed = 1;
  Face(object(), manager().links->bowler_->object().position());
  anim().Fire("Throw");
}

void FilderAI_::StopMe() {
  // Later orders to stop do not fire the clip again, so the manager may repeat them freely. Resume
  // or Reset re-arms this.
  if (!std::exchange(state_.Stop_, true)) FinalStop();
}

void FilderAI_::StopIfStraggling() {
  if (!IsRunning()) return;
  state_.CountStopStime_ += frame_time();
  // FinalStop is called directly because StopMe does nothing for a man whose Stop_ is already set.
  if (state_.CountStopStime_ > kSecondsOfStraggling) FinalStop();
}

void FilderAI_::FinalStop() {
  state_.Stop_ = true;
  anim().Fire(IsRunning() ? "RunToStop" : "Stop");
}

void FilderAI_::CatchOut() {
  if (Object* ball = scene().FindWithTag("Ball")) ball->Destroy();
  state_.PickedUp_ = true;
  // He passes himself as the catcher, so the others and the bowler run to him while he stays where
  // he is.
  field().ActiveCelebrationOfAllOtherFielders(this);
  manager().SoundManagement(SoundCue::Roar);
  manager().PlayerGotOut(DismissalKind::CatchOut);
}

void FilderAI_::Celebrate() {
  // Out_ is set at once, before the delay: from now on OnFrame only steers the celebration and
  // ThrowFunc does nothing.
  if (!std::exchange(state_.Out_, true)) After(kSecondsBeforeCelebration, [this] { BeginCelebration(); });
}

void FilderAI_::BeginCelebration() {
  // Without a destination he turns to the world's origin.
  Face(object(), state_.DestTransform_.value_or(Vec3(0)));
  anim().Fire("Celebrate");
}

void FilderAI_::RunToCelebrate(Vec3 destination) {
  // OnFrame steers by this only while Out_ is set, which is the work of Celebrate.
  state_.DestTransform_ = destination;
  StartCelebrationRun(anim());
}

void FilderAI_::SelectFilderNextIdleAnimation() { anim().Fire(engine().decoration_random().Pick(kIdleTriggers)); }

void FilderAI_::SelecttCelebrationAnimation() { anim().Fire(engine().decoration_random().Pick(kCelebrationTriggers)); }

void FilderAI_::Reset() {
  // Keeps a delayed hiding of the ball or a celebration from running into the next ball.
  CancelTasks();
  state_ = {};
  // He is moved first, so that he faces the batsman from his own post.
  Face(object().SetPosition(InitialPos_), links->Batsman_->position());
  links->fakeBall_->SetActive(false);
  anim().Reset();
}

void FielderManager_::StopAllFielders() {
  for (const auto& fielder : links->AllFielders_) fielder->StopMe();
}

void FielderManager_::StopOtherFielders(const FilderAI_& gatherer) {
  // From now on each fielder's OnFrame counts down on those who are still running.
  OneFielderReaches_ = true;
  for (const auto& fielder : links->AllFielders_) {
    if (fielder.get() != &gatherer) fielder->StopMe();
  }
}

void FielderManager_::ResetFieldersStop() {
  for (const auto& fielder : links->AllFielders_) fielder->Resume();
}

void FielderManager_::FielderCelebration() {
  for (const auto& fielder : links->AllFielders_) fielder->Celebrate();
}

void FielderManager_::ActiveCelebrationOfAllOtherFielders(Ref<FilderAI_> catcher) {
  After(kSecondsBeforeCelebration, [this, catcher] {
    const BallThrowScript_& bowler = *links->manager_->links->bowler_;
    // The place is read when the delay ends, not when the order is given.
    const Vec3 huddle = (catcher ? catcher->object() : bowler.object()).position();
    for (const auto& fielder : links->AllFielders_) {
      if (fielder != catcher && fielder->CouldCelebrateRun_) fielder->RunToCelebrate(huddle);
    }
    // Without a catcher the bowler is himself the meeting place, so he gets no order to run.
    if (catcher) bowler.links->fielding->RunToCelebrate(huddle);
  });
}

void FielderManager_::ResetAllFielders() {
  for (const auto& fielder : links->AllFielders_) fielder->Reset();
}

void FielderManager_::Reset() {
  // Drops a pruning or celebration still pending from the last ball.
  CancelTasks();
  RunningFielders.clear();
  OneFielderReaches_ = false;
  ResetAllFielders();
}

void FielderManager_::CheckLesserDistance(FilderAI_& runner, float distance) {
  // Must be tested before the push. Only the first runner starts the timer, and the list stays
  // filled after the pruning, so a man who sets off later is not pruned.
  if (RunningFielders.empty()) After(kSecondsBeforePruning, [this] { SubFunc(); });
  RunningFielders.push_back({runner, distance});
}

std::vector<std::size_t> RunnersToCallOff(std::vector<float> distances) {
  const std::vector<float> in_order = distances;
  std::ranges::sort(distances);
  std::vector<std::size_t> called_off;
  // Distances 12, 5, 9, 5 sort to 5, 5, 9, 12; the loop takes 12 and then 9 and returns indexes 0
  // and 2. With two runners or fewer it does not run.
  for (std::size_t i = distances.size(); i-- > kRunnersKept;) {
    called_off.push_back(static_cast<std::size_t>(std::ranges::find(in_order, distances[i]) - in_order.begin()));
  }
  return called_off;
}

void FielderManager_::SubFunc() {
  std::vector<float> distances;
  for (const Runner& runner : RunningFielders) distances.push_back(runner.distance);
  for (const std::size_t i : RunnersToCallOff(std::move(distances))) {
    FilderAI_& fielder = *RunningFielders[i].fielder;
    // A boundary fielder keeps running, yet his distance still counts when the nearest two are
    // found.
    if (!fielder.BoundaryFieder_) fielder.StopMe();
  }
}

}  // namespace wickora

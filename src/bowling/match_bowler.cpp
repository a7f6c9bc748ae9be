/*
 * Carries a ball from the bowler's mark to the reset, which in turn starts the next ball.
 * StartForNewBall places the bowler and the non-striker, StartRunUp fires the clip, and the clip's
 * events call LockMovingSpot to aim and ThrowBall to launch. While the ball is untouched, the
 * physics step swings it or gives it its turn. SkipBtnFunc ends the ball, called directly or after
 * BallUthao, and ResetFunc clears what belonged to it. Subclasses supply the marker, camera, swing
 * and turn through the virtual methods.
 */
#include "bowling/match_bowler.h"

#include <utility>

#include "batting/runner.h"
#include "batting/shot_model.h"
#include "batting/striker.h"
#include "bowling/bowler_fielding.h"
#include "bowling/release_tables.h"
#include "bowling/swing_and_turn.h"
#include "core/camera_numbers.h"
#include "core/sounds.h"
#include "fielding/field_manager.h"
#include "fielding/steering.h"
#include "fielding/variety.h"
#include "fielding/wicket_keeper.h"
#include "match/innings_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "presentation/commentary.h"
#include "presentation/replay_record.h"

namespace wickora {
namespace {

constexpr float kWideSignalSeconds = 2.5f;
constexpr float kPauseAfterPickUp = 1;

// In a match, fast bowlers bowl at medium pace.
BowlerTypes_ AtMatchPace(BowlerTypes_ kind) {
  if (IsSpin(kind)) return kind;
  return IsLeftArm(kind) ? BowlerTypes_::LeftMedium : BowlerTypes_::RightMedium;
}

}  // namespace

void MatchBowler::BowlingTypeSelctionButton(std::string_view style) {
  const std::optional<BowlerTypes_> kind = BowlerTypeOfStyle(style);
  if (!kind) return;
  // Only the pace is toned down. Hand and keeper follow the kind as chosen: a left-arm fast style
  // stores LeftMedium with the left hand and keeps the keeper back.
  BowlerKinds_ = AtMatchPace(*kind);
  handofBowler_ = IsLeftArm(*kind) ? BattingHand::Left : BattingHand::Right;
  links->KeeperScript_->KeeperUp_ = IsSpin(*kind);
}

void MatchBowler::StartForNewBall() {
  links->end.TakeMark(object(), BowlerKinds_);
  BowlerSelectionAI();
}

void MatchBowler::BowlerSelectionAI() {
  SetNonStrikerAgain();
  OnMarkTaken();

  // The bowler still takes his mark when the innings is over, but nobody announces him.
  if (manager().IsOver()) return;
  if (manager().figures().CountBalls_ == 0) {
    manager().commentary().HereComesTheBowler();
  } else {
    manager().commentary().BowlerOnTheRunningMark();
  }
}

// He stands on the other side of the stumps from the bowler.
void MatchBowler::SetNonStrikerAgain() {
  IsLeftArm(BowlerKinds_) ? NonStrikerTakingRightPosition() : NonStrikerTakingLeftPosition();
}

void MatchBowler::NonStrikerTakingLeftPosition() { PlaceNonStriker(links->NonStrikerBatsmanPos_[1], "LeftIdle"); }

void MatchBowler::NonStrikerTakingRightPosition() { PlaceNonStriker(links->NonStrikerBatsmanPos_[0], "RightIdle"); }

void MatchBowler::PlaceNonStriker(Vec3 stand, std::string_view trigger) {
  links->NonStrikerBatsman_->object().SetPose({.position = stand});
  links->NonStrikerBatsman_->links->anim_->Fire(trigger);
}

void MatchBowler::StartRunUp() {
  links->FakeBall_->SetActive(true);
  FireAndRecord(anim(), RunUpTrigger(BowlerKinds_));
  OnRunUp();
}

void MatchBowler::LockMovingSpot() { SpeedAdjustBeforeBall(); }

void MatchBowler::SpeedAdjustBeforeBall() { UseReleaseTable(links->end.ReleasePoint(BowlerKinds_), SpeedOfBall_); }

void MatchBowler::UseReleaseTable(Object& BallPos_, float& speed) {
  AdjustRelease(BowlerKinds_, spot(), BallPos_, speed, random());
}

void MatchBowler::ThrowBall() {
  // A run-up that is only being replayed delivers nothing.
  if (!manager().PlayViewShowing()) return;
  links->source_->Play(sounds::kRelease);
  links->FakeBall_->SetActive(false);
  manager().BallBowled();
  // Turns the release point and sets SpeedOfBall_ in place, so it has to run before ReleaseBall
  // reads them. A table that draws its speed at random draws again here, and this draw replaces
  // the one made in LockMovingSpot.
  SpeedAdjustBeforeBall();
  // An agreed speed replaces the factor alone; the release point keeps the angles from the table.
  ReleaseBall(links->Ball_, links->end.ReleasePoint(BowlerKinds_), spot(), agreed_speed.value_or(SpeedOfBall_));
  OnRelease();
}

void MatchBowler::OnPhysicsStep() {
  BallScript* ball = BallInPlay(scene());
  if (!ball || !IsUntouched(*ball)) return;
  // Swing is applied on each step, the turn as one single push. Until the ball has pitched, &&
  // stops before the exchange, so the flag is not used up in the air.
  if (IsPace(BowlerKinds_)) {
    SwingBall(*ball, spot().z, Swing());
  } else if (ball->Hitted_with_Pitch && !std::exchange(this_ball_.only_once, true)) {
    ball->body().AddLocalImpulse(kRight * Turn());
  }
}

bool MatchBowler::IsRunning() const { return links->fielding->running(); }

void MatchBowler::StopFielding() { links->fielding->Stop(); }

void MatchBowler::FielderReached() { links->fielding->FielderReached(); }

void MatchBowler::RotateTowardsTarget(Vec3 point) { links->fielding->RotateTowardsTarget(point); }

void MatchBowler::GetReadyForCatch() {
  if (!std::exchange(this_ball_.OnlyOnceForCatchTheBall_, true)) anim().Fire("ReadyForCatch");
}

void MatchBowler::ReceiveThrow() {
  links->FakeBall_->SetActive(true);
  links->source_->Play(sounds::kGloves);
}

void MatchBowler::BreakWicket() {
  Face(object(), links->NonStrikerStumps_->object().position());
  anim().Fire("Stumping");
}

void MatchBowler::RemoveTheBails() { FireAndRecord(*links->NonStrikerStumps_, "Bold"); }

void MatchBowler::SelecttCelebrationAnimation() {
  FireAndRecord(anim(), engine().decoration_random().Pick(kCelebrationTriggers));
}

void MatchBowler::BallUthao() {
  manager().ActiveDesiredCamera(kBowlerCamera);
  RemoveAllBalls(scene());
  links->FakeBall_->SetActive(true);
  links->NonStrikerBatsman_->BothBatsmanStop();
  Run(ResetAfterAudio());
}

Routine MatchBowler::ResetAfterAudio() {
  // Waits for the commentary to finish and then a second more, so that the next ball does not cut
  // into the words.
  co_await Until([this] { return !manager().commentary().Speaking(); });
  co_await Seconds{kPauseAfterPickUp};
  SkipBtnFunc();
}

void MatchBowler::SkipBtnFunc() {
  // The claim comes first because ResetAfterAudio and a direct call can both arrive for the same
  // ball. It also turns away calls made during the 2.5 seconds of the wide signal.
  if (!manager().ClaimEndOfBall()) return;
  if (!manager().delivery().wide) return ResetFunc();
  manager().ShowUmpire(UmpireDecision::Wide);
  After(kWideSignalSeconds, [this] { ResetFunc(); });
}

void MatchBowler::ResetFunc() {
  // Work left over from this ball must not run into the next. If the player skips while
  // ResetAfterAudio is still waiting, it could otherwise end a ball that has not been bowled.
  CancelTasks();
  manager().CloseBall();
  RemoveAllBalls(scene());
  ResetOtherActors();

  this_ball_ = {};
  links->fielding->Reset();
  anim().Reset();
  links->FakeBall_->SetActive(true);
  // Last, because it gives the non-striker his stand and idle clip, which have to follow his own
  // reset above.
  StartForNewBall();
}

void MatchBowler::ResetOtherActors() {
  links->striker_runner->ResetFunction();
  links->NonStrikerBatsman_->ResetFunction();
  links->BatsmanScript_->CallResetFunction();
  links->commonScript_->ResetAllFielders();
  links->fieldManager_->StopAllFielders();
  links->fieldManager_->Reset();
  links->KeeperScript_->ResetFucn();
}

}  // namespace wickora

/*
 * Turns the client's choices into a bowled ball and carries out its verdicts on wickets. A
 * delivery runs from StartRunUp through animation events: LockMovingSpot aims the release point,
 * then ThrowBall counts the ball and releases it. After that each physics step hands the ball in
 * play to BendDelivery, which may swing it and gives it at most one impulse off the pitch. State
 * of a single ball sits in this_ball_, which ResetFunc wipes before putting bowler and non-striker
 * back. HeadsetBowlerFielding does the fielding and the walk back, reading bal_ and BowlerKinds_
 * from here.
 */
#include "headset/headset_bowler.h"

#include <utility>

#include "bowling/release_tables.h"
#include "bowling/swing_and_turn.h"
#include "core/sounds.h"
#include "fielding/steering.h"
#include "fielding/variety.h"
#include "headset/gathering.h"
#include "headset/headset_ball.h"
#include "headset/headset_batsman.h"
#include "headset/headset_bowler_fielding.h"
#include "headset/headset_field.h"
#include "headset/headset_keeper.h"
#include "headset/headset_match.h"
#include "headset/match_displays.h"
#include "headset/screen_effects.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "presentation/headset_commentary.h"

namespace wickora {
namespace {

constexpr float kFlipperSpeedUp = 1.5f;
constexpr float kNonStrikerWalkingSpeed = 1.2f;
constexpr float kSecondsOfHangingBall = 20;

// 1 if a ball of this bowler's stock kind leaves the pitch toward its own right, -1 if toward its left. A pace bowler's
// slower ball is an off-break.
float StockTurn(BowlerTypes_ kind) {
  // Relies on the enum's order, with the leg-break kinds from RightLegSpinner onward. A right-arm
  // leg-spinner gives false == true, so -1; a left-armer of a leg-break kind gives true == true,
  // so 1.
  const bool leg_break = kind >= BowlerTypes_::RightLegSpinner;
  return IsLeftArm(kind) == leg_break ? 1 : -1;
}

}  // namespace

void BallThrowScript_::OnStart() { BowlerSelectionAI(); }

void BallThrowScript_::OnFrame() {
  checkNextBallReset();
  if (MoveNonStriker_) MoveNonStrikerFunc();
  // With no ball in play bal_ keeps the last one, so that a verdict or a reset can still reach it.
  if (BallScript_* ball = HeadsetBallInPlay(scene()); ball && ball != bal_.get()) bal_ = ball;
}

Vec3 BallThrowScript_::spot() const { return manager().links->markerDrag_->position(); }

void BallThrowScript_::ShowMarker(bool shown) {
  // Only the children are switched, so the marker itself goes on giving spot() its position.
  for (Object* look : manager().links->markerDrag_->children()) look->SetActive(shown);
}

void BallThrowScript_::BowlingTypeSelctionButton(std::string_view style) {
  const std::optional<BowlerTypes_> kind = BowlerTypeOfStyle(style);
  if (!kind) return;
  const bool other_arm = IsLeftArm(*kind) != IsLeftArm(BowlerKinds_);
  BowlerKinds_ = *kind;
  manager().links->KeeperScript_->KeeperUp_ = IsSpin(*kind);
  // While CountOvers_ is 0 both men are put in place at once. Later the non-striker walks across
  // if the arm has changed, and the bowler takes his new mark at the next run-up or reset.
  if (manager().CountOvers_ == 0) return BowlerSelectionAI();
  if (other_arm) {
    MoveNonStriker_ = true;
    links->NonStrikerBatsman_->Fire("Walk");
  }
}

void BallThrowScript_::AdjustBowlerPosition() { links->end.TakeMark(object(), BowlerKinds_); }

void BallThrowScript_::BowlerSelectionAI() {
  AdjustBowlerPosition();
  links->NonStrikerBatsman_->object().SetPosition(NonStrikerStand());
  SettleNonStriker();
}

Vec3 BallThrowScript_::NonStrikerStand() const { return links->NonStrikerBatsmanPos_[IsLeftArm(BowlerKinds_) ? 0 : 1]; }

void BallThrowScript_::SettleNonStriker() {
  MoveNonStriker_ = false;
  links->NonStrikerBatsman_->object().SetRotation(kNoRotation);
  links->NonStrikerBatsman_->Fire(IsLeftArm(BowlerKinds_) ? "RightIdle" : "LeftIdle");
}

void BallThrowScript_::MoveNonStrikerFunc() {
  Object& walker = links->NonStrikerBatsman_->object();
  const Vec3 stand = NonStrikerStand();
  if (glm::distance(walker.position(), stand) <= 1) return SettleNonStriker();
  Face(walker, stand);
  StepTowards(*links->NonStrikerBatsman_, stand, kNonStrikerWalkingSpeed);
}

void BallThrowScript_::SetSpeedOfBall(float speed_factor) {
  // Flipper_ is read now and its factor stored: 2 becomes 3 with the flipper on, and a later
  // change of Flipper_ leaves the stored speed alone.
  SpeedOfBall_ = manager().Flipper_ ? speed_factor * kFlipperSpeedUp : speed_factor;
}

void BallThrowScript_::StartRunUp() {
  // He may still be walking back or celebrating, if the client has not reset the last ball.
  links->fielding->Reset();
  SmallReset();
  if (IsPace(BowlerKinds_)) SetAmountOfSwing();
  links->anim_->Fire(RunUpTrigger(BowlerKinds_));
  links->source_->Play(sounds::kRunUp);
  links->FakeBall_->SetActive(true);
}

void BallThrowScript_::SmallReset() {
  links->anim_->Reset();
  AdjustBowlerPosition();
}

void BallThrowScript_::KeeperSit() { manager().links->KeeperScript_->BeReady(); }

void BallThrowScript_::SetAmountOfSwing() {
  const bool fast = BowlerKinds_ <= BowlerTypes_::LeftFast;
  // Kinds up to LeftFast get 15 for an inswinger and 10 otherwise, the other pace bowlers 8 and 7.
  // StartRunUp skips this for spinners, whose balls BallSwing leaves alone.
  this_ball_.swingThreshohld_ = Inswing_ ? (fast ? 15 : 8) : (fast ? 10 : 7);
}

void BallThrowScript_::LockMovingSpot() {
  AlreadyReset_ = false;
  ShowMarker(manager().difficulty_ == Difficulty::Easy);
  SpeedAdjustBeforeBall();
}

void BallThrowScript_::SpeedAdjustBeforeBall() {
  // Sets the direction of the release point, not the speed. If no angles come back, the point
  // keeps those it had.
  if (const auto angles = HeadsetReleaseAngles(BowlerKinds_, spot(), manager().difficulty_, manager().Flipper_)) {
    links->end.ReleasePoint(BowlerKinds_).SetEuler(*angles);
  }
}

void BallThrowScript_::ThrowBall() {
  this_ball_.CountTimeOfPreviousBallBowled_ = 0;
  this_ball_.BallThrows_ = true;
  this_ball_.only_once = OnlyOnceReply_ = false;
  ++manager().links->stats_->CountBalls_;
  ++manager().BallPlayedPlayer1_;
  if (manager().CurrenBowlerData_) ++manager().CurrenBowlerData_->ballsBowledByBowler;
  links->source_->Play(sounds::kRelease);
  links->FakeBall_->SetActive(false);

  if (bal_) bal_->object().Destroy();
  // The aim is taken again, as the marker may have moved since LockMovingSpot. The target must be
  // stored before Release reads it, and it stays stored for the replay.
  SpeedAdjustBeforeBall();
  StoreBallTargetPrevPos_ = spot();
  bal_ = Release(links->Ball_);
}

BallScript_& BallThrowScript_::LaunchReplayBall() { return Release(links->ReplayBall_); }

BallScript_& BallThrowScript_::Release(const Template& ball) const {
  const Object& hand = links->end.ReleasePoint(BowlerKinds_);
  return *ReleaseBall(ball, hand, StoreBallTargetPrevPos_, SpeedOfBall_).object().Get<BallScript_>();
}

void BallThrowScript_::OnPhysicsStep() {
  if (BallScript_* ball = HeadsetBallInPlay(scene())) BendDelivery(*ball, this_ball_.only_once);
}

// Above Easy, a pace bowler's wrong one swings; on Expert a flipper takes its place, and grips on pitching. A spinner's
// flipper goes straight on.
void BallThrowScript_::BendDelivery(BallScript_& ball, bool& turned) {
  if (!IsUntouched(ball)) return;
  const GameManagerHTC& match = manager();
  const bool variation = match.WrongOne_ && match.difficulty_ != Difficulty::Easy;
  const bool flipper = variation && match.Flipper_ && match.difficulty_ == Difficulty::Expert;

  // Swing is applied at each physics step, not once. On Easy `variation` is false, so there
  // WrongOne_ only reverses the turn in TurnOffPitch.
  if (variation && !flipper) BallSwing(ball);
  // The test for pitching comes first, so `turned` is not used up while the ball is in the air.
  // The exchange then lets a single step through, even if the bowler's kind means that no impulse
  // follows.
  if (!ball.Hitted_with_Pitch || std::exchange(turned, true)) return;
  flipper ? AddSlownessOnBall(ball) : AddSpinOverBall(ball);
}

void BallThrowScript_::BallSwing(BallScript_& ball) {
  if (IsPace(BowlerKinds_)) SwingBall(ball, spot().z, (Inswing_ ? 1 : -1) * this_ball_.swingThreshohld_);
}

void BallThrowScript_::AddSpinOverBall(BallScript_& ball) {
  if (IsSpin(BowlerKinds_)) TurnOffPitch(ball);
}

void BallThrowScript_::AddSlownessOnBall(BallScript_& ball) {
  if (IsPace(BowlerKinds_)) TurnOffPitch(ball);
}

void BallThrowScript_::TurnOffPitch(BallScript_& ball) {
  // For a right-arm leg-spinner StockTurn is -1 and the wrong one makes it 1, so the impulse goes
  // along the ball's own right.
  const float side = manager().WrongOne_ ? -StockTurn(BowlerKinds_) : StockTurn(BowlerKinds_);
  ball.body().AddLocalImpulse(kRight * side * manager().SpinBallThreshold_);
}

// The strip is the mirror's to mark.
void BallThrowScript_::ShowStats() {
  manager().links->commentary_->RunTaken(RunCommentaryKind::DotBall, manager().BallPickedFromDistance_);
  manager().links->screenEffect->CreateEffect(ScreenEffects::kDotBall, "0");
}

void BallThrowScript_::WicketOutFunction() {
  manager().links->batsman_->links->Stumps_->Fire("Bold");
  manager().SoundManagement(SoundCue::Stumps);
  if (bal_) {
    // This flag also tells HeadsetBowlerFielding that the ball is not loose, so he does not go
    // after it.
    bal_->HittedWithWicket_ = true;
    bal_->body().SetVelocity(Vec3(1));
  }
  TakeWicket(DismissalKind::BowledOut);
}

void BallThrowScript_::OutFunc() {
  links->FakeBall_->SetActive(true);
  if (Object* ball = scene().FindWithTag("Ball")) ball->Destroy();
  TakeWicket(DismissalKind::CatchOutBowler);
}

void BallThrowScript_::TakeWicket(DismissalKind kind) {
  // No catcher is passed, so the fielders run to the bowler and he is not sent running himself.
  manager().links->FieldManager_->ActiveCelebrationOfAllOtherFielders();
  manager().SoundManagement(SoundCue::Roar);
  manager().PlayerGotOut(kind);
}

void BallThrowScript_::CelebrateWicket() {
  // Fielding stops first, since its OnFrame could otherwise fire Walk or Idle over the
  // celebration.
  links->fielding->Stop();
  links->anim_->Fire("Celebrate");
}

void BallThrowScript_::SelecttCelebrationAnimation() {
  links->anim_->Fire(engine().decoration_random().Pick(kCelebrationTriggers));
}

void BallThrowScript_::checkNextBallReset() {
  if (!this_ball_.BallThrows_) return;
  this_ball_.CountTimeOfPreviousBallBowled_ += frame_time();
  if (this_ball_.CountTimeOfPreviousBallBowled_ <= kSecondsOfHangingBall) return;
  // The count starts again, so over a hanging ball the queue is cleared about every 20 seconds
  // until a reset.
  this_ball_.CountTimeOfPreviousBallBowled_ = 0;
  manager().links->commentary_->audioQueue.clear();
}

void BallThrowScript_::ResetFunc() {
  // A ball hidden in a catcher's hands is not found by its tag.
  if (bal_) bal_->object().Destroy();
  // The dot-ball view's own replay, a clone of that name, runs on until the view ends.
  if (Object* replay = scene().Find("ReplayBall")) replay->Destroy();
  this_ball_ = {};
  // From here until LockMovingSpot, HeadsetBowlerFielding::GoBack refuses to start a walk.
  AlreadyReset_ = true;
  Inswing_ = false;
  links->fielding->Reset();
  links->anim_->Reset();
  links->FakeBall_->SetActive(true);
  links->NonStrikerStumps_->Fire("ReBuild");
  BowlerSelectionAI();
}

}  // namespace wickora

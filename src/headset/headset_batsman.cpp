/*
 * Replaces the delivered ball with a struck one and keeps what must be remembered about the
 * current ball. Both kinds of stroke meet in Strike, which spawns a hidden ball that
 * ReleaseBallNew shows and launches a frame later. Each frame, OnFrame tracks the ball in play and
 * its hardest swing, or sets the stance when there is none. ResetFunction has to run between
 * balls, since the flags it clears block a second stroke.
 */
#include "headset/headset_batsman.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/sounds.h"
#include "headset/headset_ball.h"
#include "headset/headset_bowler.h"
#include "headset/headset_match.h"
#include "headset/headset_umpire.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "presentation/headset_commentary.h"

namespace wickora {
namespace {

// Swings, by their magnitude.
constexpr float kGentleSwing = 1;
constexpr float kFullSwing = 2;

constexpr float kThroughTheBatDistance = 0.2f;
constexpr float kSecondsOfBowledBall = 1;
constexpr float kSecondsBetweenKnocks = 0.5f;

// A stroke measured on this device: its force by Difficulty, and what each unit of swing adds.
constexpr float kForceAmounts[] = {10, 8, 5};
constexpr float kForcePerMagnitude = 3;

}  // namespace

void HTCBatsman::OnFrame() {
  KnockOnGround();
  if (BallScript_* ball = HeadsetBallInPlay(scene())) {
    WatchBall(*ball);
  } else {
    StandForHand();
  }
}

void HTCBatsman::StandForHand() {
  Object& body = *links->PlayerBody_;
  const Vec3 stance = body.position();
  const float leg_side = links->manager_->BatsmanHand_ == BattingHand::Right ? 1 : -1;
  // copysign sets the side rather than flipping it, so repeating this every frame changes nothing
  // more: an x of 0.4 or -0.4 becomes -0.4 for a left-hander.
  body.SetPosition({std::copysign(stance.x, leg_side), stance.y, stance.z});
}

void HTCBatsman::WatchBall(BallScript_& ball) {
  DistanceZ_ = std::abs(ball.position().z - object().position().z);
  // A struck ball goes solid once it is clear of the bat, unless it has already touched the batsman or the grass.
  if (ball.HittedWithBat_ && DistanceZ_ > kThroughTheBatDistance && ball.countBallBounces_ <= 0) {
    ball.body().is_trigger = false;
  }
  // The exchange schedules the removal once, though this runs every frame.
  if (ball.HittedWithWicket_ && !std::exchange(onlyOnce2_, true)) ball.object().DestroyAfter(kSecondsOfBowledBall);
  StoreMagnitude_ = std::max(StoreMagnitude_, magnitude_);
  if (magnitude_ > kFullSwing && !links->source_->IsPlaying()) links->source_->Play(sounds::kSwoosh);
}

void HTCBatsman::KnockOnGround() {
  // Recorded before the early return, so a touch that makes no sound counts as done and is not
  // played late while the toe stays down.
  const bool was_grounded = std::exchange(toe_grounded_, links->toe->position().y <= 0);
  const double now = engine().real_time();
  if (!toe_grounded_ || was_grounded || now < next_knock_at_ || links->source_->IsPlaying()) return;
  links->source_->Play(sounds::kBatOnGround);
  next_knock_at_ = now + kSecondsBetweenKnocks;
}

void HTCBatsman::CreateMyNewBall(Vec3 contact_point, Vec3 BatContactRot, float Famount_) {
  // The client's force is used as sent, with nothing added for this device's swing or difficulty;
  // only the sound still follows magnitude_.
  Strike({contact_point, FromEuler(BatContactRot)}, Famount_);
}

void HTCBatsman::CreateNewBall(Vec3 contact_point) {
  const GameManagerHTC& manager = *links->manager_;
  // For example, 8 from the table, a swing of 1.5 and a ball speed of 20 give 8 + 4.5 + 20 = 32.5.
  const float ForceAmount_ = kForceAmounts[static_cast<int>(manager.difficulty_)];
  Strike({contact_point, links->ContactPoint_->rotation()},
         ForceAmount_ + kForcePerMagnitude * magnitude_ + manager.links->bowler_->SpeedOfBall_);
}

void HTCBatsman::Strike(const Pose& contact, float force) {
  // One stroke per ball: later contacts are ignored until ResetFunction clears the flag.
  if (std::exchange(CreateFakeBall_, true)) return;
  links->source_->Play(magnitude_ <= kGentleSwing ? sounds::kBatSoft
                       : magnitude_ <= kFullSwing ? sounds::kBatMedium
                                                  : sounds::kBatHard);
  // Looked up before the new ball is spawned, so the search cannot find that one instead.
  if (Object* delivered = scene().FindWithTag("Ball")) delivered->Destroy();
  Object& struck = scene().Spawn(links->NewFakeBall_, contact.position, contact.rotation).SetActive(false);
  struck_ball_ = struck.Get<BallScript_>();
  Run(ReleaseBallNew(force));
}

Routine HTCBatsman::ReleaseBallNew(float force) {
  co_await NextFrame{};
  Object& ball = struck_ball_->object().SetActive(true);
  // The up axis points into the wood, so its negative drives the ball off the face.
  // ForceSubtractor shifts that direction before the force scales both.
  struck_ball_->body().AddImpulse((ForceSubtractor - ball.up()) * force);
}

void HTCBatsman::WideBallRemote(std::string_view side) {
  const GameManagerHTC::Links& match = *links->manager_->links;
  match.umpire_->RecieveMessagesForDecision(UmpireDecision::Wide);
  // Any other side still gets the umpire's signal and the recount, but no commentary.
  if (side == "LS" || side == "OS") match.commentary_->WideBall(side == "LS" ? WideSide::LegStump : WideSide::OffStump);
  MinusBall();
}

void HTCBatsman::MinusBall() {
  GameManagerHTC& manager = *links->manager_;
  if (manager.BallPlayedPlayer1_ > 0) --manager.BallPlayedPlayer1_;
  // Read before CountBalls_ drops, or a fall from 1 to 0 in the opening over would pass for the
  // first ball.
  const bool first_ball = manager.CountBalls_ == 0 && manager.CountOvers_ == 0;
  manager.CountBalls_ = std::max(manager.CountBalls_ - 1, 0);
  if (const auto& bowler = manager.CurrenBowlerData_) {
    bowler->ballsBowledByBowler = first_ball ? 0 : std::max(bowler->ballsBowledByBowler - 1, 0.0f);
  }
}

void HTCBatsman::DotBallCommentary() {
  // Passes false the first time and true from then on, since ResetFunction leaves this flag alone.
  // It does clear StoreMagnitude_, so the commentary must come before the reset.
  links->manager_->links->commentary_->LeaveTheBall(std::exchange(dotBallPlayedAlready_, true), StoreMagnitude_);
}

void HTCBatsman::ResetFunction() {
  // A ball not yet launched is hidden, and so not found by its tag.
  CancelTasks();
  if (struck_ball_) struck_ball_->object().Destroy();
  links->Stumps_->Fire("ReBuild");
  StoreMagnitude_ = 0;
  CreateFakeBall_ = WideBall_ = onlyOnce2_ = false;
}

}  // namespace wickora

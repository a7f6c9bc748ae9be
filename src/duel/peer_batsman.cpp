/*
 * Replays reported strokes, hits and wides on this device's striker, while OnFrame follows the
 * ball. CreateFakeBall_ keeps whether the last stroke was in time, which decides between remarks
 * on a body blow and on a miss.
 */
#include "duel/peer_batsman.h"

#include "bowling/ball.h"
#include "match/innings_manager.h"
#include "platform/animation/animator.h"
#include "presentation/commentary.h"

namespace wickora {

void PeerBatsman::OnFrame() {
  const BallScript* ball = WatchBall();
  if (!ball) return;
  MeasureBall(*ball);
  WaitForBall(*ball);
  // The wicket test keeps a ball that has bowled him from passing for a blow on the body.
  if (ball->Hitted_ && !ball->HittedWithBat_ && !CreateFakeBall_ && !WicketIsDown()) RemarkOnBodyBlow();
}

void PeerBatsman::PlayReplica(ShotName stroke, float speed, bool in_time) {
  PlayStroke(stroke);
  anim().speed = speed;
  CreateFakeBall_ = in_time;
  const BallScript* ball = WatchBall();
  if (stroke == ShotName::Leave && ball && !ball->Hitted_) RemarkOnLeave();
}

void PeerBatsman::AdFakeForceOverBall(int /*direction_index*/) {
  ManageSpeedOfBatsmanAnimator();
  const BallScript* ball = WatchBall();
  if (CreateFakeBall_ && ball && !ball->HittedWithBat_ && !BallWithinReach()) RemarkOnMiss(*ball);
}

void PeerBatsman::HitReplica(Vec3 from, Vec3 impulse) {
  LaunchBall(from, impulse);
  AnnounceHit();
}

void PeerBatsman::CallWide() {
  wideBall_ = true;
  // A distance of exactly 0 counts as the off side.
  manager().commentary().WideBall(DistanceX_ < 0 ? WideSide::LegStump : WideSide::OffStump);
  manager().WideCalled();
}

}  // namespace wickora

/*
 * Swaps the live scene for a timed view after a dot ball, then swaps it back. Show hides the scene
 * and the bat and picks the crowd or a replay by whether a touch position was recorded;
 * FinishDotBallReplay undoes either choice when the timer runs out or a caller asks sooner. During
 * a replay, OnPhysicsStep bends the ball and a second timer starts the camera's turn.
 */
#include "headset/dot_ball_view.h"

#include "headset/headset_ball.h"
#include "headset/headset_bowler.h"
#include "headset/headset_match.h"
#include "headset/match_displays.h"
#include "platform/animation/animator.h"
#include "platform/render/ribbons.h"
#include "platform/scene/engine.h"
#include "presentation/headset_commentary.h"

namespace wickora {
namespace {

constexpr float kDotBallViewSeconds = 8;
constexpr float kSecondsBeforeReplayCameraTurns = 1;

}  // namespace

// Kept because a replay turns the camera, and the next one must start from the same pose.
void DotBallView::OnCreate() { replay_camera_start_ = links->replay_camera->object().pose(); }

void DotBallView::Show() {
  GameManagerHTC& manager = *links->gameManager_;
  manager.links->GameScene_->SetActive(false);
  manager.links->BAT_->SetActive(false);
  if (const auto& delivered = manager.links->bowler_->bal_) delivered->object().Destroy();

  // Zero stands for a ball that was not taken. A replayed ball stops within 0.5 of this position,
  // so a replay needs it set.
  if (manager.BallTouchedPosition_ == Vec3(0)) {
    ShowCrowd();
  } else {
    ShowDotBallReplay();
  }
  manager.links->commentary_->RunTaken(RunCommentaryKind::DotBall, manager.BallPickedFromDistance_);
  manager.MarkBall({.image = BallStrip::Image::Dot});
  After(kDotBallViewSeconds, [this] { FinishDotBallReplay(); });
}

void DotBallView::ShowCrowd() {
  links->gameManager_->links->setDataUI_->TurnOnDesiredCamera(SetDataOnUI::kCrowdView);
  const char* trigger = engine().decoration_random().Chance(0.5f) ? "Clap1" : "Clap";
  for (const Ref<Animator>& clapper : links->clappers) clapper->Fire(trigger);
}

void DotBallView::ShowDotBallReplay() {
  const GameManagerHTC::Links& match = *links->gameManager_->links;
  match.setDataUI_->TurnOnDesiredCamera(SetDataOnUI::kReplayView);
  links->replay_camera->object().SetPose(replay_camera_start_);
  links->ReplayStumps_->SetActive(true);
  links->Stumps_->SetActive(false);
  RemoveReplayBall();
  replay_ball_ = match.bowler_->LaunchReplayBall();
  // The trail lasts as long as the view, so the ball's path is still drawn at the end.
  replay_ball_->object().Add<TrailRenderer>().seconds = kDotBallViewSeconds;
  After(kSecondsBeforeReplayCameraTurns, [this] { RotateReplayCamera(); });
}

void DotBallView::RotateReplayCamera() {
  links->replay_camera->SetEnabled(true);
  links->replay_camera->Reset();
  links->replay_camera->Fire("RotateIt");
}

void DotBallView::RemoveReplayBall() {
  if (replay_ball_) replay_ball_->object().Destroy();
}

void DotBallView::FinishDotBallReplay() {
  const GameManagerHTC::Links& match = *links->gameManager_->links;
  // An early call leaves this view's own finish, and perhaps the camera's turn, still due; they
  // would otherwise cut into the play view.
  CancelViewTimers();
  RemoveReplayBall();
  match.GameScene_->SetActive(true);
  match.BAT_->SetActive(true);
  match.setDataUI_->TurnOnDesiredCamera(SetDataOnUI::kPlayView);
  links->replay_camera->SetEnabled(false);
  for (const Ref<Animator>& clapper : links->clappers) clapper->Fire("Idle");
  links->ReplayStumps_->SetActive(false);
  links->Stumps_->SetActive(true);
}

// The bowler is hidden meanwhile, and takes no steps of his own.
void DotBallView::OnPhysicsStep() {
  if (replay_ball_) links->gameManager_->links->bowler_->BendReplayBall(*replay_ball_);
}

}  // namespace wickora

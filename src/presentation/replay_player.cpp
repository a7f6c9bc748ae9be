#include "presentation/replay_player.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "presentation/replay_record.h"

namespace wickora {

namespace {

constexpr float kReplayTimeScale = 0.8f;
constexpr float kSlowMotionTimeScale = 0.4f;
constexpr float kRunOutTimeScale = 0.6f;
constexpr int kRunOutCloseUpFrames = 30;
constexpr int kBallInHandFrames = 3;  // The throw is as good as taken.
constexpr float kWideFieldOfView = 60;
constexpr float kCloseFieldOfView = 20;

Game_Modes& Mode(Engine& engine) { return engine.Shared<Game>().Game_Mode; }

}  // namespace

void ReplayPlayer::OnStart() {
  for (const auto& camera : links->ReplaySystemCameras_) {
    camera_start_poses_.push_back({camera->object().local_position(), camera->object().local_rotation()});
  }
}

void ReplayPlayer::Ekle(ReplayRecord& recorder) {
  Mode(engine()) = Game_Modes::RECORD;
  if (std::ranges::count(replay_records, Ref<ReplayRecord>(recorder)) == 0) replay_records.emplace_back(recorder);
}

void ReplayPlayer::StartReplay(std::string_view OutWay_) {
  ReplayRecord& lead = *links->replayRecord_;
  if (lead.NameOfThisObject_ == ReplayKind::Bowler) {
    engine().SetTimeScale(kReplayTimeScale);
    Replay();
    if (lead.FakeTransform) lead.FakeTransform->SetLocalScale(lead.object().local_scale());
    Object& camera = CameraObject(kBowlerView).SetActive(true);
    if (auto* animator = camera.Get<Animator>()) animator->Fire("BowlerReplay");
  } else if (lead.NameOfThisObject_ == ReplayKind::Ball) {
    if (OutWay_ == "WicketOut") {
      CutTo(kWicketView);
    } else if (OutWay_ == "Four" || OutWay_ == "Six" || OutWay_ == "CatchOut" || OutWay_ == "RunOut") {
      CutTo(kOverview);
      After(1, [this] { ActiveBoundaryCameras(); });
      RunOut_ = OutWay_ == "RunOut";
    }
  }
  links->ReplayImage_->SetActive(true);
  Replay_ = true;
}

void ReplayPlayer::Replay() { Mode(engine()) = Game_Modes::REPLAY; }

void ReplayPlayer::OnPhysicsStep() {
  if (!Replay_) return;
  Game_Modes& mode = Mode(engine());
  if (mode != Game_Modes::RECORD) ShowReplay();
  if (mode == Game_Modes::REPLAY) mode = Game_Modes::PLAY;
  if (mode == Game_Modes::Exit) Replay_ = false;

  if (!RunOut_) return;
  const ReplayRecord& ball = *links->replayRecord_;
  BallDifVal_ = ball.Lenght() - ball.GetFrame();
  if (BallDifVal_ < kBallInHandFrames && ball.FakeTransform) ball.FakeTransform->SetActive(false);
}

void ReplayPlayer::ShowReplay() {
  for (const auto& recorder : replay_records) {
    if (recorder->Lenght() == 0) continue;
    if (Mode(engine()) == Game_Modes::REPLAY) recorder->SetFrame(-1);
    if (Mode(engine()) == Game_Modes::Exit) recorder->SetFrame(recorder->Lenght() - 2);
    if (!recorder->Play()) EndReplay();
  }
}

void ReplayPlayer::EndReplay() {
  Mode(engine()) = Game_Modes::Exit;
  After(1, [this] { links->GoGameMode(); });
}

void ReplayPlayer::OnFrame() {
  if (!Replay_ || BallDifVal_ < kBallInHandFrames || BallDifVal_ >= kRunOutCloseUpFrames) return;
  if (engine().time_scale() > 0) engine().SetTimeScale(kRunOutTimeScale);
  const View view = CameraObject(kLeftBoundaryView).active() ? kLeftBoundaryView : kRightBoundaryView;
  links->ReplaySystemCameras_[view]->field_of_view = Lerp(kCloseFieldOfView, kWideFieldOfView, frame_time() * 2.5f);
}

void ReplayPlayer::SlowDownTheSpeed() {
  engine().SetTimeScale(kSlowMotionTimeScale);
  After(1, [this] { engine().SetTimeScale(kReplayTimeScale); });
}

void ReplayPlayer::ExitReplay() {
  Mode(engine()) = Game_Modes::Exit;
  Replay_ = RunOut_ = false;
  BallDifVal_ = 0;
  links->ReplayImage_->SetActive(false);
  // Nothing of the replay may reach live play: not its speed, its cuts, nor a second hand-over.
  CancelTasks();
}

void ReplayPlayer::Reset() {
  ExitReplay();
  replay_records.clear();
  ResetPositionsOfCameras();
}

Object& ReplayPlayer::CameraObject(View view) const { return links->ReplaySystemCameras_[view]->object(); }

void ReplayPlayer::CutTo(View view) {
  ALLCamerasDeactivate();
  CameraObject(view).SetActive(true);
}

void ReplayPlayer::ActiveBoundaryCameras() { CutTo(links->ball_went_left() ? kLeftBoundaryView : kRightBoundaryView); }

void ReplayPlayer::ALLCamerasDeactivate() {
  for (const auto& camera : links->ReplaySystemCameras_) camera->object().SetActive(false);
}

void ReplayPlayer::ResetPositionsOfCameras() {
  for (std::size_t i = 0; i < camera_start_poses_.size(); ++i) {
    Camera& camera = *links->ReplaySystemCameras_[i];
    camera.object().SetLocalPosition(camera_start_poses_[i].position).SetLocalRotation(camera_start_poses_[i].rotation);
    camera.field_of_view = kWideFieldOfView;
  }
}

void ReplayManager::SkipBtnFunc() {
  ReplayRecord& lead = *links->replay_Player->links->replayRecord_;
  if (links->replay_Player->replaying()) lead.SetFrame(lead.Lenght() - 1);
}

}  // namespace wickora

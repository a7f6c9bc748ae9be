/*
 * Cuts a recorded ball into a replay. StartReplay turns the recording into frame-number cues,
 * Replay rewinds to the first of them, and the physics steps then show frame after frame while
 * Direct compares the ball's frame number with the cues to change cameras and speed. The shared
 * Game_Mode steers this: RECORD counts frames, and REPLAY asks ShowReplay for one rewind.
 * RecordNewBall and MarkTheMoment must come before StartReplay, which counts back from the
 * recording's end.
 */
#include "presentation/replay_player.h"

#include <algorithm>
#include <cmath>

#include "core/ground.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "presentation/replay_record.h"

namespace wickora {

namespace {

constexpr std::string_view kReplayedWords[] = {"WicketOut", "Four", "Six", "CatchOut", "RunOut"};

constexpr float kReplayTimeScale = 0.8f;
constexpr float kSlowMotionTimeScale = 0.4f;
constexpr float kRunOutTimeScale = 0.6f;

// In frames, of which there are fifty to the second.
constexpr int kRunUpFrames = 70;
constexpr int kFollowThroughFrames = 8;
constexpr int kFramesBeforeStroke = 22;
constexpr int kCloseUpFrames = 30;
constexpr int kFramesAfterBoundary = 35;
constexpr int kFramesAfterWicket = 80;

constexpr float kWithinReachZ = ground::kCreaseZ - 1.5f;

// Half the height of a boundary camera's picture, in units at the ball.
constexpr float kFollowingHalfPicture = 6;
constexpr float kCloseHalfPicture = 3.4f;
constexpr float kBoundaryPanRate = 9;  // Of the remaining way, a second.

Game_Modes& Mode(Engine& engine) { return engine.Shared<Game>().Game_Mode; }

// Gives the recording's length when no frame passes the test.
template <class Test>
int FirstFrame(const ReplayRecord& recorder, Test test) {
  return static_cast<int>(std::ranges::find_if(recorder.recorded(), test) - recorder.recorded().begin());
}

}  // namespace

void ReplayPlayer::OnCreate() {
  for (int i = 0; const auto& camera : links->ReplaySystemCameras_) {
    StartPositionsOfCameras_[i++] = {camera->pose(), camera->Get<Camera>()->field_of_view};
  }
}

void ReplayPlayer::ResetPositionsOfCameras() {
  for (int i = 0; const auto& [pose, field_of_view] : StartPositionsOfCameras_) {
    links->ReplaySystemCameras_[i++]->SetPose(pose).Get<Camera>()->field_of_view = field_of_view;
  }
}

void ReplayPlayer::Ekle(ReplayRecord& recorder) {
  Mode(engine()) = Game_Modes::RECORD;
  replay_records.emplace_back(recorder);
}

void ReplayPlayer::RecordNewBall() {
  // Reset comes first because it empties replay_records: a recorder enlisted twice would advance
  // two frames a step.
  Reset();
  for (const auto& recorder : links->recorders) recorder->StartRecording();
}

void ReplayPlayer::MarkTheMoment(float seconds_more) {
  // OnPhysicsStep raises this count until recording stops. It places the moment from the
  // recording's end, which stays right when old frames drop off the front.
  frames_since_moment_ = 0;
  After(seconds_more, [this] { links->replayRecord_->StopRecording(); });
}

bool ReplayPlayer::StartReplay(std::string_view word) {
  OutWay_ = word;
  const ReplayRecord& ball = *links->replayRecord_;
  const int release = FirstFrame(ball, [](const Frame& frame) { return frame.has_ball; });
  if (std::ranges::count(kReplayedWords, OutWay_) == 0 || release == ball.Lenght()) return false;

  // With 100 frames, 20 of them since the moment, release at 40 and arrival at 65, a four has its
  // moment at 80, first at max(40 - 70, 0) = 0, stroke at max(48, 65 - 22) = 48 and last at
  // min(115, 99) = 99.
  const int moment = ball.Lenght() - frames_since_moment_;
  const int arrival = FirstFrame(ball, [](const Frame& frame) { return frame.pos.z > kWithinReachZ; });
  const bool boundary = OutWay_ == "Four" || OutWay_ == "Six";
  // After a long chase the delivery may have slid out of the recording.
  cues_ = {.first = std::max(release - kRunUpFrames, 0),
           .stroke = release == 0
                         ? 0
                         : std::max(release + kFollowThroughFrames, std::min(arrival, moment) - kFramesBeforeStroke),
           .moment = moment,
           .last = std::min(moment + (boundary ? kFramesAfterBoundary : kFramesAfterWicket), ball.Lenght() - 1)};
  Replay_ = true;
  links->doubles->SetActive(true);
  links->ReplayImage_->SetActive(true);
  Replay();
  return true;
}

void ReplayPlayer::Replay() {
  // EndReplay clears this flag, so a replay that is about to hand over can't be restarted.
  if (!Replay_) return;
  Mode(engine()) = Game_Modes::REPLAY;
  CancelTasks();
  CutTo(kBowlerView);
  Animator& camera_move = *links->ReplaySystemCameras_[kBowlerView]->Get<Animator>();
  camera_move.Reset();
  camera_move.Fire("BowlerReplay");
  MakeActualSpeed();
  ShowReplay();
}

void ReplayPlayer::OnPhysicsStep() {
  if (Mode(engine()) == Game_Modes::RECORD) {
    ++frames_since_moment_;
  } else if (Replay_) {
    ShowReplay();
  }
}

void ReplayPlayer::ShowReplay() {
  const bool rewinds = Mode(engine()) == Game_Modes::REPLAY;
  if (rewinds) Mode(engine()) = Game_Modes::PLAY;
  for (const auto& recorder : replay_records) {
    // Play advances before it reads, so the index goes one short: a first cue of 0 sets -1 and
    // shows frame 0.
    if (rewinds) recorder->SetFrame(cues_.first - 1);
    recorder->Play();
  }
  // While paused the frame number stands still, and a cue tested for equality would fire again.
  if (Mode(engine()) != Game_Modes::PAUSE) Direct(links->replayRecord_->GetFrame());
}

void ReplayPlayer::Direct(int frame) {
  if (frame == cues_.stroke) FollowTheBall();
  if (frame == cues_.moment - kCloseUpFrames) CloseInOnTheWicket();
  if (frame >= cues_.last) EndReplay();
}

void ReplayPlayer::FollowTheBall() {
  const bool bowled = OutWay_ == "WicketOut";
  CutTo(bowled ? kWicketView : kOverview);
  SlowDownTheSpeed();
  if (!bowled) After(1, [this] { ActiveBoundaryCameras(); });
}

void ReplayPlayer::CloseInOnTheWicket() {
  if (OutWay_ != "RunOut" && OutWay_ != "CatchOut") return;
  if (OutWay_ == "RunOut") {
    // Drops the tasks left by FollowTheBall, whose return to the usual replay speed would
    // overwrite this one.
    CancelTasks();
    speed_ = kRunOutTimeScale;
    ActiveBoundaryCameras();
  }
  if (auto* coverage = links->ReplaySystemCameras_[view_]->Get<BoundaryCoverage>()) coverage->close_up = true;
}

void ReplayPlayer::SlowDownTheSpeed() {
  speed_ = kSlowMotionTimeScale;
  After(1, [this] { MakeActualSpeed(); });
}

void ReplayPlayer::MakeActualSpeed() { speed_ = kReplayTimeScale; }

// The speed is set in every frame, because leaving the pause panel restores the normal one.
void ReplayPlayer::OnFrame() {
  // A time scale of zero is a pause, which setting the speed would end.
  if (!Replay_ || engine().time_scale() == 0) return;
  engine().SetTimeScale(speed_);
  // The share of the current physics step that has passed: at fifty steps a second, a time of
  // 1.015 gives 0.015 / 0.02 = 0.75.
  const auto share = static_cast<float>(std::fmod(engine().time(), kPhysicsStep) / kPhysicsStep);
  for (const auto& recorder : replay_records) recorder->Glide(share);
}

void ReplayPlayer::EndReplay() {
  // The last cue and the skip button both end here; only the first call schedules a hand-over.
  if (!std::exchange(Replay_, false)) return;
  Mode(engine()) = Game_Modes::Exit;
  // Must precede the After below, or it would cancel the hand-over as well.
  CancelTasks();
  for (const auto& recorder : replay_records) recorder->Freeze();
  if (OutWay_ == "RunOut") links->replayRecord_->FakeTransform->SetActive(false);
  if (engine().time_scale() > 0) engine().SetTimeScale(1);
  After(1, [this] { links->GoGameMode(); });
}

void ReplayPlayer::ExitReplay() {
  Mode(engine()) = Game_Modes::Exit;
  Replay_ = false;
  links->doubles->SetActive(false);
  links->ReplayImage_->SetActive(false);
  ALLCamerasDeactivate();
  // Nothing of the replay may reach live play: not its cuts, nor a second hand-over.
  CancelTasks();
}

void ReplayPlayer::Reset() {
  ExitReplay();
  ResetPositionsOfCameras();
  replay_records.clear();
  for (const auto& recorder : links->recorders) recorder->Reset();
}

void ReplayPlayer::ActiveBoundaryCameras() { CutTo(links->ball_went_left() ? kLeftBoundaryView : kRightBoundaryView); }

void ReplayPlayer::CutTo(View view) {
  view_ = view;
  for (int i = 0; i < kViewCount; ++i) links->ReplaySystemCameras_[i]->SetActive(i == view);
}

void ReplayPlayer::ALLCamerasDeactivate() {
  for (const auto& camera : links->ReplaySystemCameras_) camera->SetActive(false);
}

void BoundaryCoverage::OnEnable() { Aim(1); }

// The exponential keeps the pan's pace the same at any frame rate; a frame of 0.02 s covers 1 -
// e^-0.18, about 16%, of the remaining way.
void BoundaryCoverage::OnLateFrame() { Aim(1 - std::exp(-kBoundaryPanRate * frame_time())); }

void BoundaryCoverage::Aim(float share) {
  const Vec3 ball = ball_->position();
  // At a height of 10 the half picture is 8 and the aim 5.5, so the ball, 4.5 above the aim, and
  // the ground, 5.5 below it, both fit.
  const float wanted = close_up ? kCloseHalfPicture : std::max(kFollowingHalfPicture, 0.8f * ball.y);
  subject_ = Lerp(subject_, {ball.x, std::max(1.f, 0.55f * ball.y), ball.z}, share);
  half_picture_ = Lerp(half_picture_, wanted, share == 1 ? 1 : share / 2);
  object().LookAt(subject_);
  const float range = glm::distance(object().position(), subject_);
  object().Get<Camera>()->field_of_view = std::min(60.f, 2 * glm::degrees(std::atan2(half_picture_, range)));
}

void OffSideCamera::OnEnable() {
  // Opposite signs mean that the camera already stands where it should. With x = 5 and a scale of
  // 1 it goes to -5, and the next time it stays there.
  if (object().position().x * striker_->local_scale().x < 0) return;
  object().SetPose({object().position() * Vec3(-1, 1, 1), MirroredInX(object().rotation())});
}

}  // namespace wickora

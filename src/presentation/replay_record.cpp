#include "presentation/replay_record.h"

#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "presentation/replay_player.h"

namespace wickora {

namespace {

bool IsRunUp(std::string_view trigger) { return trigger == "Run" || trigger == "RunSpin" || trigger == "LeftRunSpin"; }

}  // namespace

void FireAndRecord(Animator& animator, std::string_view trigger) {
  animator.Fire(trigger);
  if (auto* recorder = animator.object().GetInParents<ReplayRecord>()) recorder->AddNewAnimation(trigger);
}

void ReplayRecord::StartRecording() { replay_Player->Ekle(*this); }

void ReplayRecord::StopRecording() { engine().Shared<Game>().Game_Mode = Game_Modes::STOPRECORDING; }

bool ReplayRecord::IsRecording() const {
  return replay_Player && engine().Shared<Game>().Game_Mode == Game_Modes::RECORD;
}

void ReplayRecord::AddNewAnimation(std::string_view Anim_name) {
  if (IsRecording()) anim_record.name = Anim_name;
}

void ReplayRecord::OnPhysicsStep() {
  if (!IsRecording()) return;
  frames.push_back(Sample());
  if (Lenght() > replay_Player->max_lenght) frames.pop_front();
}

Frame ReplayRecord::Sample() {
  if (NameOfThisObject_ != ReplayKind::Ball) {
    return {object().position(), object().rotation(), object().local_scale(), anim_record};
  }
  if (!ball_) ball_ = scene().FindWithTag("Ball");
  if (!ball_) return {.present = false};
  return {ball_->position(), ball_->rotation(), ball_->scale(), anim_record};
}

void ReplayRecord::Reset() {
  frames.clear();
  anim_record = {};
  frame_index = -1;
  PreviousAnimation_.clear();
  ball_ = nullptr;
  if (replay_Player) replay_Player->Reset();
}

const Frame* ReplayRecord::Get_Frame() {
  if (engine().Shared<Game>().Game_Mode == Game_Modes::PAUSE) {
    engine().SetTimeScale(0);
  } else if (++frame_index >= Lenght()) {
    frame_index = Lenght() - 1;
    return nullptr;
  }
  if (frame_index < 0) frame_index = Lenght() - 1;
  return frames.empty() ? nullptr : &frames[static_cast<std::size_t>(frame_index)];
}

bool ReplayRecord::Play() {
  const Frame* frame = Get_Frame();
  if (!frame) return false;
  if (!FakeTransform) return true;

  // The run-up clip carries the bowler's double by itself.
  const bool running_up = NameOfThisObject_ == ReplayKind::Bowler && IsRunUp(PreviousAnimation_);
  if (NameOfThisObject_ != ReplayKind::Stump && !running_up) SetPositionAndScale(*frame);
  if (NameOfThisObject_ == ReplayKind::Ball) {
    FakeTransform->SetActive(frame->present);
  } else if (frame->animation_records.name != PreviousAnimation_) {
    PreviousAnimation_ = frame->animation_records.name;
    if (auto* animator = FakeTransform->Get<Animator>()) animator->Fire(PreviousAnimation_);
  }
  return true;
}

void ReplayRecord::SetPositionAndScale(const Frame& frame) {
  FakeTransform->SetPose({frame.pos, frame.rot}).SetLocalScale(frame.Scale);
}

}  // namespace wickora

/*
 * Samples an actor at each physics step while the shared mode is RECORD, and later shows the
 * samples on a double. ReplayPlayer drives the playback: Play moves frame_index on and poses the
 * double, and Glide carries it between two steps. A trigger passed on by FireAndRecord is repeated
 * in the samples until another replaces it, so Animate looks for a change of name.
 */
#include "presentation/replay_record.h"

#include "platform/scene/engine.h"
#include "presentation/replay_player.h"
#include "presentation/six_flight.h"

namespace wickora {

namespace {

constexpr float kLargestDrift = 0.05f;  // Seconds of clip time.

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

void ReplayRecord::OnStart() { anim_ = object().Get<Animator>(); }

void ReplayRecord::OnPhysicsStep() {
  if (!IsRecording()) return;
  frames.push_back(Sample());
  // Dropping the oldest frame shifts every frame number down by one.
  if (Lenght() > replay_Player->max_lenght) frames.pop_front();
}

Frame ReplayRecord::Sample() {
  if (NameOfThisObject_ != ReplayKind::Ball) {
    return {.pos = object().position(),
            .rot = object().rotation(),
            .Scale = object().local_scale(),
            .animation_records = anim_record,
            .playback = anim_ ? anim_->playback() : Playback{},
            .clip_speed = anim_ ? anim_->speed : 1,
            .has_ball = ball_in_hand && ball_in_hand->active()};
  }
  // Looked for at every sample, because it replaces a ball already found; the other two are sought
  // only while there is none.
  if (Object* six = scene().FindWithTag(SixFlight::kTag)) ball_ = six;
  if (!ball_) ball_ = scene().FindWithTag("Ball");
  if (!ball_) ball_ = scene().FindWithTag("FakeBall");
  if (!ball_) return {};
  return {.pos = ball_->position(), .rot = ball_->rotation(), .Scale = ball_->scale(), .has_ball = true};
}

void ReplayRecord::Reset() {
  frames.clear();
  anim_record = {};
  frame_index = -1;
  PreviousAnimation_.clear();
  ball_ = nullptr;
}

const Frame* ReplayRecord::Get_Frame() {
  if (engine().Shared<Game>().Game_Mode == Game_Modes::PAUSE) {
    engine().SetTimeScale(0);
  } else if (++frame_index >= Lenght()) {
    frame_index = Lenght() - 1;
    return nullptr;
  }
  // A pause before the first step leaves -1, which becomes the last frame; with no frames it stays
  // -1, and the check below returns null.
  if (frame_index < 0) frame_index = Lenght() - 1;
  return frames.empty() ? nullptr : &frames[static_cast<std::size_t>(frame_index)];
}

bool ReplayRecord::Play() {
  const Frame* frame = Get_Frame();
  if (!frame) return false;
  if (!FakeTransform) return true;

  if (doubles_ball) doubles_ball->SetActive(frame->has_ball);
  // A frame without a ball holds the default position, and posing the double there would make it
  // jump to the origin.
  if (NameOfThisObject_ == ReplayKind::Ball && !frame->has_ball) return true;
  if (NameOfThisObject_ != ReplayKind::Stump) SetPositionAndScale(*frame);
  if (auto* animator = FakeTransform->Get<Animator>()) Animate(*animator, *frame);
  return true;
}

void ReplayRecord::Animate(Animator& animator, const Frame& frame) {
  animator.speed = frame.clip_speed;
  // The same trigger twice running is no change of name; that case is left to the check of clip
  // time below.
  if (frame.animation_records.name != PreviousAnimation_) {
    PreviousAnimation_ = frame.animation_records.name;
    animator.Fire(PreviousAnimation_);
  }
  const Playback::Layer& due = frame.playback.layers[0];
  // At 0.40 against a due 0.47 the drift is 0.07, so the playback is set; up to 0.05 the double
  // runs on by itself.
  if (due.state && (!animator.IsIn(due.state->name) || std::abs(animator.state_time() - due.time) > kLargestDrift)) {
    animator.SetPlayback(frame.playback);
  }
}

void ReplayRecord::Glide(float share) {
  // The last frame has no next one to move towards, so the double rests there.
  if (!FakeTransform || NameOfThisObject_ == ReplayKind::Stump || frame_index < 0 || frame_index + 1 >= Lenght())
    return;
  const Frame& from = frames[static_cast<std::size_t>(frame_index)];
  const Frame& to = frames[static_cast<std::size_t>(frame_index) + 1];
  if (NameOfThisObject_ == ReplayKind::Ball && !(from.has_ball && to.has_ball)) return;
  FakeTransform->SetPose({Lerp(from.pos, to.pos, share), Slerp(from.rot, to.rot, share)});
}

void ReplayRecord::Freeze() {
  if (auto* animator = FakeTransform ? FakeTransform->Get<Animator>() : nullptr) animator->speed = 0;
}

void ReplayRecord::SetPositionAndScale(const Frame& frame) {
  FakeTransform->SetPose({frame.pos, frame.rot}).SetLocalScale(frame.Scale);
}

}  // namespace wickora

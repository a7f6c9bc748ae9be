/*
 * Keeps a clip's place as a start time on the real-time clock; nothing marks its end, which
 * IsPlaying works out when asked.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/engine.h"

namespace wickora {

void AudioSource::Play() {
  if (!enabled() || !object().showing()) return;
  const double now = engine().real_time();
  if (state_ == State::Paused && clip.path == started_clip_.path) {
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 20,
    // it becomes 18, with 2 s played.
    started_at_ += now - paused_at_;
  } else {
    started_clip_ = clip;
    started_at_ = now;
    ++starts_;
  }
  state_ = State::Started;
}

void AudioSource::Play(std::string_view path) {
  // Without this, a paused source given the same path would carry on instead of starting over.
  Stop();
  if (clip.path != path) clip = LoadClip(engine(), path);
  Play();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  state_ = State::Paused;
  paused_at_ = engine().real_time();
}

bool AudioSource::IsPlaying() const {
  if (state_ != State::Started || started_clip_.length <= 0) return false;
  return loop || engine().real_time() - started_at_ < started_clip_.length;
}

void AudioSource::OnEnable() {
  if (play_on_enable && state_ == State::Stopped) Play();
}

}  // namespace wickora

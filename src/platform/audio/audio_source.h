#pragma once

#include <cstdint>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace wickora {

// What holds for all of a game's sound: `engine().Shared<AudioListener>()`.
struct AudioListener {
  // The global pause. It only mutes: clips go on and end, because play waits for them.
  bool paused = false;
};

// Plays one clip at a time. It keeps the clip's time by the game's real-time clock, whatever the time scale and
// whether or not anything is heard; a sound device, if there is one, follows it.
class AudioSource final : public Component {
 public:
  enum class State { Stopped, Started, Paused };

  AudioClip clip;  // What the next Play plays.
  float volume = 1;
  bool loop = false;
  bool play_on_enable = false;

  // Starts `clip` from its beginning, or carries on if it was paused. Does nothing unless enabled and showing;
  // disabling or hiding a source stops it.
  void Play();
  // Makes that clip the source's, and starts it.
  void Play(std::string_view path);
  void Pause();
  void Stop() { state_ = State::Stopped; }

  bool IsPlaying() const;

  // For the sound device. A clip that ends by itself stays Started; `starts` tells one playing from the next.
  State state() const { return state_; }
  const AudioClip& started_clip() const { return started_clip_; }
  std::uint64_t starts() const { return starts_; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  State state_ = State::Stopped;
  AudioClip started_clip_;
  std::uint64_t starts_ = 0;
  double started_at_ = 0;
  double paused_at_ = 0;
};

}  // namespace wickora

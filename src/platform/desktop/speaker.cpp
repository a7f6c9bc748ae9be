/*
 * Makes SDL_mixer play what the game's audio sources say is playing. Each call of Follow first
 * brings the voices in line with their sources, which frees those that are done, and then begins
 * the playing sources that no voice serves. Ordinary channels play samples held in memory, and one
 * extra voice streams a long looping file from disk. A voice whose `start` is 0 is free.
 */
#include "platform/desktop/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr int kRate = 44100;
// At 44100 frames a second, 512 frames are about 12 ms of sound.
constexpr int kBufferFrames = 512;
// Leaves room for the commentator, the crowd and the bat at once.
constexpr float kHeadroom = 0.75f;
// A sound that is cut off is faded, or it would click.
constexpr int kFadeMilliseconds = 60;

// 2 MiB of file; a looping sound at least this large is streamed if the stream is free.
constexpr std::uintmax_t kLeastBytesStreamed = 2 << 20;
// Of sounds that are not playing, so much is kept in memory.
constexpr std::size_t kIdleBytesKept = 1 << 20;

bool IsLong(const std::string& clip_path) {
  std::error_code error;
  // On failure file_size returns the largest number there is, which would pass for a long file
  // without the test of `error`.
  return std::filesystem::file_size(ClipFile(clip_path), error) >= kLeastBytesStreamed && !error;
}

// Has the signature that ALSA calls its error handler with.
void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA writes a page of complaints to the terminal; our log says it in a line.
void QuietenAlsa() {
  // Loaded by name at run time, so the program also starts where there is no ALSA.
  void* alsa = SDL_LoadObject("libasound.so.2");  // Never unloaded, or it would forget.
  if (void* set_handler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(set_handler)(IgnoreComplaint);
  }
}

}  // namespace

Speaker::Speaker(Engine& engine) : engine_(engine), stream_(nullptr, Mix_FreeMusic) {
  // Has to come before the device is opened, which is when ALSA would complain.
  QuietenAlsa();
  open_ = Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (open_) {
    Mix_AllocateChannels(kChannels);
  } else {
    // Not fatal: `open_` stays false, and Follow and Hold then do nothing.
    engine.log().Info("playing without sound: {}", Mix_GetError());
  }
}

Speaker::~Speaker() {
  if (open_) Mix_HaltMusic();
  // The music and the chunks are freed while the mixer is still open.
  stream_.reset();
  chunks_.clear();
  if (open_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Follow() {
  if (!open_) return;
  // Comes before the search for new sources, so a restarted source loses its old voice and gets a
  // new one in the same call.
  for (int channel = 0; channel <= kStream; ++channel) Update(channel);
  engine_.scene().ForEach<AudioSource>([this](AudioSource& source) {
    const auto serves_it = [&](const Voice& voice) { return voice.source.get() == &source; };
    if (source.IsPlaying() && std::ranges::none_of(voices_, serves_it)) Begin(source);
  });
}

// Lasts until the next Follow, whose updates resume the channels.
void Speaker::Hold() {
  for (int channel = 0; open_ && channel <= kStream; ++channel) Pause(channel);
}

bool Speaker::Sounding(int channel) { return channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel); }

void Speaker::Pause(int channel) { channel == kStream ? Mix_PauseMusic() : Mix_Pause(channel); }

void Speaker::Resume(int channel) { channel == kStream ? Mix_ResumeMusic() : Mix_Resume(channel); }

void Speaker::Stop(int channel) {
  if (channel == kStream) {
    // A paused sound is already silent and needs no fade.
    Mix_PausedMusic() ? Mix_HaltMusic() : Mix_FadeOutMusic(kFadeMilliseconds);
  } else {
    Mix_Paused(channel) ? Mix_HaltChannel(channel) : Mix_FadeOutChannel(channel, kFadeMilliseconds);
  }
}

void Speaker::Update(int channel) {
  Voice& voice = voices_[channel];
  // A freed channel may still be fading out when Hold pauses it. Unless resumed, it would count as
  // playing for good, and Begin would pass it over.
  if (voice.start == 0) return Resume(channel);
  const AudioSource* source = voice.source.get();
  // A different count means that the source has begun again since this voice took it on.
  if (!source || source->starts() != voice.start || source->state() == AudioSource::State::Stopped) {
    Stop(channel);
    voice = {};
  } else if (source->state() == AudioSource::State::Paused) {
    Pause(channel);
  } else if (source->IsPlaying() || Sounding(channel)) {
    // The device's clock and the game's drift apart: a clip is neither cut short nor begun twice for that.
    SetVolume(channel, *source);
    Resume(channel);
  } else {
    // Both the game's clock and the device are done with the clip.
    voice = {};
  }
}

void Speaker::Begin(AudioSource& source) {
  // There is one stream, so a second long loop is played from memory like any other sound.
  if (voices_[kStream].start == 0 && source.loop && IsLong(source.started_clip().path)) return BeginStream(source);
  for (int channel = 0; channel < kChannels; ++channel) {
    // Passes over a free voice whose channel is still fading out. If no channel is left, the
    // source stays without a voice and the next Follow tries again.
    if (voices_[channel].start != 0 || Mix_Playing(channel)) continue;
    // Taken before the samples are loaded, so a sound that fails keeps its voice and is not tried
    // again at each Follow.
    voices_[channel] = {source, source.starts()};
    SetVolume(channel, source);
    if (Mix_Chunk* samples = Samples(source.started_clip().path))
      Mix_PlayChannel(channel, samples, source.loop ? -1 : 0);
    return;
  }
}

void Speaker::BeginStream(AudioSource& source) {
  const std::string& path = source.started_clip().path;
  voices_[kStream] = {source, source.starts()};
  // The last stream may still be fading out, and freeing it then would block until the fade is
  // over.
  Mix_HaltMusic();
  stream_.reset(Mix_LoadMUS(ClipFile(path).c_str()));
  SetVolume(kStream, source);
  if (!stream_ || Mix_PlayMusic(stream_.get(), -1) != 0) {
    engine_.log().Error("cannot play the music \"{}\": {}", path, Mix_GetError());
  }
}

void Speaker::SetVolume(int channel, const AudioSource& source) {
  const bool heard = !engine_.Shared<AudioListener>().paused && source.volume > 0;
  // A muted sound runs on at volume 0 and so keeps its place. Full volume gives 0.75 * 128 = 96,
  // and louder sources are cut to that.
  const int volume = heard ? static_cast<int>(std::min(source.volume, 1.0f) * kHeadroom * MIX_MAX_VOLUME) : 0;
  channel == kStream ? Mix_VolumeMusic(volume) : Mix_Volume(channel, volume);
}

void Speaker::ForgetIdleSamples() {
  const auto idle = [](const auto& entry) {
    for (int channel = 0; channel < kChannels; ++channel) {
      // Paused and fading channels count as playing too; freeing their chunk would cut them off.
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == entry.second.get()) return false;
    }
    // Failed loads are stored as null and kept, so the same file is neither read nor logged again.
    return entry.second != nullptr;
  };
  std::size_t bytes = 0;
  for (const auto& entry : chunks_) bytes += idle(entry) ? entry.second->alen : 0;
  // Once over the limit, all idle chunks go together, not just the excess.
  if (bytes > kIdleBytesKept) std::erase_if(chunks_, idle);
}

Mix_Chunk* Speaker::Samples(const std::string& path) {
  // Done before the new entry is added: loaded but not yet playing, it would itself count as idle.
  if (!chunks_.contains(path)) ForgetIdleSamples();
  const auto [entry, is_new] = chunks_.try_emplace(path, nullptr, Mix_FreeChunk);
  if (is_new) {
    entry->second.reset(Mix_LoadWAV(ClipFile(path).c_str()));
    if (!entry->second) engine_.log().Error("cannot play the sound \"{}\": {}", path, Mix_GetError());
  }
  return entry->second.get();
}

}  // namespace wickora

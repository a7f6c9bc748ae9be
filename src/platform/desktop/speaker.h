#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/ref.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer names its music so; its header stays out.

namespace wickora {

class AudioSource;
class Engine;

// The sound device. It only listens in on the game's audio sources, so play is the same without it.
class Speaker {
 public:
  // Where there is no device, it says so in the log and stays silent.
  explicit Speaker(Engine& engine);
  ~Speaker();

  // Makes what is heard agree with the sources; once per picture.
  void Follow();
  // Holds every sound where it is until the next Follow, for while the game's clock stands.
  void Hold();

 private:
  // What a mixer channel is sounding for.
  struct Voice {
    Ref<AudioSource> source;
    std::uint64_t start = 0;  // Which of the source's playings; 0 when the channel serves none.
  };
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
  static constexpr int kChannels = 24;
  // One voice more stands for the mixer's stream, which reads a long piece from its file as it plays.
  static constexpr int kStream = kChannels;

  static bool Sounding(int channel);
  static void Pause(int channel);
  static void Resume(int channel);
  static void Stop(int channel);

  void Update(int channel);
  void Begin(AudioSource& source);
  void BeginStream(AudioSource& source);
  void SetVolume(int channel, const AudioSource& source);
  void ForgetIdleSamples();
  Mix_Chunk* Samples(const std::string& path);

  Engine& engine_;
  bool open_ = false;
  std::array<Voice, kChannels + 1> voices_;
  std::unordered_map<std::string, Chunk> chunks_;
  std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> stream_;
};

}  // namespace wickora

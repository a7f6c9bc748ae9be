#pragma once

#include <cstddef>
#include <filesystem>
#include <numbers>
#include <random>
#include <vector>

// The few pieces of signal processing from which every sound is made. Times are seconds, levels are decibels below
// full scale.
namespace wickora::baker {

using Samples = std::vector<float>;
using Channels = std::vector<Samples>;

inline constexpr int kRate = 44100;
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

constexpr std::size_t Count(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

// Samples `wave(time)`, in order of time.
template <typename Wave>
Samples Render(float seconds, Wave wave) {
  Samples samples(Count(seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = wave(static_cast<float>(i) / kRate);
  return samples;
}

// Seeded, so that every build makes the same sounds.
class Dice {
 public:
  float Between(float low, float high) { return low + (high - low) * static_cast<float>(engine_()) / 2147483647.0f; }
  float Noise() { return Between(-1, 1); }

 private:
  std::minstd_rand engine_{7};
};

// A resonant two-pole filter that may be retuned while it runs.
class Filter {
 public:
  Filter(float hertz, float resonance);

  void Tune(float hertz);
  float LowPass(float input);
  float BandPass(float input);  // unit gain at the centre
  float HighPass(float input);

 private:
  void Step(float input);

  float damping_, gain_ = 0;
  float band_ = 0, low_ = 0, band_state_ = 0, low_state_ = 0;
};

// Rises smoothly from 0 to 1 over `attack`, then dies away with the time constant `decay`.
float Envelope(float time, float attack, float decay);

// Adds `part` to `whole` from the time `at`, lengthening `whole` as needed.
void Mix(Samples& whole, const Samples& part, float at = 0, float gain = 1);
void Fade(Samples& samples, std::size_t in, std::size_t out);
// Drops the quiet samples at the end, or at both ends.
void TrimEnd(Samples& samples, float below);
void Trim(Samples& samples, float below);

// Brings a sound up to kRate from a lower `rate`, so that the game need not while it plays.
Samples Upsample(const Samples& samples, std::size_t rate);

// Places a sound in a stereo space that rings for `ring` seconds.
Channels Reverberate(const Samples& dry, float ring, float wet);
// Cuts to `seconds` and adds what overhangs to the start, so that the sound repeats without a seam.
void Wrap(Channels& channels, float seconds);

void SetPeak(Channels& channels, float level);
// Sets the average level, and rounds off the peaks that would clip.
void SetLoudness(Channels& channels, float level);

// Writes 16-bit PCM, making the folders on the way. Throws when it cannot.
void WriteWave(const std::filesystem::path& file, const Channels& channels);

}  // namespace wickora::baker

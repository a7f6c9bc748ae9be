/*
 * Holds the arithmetic on samples that the other sources build on, from filters and envelopes to
 * the finished wave file. Sounds are floats at kRate, with full scale at 1, and may exceed it
 * while being mixed. Levels are therefore set at the end, by SetPeak or SetLoudness, before
 * WriteWave rounds to 16 bits.
 */
#include "samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace wickora::baker {
namespace {

// -20 dB gives 0.1, and -60 dB gives 0.001.
float Amplitude(float decibels) { return std::pow(10.0f, decibels / 20); }

float Smooth(float x) { return x >= 1 ? 1 : x * x * (3 - 2 * x); }

float Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Leaves ordinary levels alone and bends the rest towards a ceiling just below full scale.
float Limit(float sample) {
  constexpr float kKnee = 0.55f, kRoom = 0.35f;
  const float excess = std::abs(sample) - kKnee;
  // The slope of tanh is 1 at zero, so the curve has no kink at the knee. An input of 0.9 gives
  // 0.55 + 0.35 * tanh(1), about 0.82, and no output passes 0.9.
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

// One wall of a room: an echo that repeats, duller each time.
void AddEchoes(Samples& wet, const Samples& dry, std::size_t delay, float ring) {
  // The loss per pass adds up to 60 dB after `ring` seconds: a delay of a tenth of `ring` loses 6
  // dB each time, a factor of 0.5.
  const float feedback = Amplitude(-60 * static_cast<float>(delay) / kRate / ring);
  Samples line(delay);
  float dulled = 0;
  for (std::size_t i = 0; i < wet.size(); ++i) {
    float& slot = line[i % delay];
    // The slot holds what was stored `delay` samples ago, so it must be read before it is
    // overwritten below. Dividing by 6 averages the six walls that Reverberate adds up.
    wet[i] += slot / 6;
    dulled += 0.55f * (slot - dulled);
    slot = (i < dry.size() ? dry[i] : 0) + dulled * feedback;
  }
}

// Smears echoes into a wash without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
  Samples line(delay);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float delayed = line[i % delay];
    line[i % delay] = samples[i] + 0.6f * delayed;
    // Uses the value just stored, which makes this an all-pass: a single 1 comes out as -0.6, then
    // 0.64, then 0.384, with its total energy unchanged.
    samples[i] = delayed - 0.6f * line[i % delay];
  }
}

void Append(std::string& bytes, std::size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Filter::Filter(float hertz, float resonance) : damping_(1 / resonance) { Tune(hertz); }

// The cap keeps the tangent away from half the sample rate, where it shoots up to infinity. The
// state is left alone, so a filter can be retuned at every sample.
void Filter::Tune(float hertz) { gain_ = std::tan(kTau / 2 * std::min(hertz / kRate, 0.45f)); }

void Filter::Step(float input) {
  // Solves for the new band value directly, as it depends on the low output of the same sample.
  // Each call moves the filter on by one sample, so take one kind of output per sample.
  band_ = (band_state_ + gain_ * (input - low_state_)) / (1 + gain_ * (gain_ + damping_));
  low_ = low_state_ + gain_ * band_;
  band_state_ = 2 * band_ - band_state_;
  low_state_ = 2 * low_ - low_state_;
}

float Filter::LowPass(float input) {
  Step(input);
  return low_;
}

float Filter::BandPass(float input) {
  Step(input);
  // The damping brings the gain at the centre to 1, whatever the resonance.
  return damping_ * band_;
}

float Filter::HighPass(float input) {
  Step(input);
  return input - damping_ * band_ - low_;
}

float Envelope(float time, float attack, float decay) {
  return time < attack ? Smooth(time / attack) : std::exp((attack - time) / decay);
}

void Mix(Samples& whole, const Samples& part, float at, float gain) {
  const std::size_t start = Count(at);
  // Grows the whole but never shortens it. The part must be another buffer, since resizing would
  // change its length too.
  whole.resize(std::max(whole.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) whole[start + i] += gain * part[i];
}

void Fade(Samples& samples, std::size_t in, std::size_t out) {
  // A length of 0 skips the loop, and with it the division by zero.
  for (std::size_t i = 0; i < std::min(in, samples.size()); ++i) {
    samples[i] *= Smooth(static_cast<float>(i) / static_cast<float>(in));
  }
  for (std::size_t i = 0; i < std::min(out, samples.size()); ++i) {
    samples[samples.size() - 1 - i] *= Smooth(static_cast<float>(i) / static_cast<float>(out));
  }
}

void TrimEnd(Samples& samples, float below) {
  // Relative to the sound's own peak. A silent sound gives a threshold of 0 and is kept, as
  // nothing is quieter than that.
  const float quiet = Peak(samples) * Amplitude(below);
  while (!samples.empty() && std::abs(samples.back()) < quiet) samples.pop_back();
}

void Trim(Samples& samples, float below) {
  for (int end = 0; end < 2; ++end) {
    TrimEnd(samples, below);
    // Turned around twice: the second pass trims the start, and the order is restored.
    std::ranges::reverse(samples);
  }
}

Samples Upsample(const Samples& samples, std::size_t rate) {
  // Each new sample is a windowed sinc of its neighbours; only so many different positions between them occur.
  constexpr std::size_t kTaps = 24, kReach = kTaps / 2;
  // If `rate` is a third of kRate, three rows of weights are enough.
  const std::size_t grid = std::gcd(rate, std::size_t{kRate});
  std::vector<std::array<float, kTaps>> weights(kRate / grid);
  for (std::size_t position = 0; position < weights.size(); ++position) {
    for (std::size_t tap = 0; tap < kTaps; ++tap) {
      const float x = kTau / 2 * (static_cast<float>(position * grid) / kRate + (kReach - 1) - static_cast<float>(tap));
      weights[position][tap] = x == 0 ? 1 : std::sin(x) / x * (0.5f + 0.5f * std::cos(x / kReach));
    }
  }

  Samples padded(samples.size() + kTaps), result(samples.size() * kRate / rate);
  // The shift of 11 puts the source sample itself under tap 11, where x is 0; the zeros around it
  // stand in for neighbours past either end.
  std::ranges::copy(samples, padded.begin() + kReach - 1);
  for (std::size_t i = 0; i < result.size(); ++i) {
    const auto& weight = weights[i * rate % kRate / grid];
    result[i] = std::inner_product(weight.begin(), weight.end(), &padded[i * rate / kRate], 0.0f);
  }
  return result;
}

Channels Reverberate(const Samples& dry, float ring, float wet) {
  Channels channels;
  // The longer delays of the second channel make its echoes differ from the first, which gives the
  // room its width.
  for (std::size_t spread : {0u, 47u}) {
    Samples echoes(dry.size() + Count(ring));
    for (std::size_t delay : {1427u, 1637u, 1871u, 2053u, 2293u, 2551u}) AddEchoes(echoes, dry, delay + spread, ring);
    for (std::size_t delay : {557u, 337u, 113u}) Diffuse(echoes, delay + spread);
    Samples& channel = channels.emplace_back(dry);
    Mix(channel, echoes, 0, wet);
  }
  return channels;
}

void Wrap(Channels& channels, float seconds) {
  const std::size_t length = Count(seconds);
  for (Samples& samples : channels) {
    // `seconds` must be above zero, as the length divides.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
  }
}

void SetPeak(Channels& channels, float level) {
  float peak = 0;
  for (const Samples& samples : channels) peak = std::max(peak, Peak(samples));
  // One gain for all channels keeps their balance; it needs at least one sample that is not zero.
  const float gain = Amplitude(level) / peak;
  for (Samples& samples : channels) {
    for (float& sample : samples) sample *= gain;
  }
}

void SetLoudness(Channels& channels, float level) {
  double power = 0;
  for (const Samples& samples : channels) {
    // The mean covers silence as well, so a long quiet tail makes the rest louder.
    for (double sample : samples) power += sample * sample / static_cast<double>(samples.size() * channels.size());
  }
  const float gain = Amplitude(level) / static_cast<float>(std::sqrt(power));
  for (Samples& samples : channels) {
    for (float& sample : samples) sample = Limit(sample * gain);
  }
}

void WriteWave(const std::filesystem::path& file, const Channels& channels) {
  const std::size_t frames = channels.front().size(), frame_size = 2 * channels.size();
  std::string bytes = "RIFF";
  // The size leaves out the first 8 of the 44 header bytes.
  Append(bytes, 36 + frames * frame_size, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);
  Append(bytes, 1, 2);
  Append(bytes, channels.size(), 2);
  Append(bytes, kRate, 4);
  Append(bytes, kRate * frame_size, 4);
  Append(bytes, frame_size, 2);
  Append(bytes, 16, 2);
  bytes += "data";
  Append(bytes, frames * frame_size, 4);
  for (std::size_t i = 0; i < frames; ++i) {
    for (const Samples& samples : channels) {
      // Clamping first keeps loud samples from wrapping round to the opposite sign.
      Append(bytes, static_cast<std::uint16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767)), 2);
    }
  }

  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing before the test brings out errors that buffering would hide.
  if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace wickora::baker

/*
 * Builds the raw sounds that effects, crowd and music mix together. Struck sounds are sums of
 * decaying sines, while brass and bass send sawtooths through a low-pass filter that shapes their
 * tone. Noise comes from the caller's dice, so the order of calls decides which noise a sound
 * gets.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

namespace wickora::baker {
namespace {

// exp(-7) is about 0.0009, some 61 dB down, so a ring can stop there without a click.
constexpr float kInaudibleAfter = 7;  // time constants

}  // namespace

Samples Strike(std::initializer_list<Mode> modes) {
  Samples sound;
  for (const Mode& mode : modes) {
    const auto ring = [&](float t) { return std::sin(kTau * mode.hertz * t) * Envelope(t, 0.0006f, mode.decay); };
    Mix(sound, Render(mode.decay * kInaudibleAfter, ring), 0, mode.gain);
  }
  return sound;
}

Samples Burst(Dice& dice, float hertz, float resonance, float attack, float decay) {
  Filter band(hertz, resonance);
  return Render(attack + decay * kInaudibleAfter,
                [&](float t) { return band.BandPass(dice.Noise()) * Envelope(t, attack, decay); });
}

Samples Drum(float hertz, float decay) {
  return Render(decay * kInaudibleAfter, [&](float t) {
    // Counts turns, not pitch: its slope starts at 1 + 0.015 / 0.02 = 1.75 times `hertz`, so a
    // drum at 56 Hz starts at 98.
    const float turns = hertz * (t + 0.015f * (1 - std::exp(-t / 0.02f)));
    return (std::sin(kTau * turns) + 0.3f * std::sin(kTau * 1.5f * turns)) * Envelope(t, 0.002f, decay);
  });
}

float Hertz(int pitch) { return 440 * std::exp2(static_cast<float>(pitch - 69) / 12); }

Samples Brass(int pitch, float seconds, float brightness) {
  const float hertz = Hertz(pitch);
  Sawtooth first, second(0.3f);
  Filter bell(hertz, 0.8f);
  Samples note = Render(seconds + 0.05f, [&](float t) {
    // The lips settle on the note from below, and a held note gains vibrato.
    const float bend = 1 - 0.02f * std::exp(-t / 0.025f) + 0.004f * std::min(t * 2, 1.0f) * std::sin(kTau * 5.5f * t);
    const float breath = 0.7f * std::min(t / 0.04f, 1.0f) + 0.3f * Envelope(t, 0.04f, 0.15f);
    // Breath peaks at 1 after 0.04 s and settles at 0.7, so a brightness of 3600 adds 3600 Hz at
    // first and 1764 later.
    bell.Tune(hertz + brightness * breath * breath);
    return breath * bell.LowPass(first.Next(hertz * bend) + 0.45f * second.Next(hertz * bend * 1.004f));
  });
  Fade(note, Count(0.01f), Count(0.08f));
  return note;
}

Samples SteelPan(int pitch) {
  const float hertz = Hertz(pitch);
  return Strike(
      {{hertz, 1, 0.26f}, {hertz * 2.004f, 0.55f, 0.2f}, {hertz * 3.01f, 0.22f, 0.1f}, {hertz * 4.03f, 0.1f, 0.05f}});
}

Samples Marimba(int pitch) {
  const float hertz = Hertz(pitch);
  return Strike({{hertz, 1, 0.11f}, {hertz * 4, 0.2f, 0.03f}});
}

Samples Bass(int pitch, float seconds) {
  const float hertz = Hertz(pitch);
  Sawtooth string;
  Filter tone(hertz * 4, 0.9f);
  Samples note = Render(seconds, [&](float t) { return tone.LowPass(string.Next(hertz)) * Envelope(t, 0.006f, 0.5f); });
  Fade(note, 0, Count(0.04f));
  return note;
}

float Sawtooth::Next(float hertz) {
  const float step = hertz / kRate;
  phase_ += step;
  if (phase_ >= 1) phase_ -= 1;
  // The jump is rounded off over the samples on either side of it.
  const float after = std::max(1 - phase_ / step, 0.0f), before = std::max(1 - (1 - phase_) / step, 0.0f);
  // With a step of 0.1, phase 0.95 gives 0.9 - 0.25 = 0.65 and the next, 0.05, gives -0.9 + 0.25 =
  // -0.65. The step divides, so `hertz` must be above zero.
  return 2 * phase_ - 1 + after * after - before * before;
}

}  // namespace wickora::baker

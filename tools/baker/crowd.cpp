#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "instruments.h"
#include "sounds.h"

namespace wickora::baker {
namespace {

// How worked up the crowd is at each moment, from 0 to 1.
using Mood = std::function<float(float)>;

// The two lowest resonances of "ah", "eh", "oh", "uh" and "ay", in Hz.
constexpr std::array<std::array<float, 2>, 5> kVowels{{{760, 1200}, {560, 1750}, {480, 880}, {620, 1300}, {430, 2050}}};

// One spectator's cry: a vowel whose pitch rises and falls away.
Samples Cry(Dice& dice, float seconds, float excitement) {
  const float hertz = dice.Between(105, 240) * (1 + 0.7f * excitement), arch = dice.Between(0.05f, 0.3f);
  const auto& vowel = kVowels[static_cast<std::size_t>(dice.Between(0, 4.99f))];
  const float mouth = dice.Between(0.88f, 1.18f);
  Filter first(vowel[0] * mouth, 4), second(vowel[1] * mouth, 5);
  Sawtooth throat;
  float waver = 0;
  return Render(seconds, [&](float t) {
    const float swell = 4 * (t / seconds) * (1 - t / seconds), breath = dice.Noise();
    waver += 0.002f * (breath - waver);
    const float voice = throat.Next(hertz * (1 + arch * swell + 2 * waver)) + 0.9f * breath;
    return swell * (first.BandPass(voice) + 0.6f * second.BandPass(voice));
  });
}

// `rate` spectators a second cry out, each for up to `longest` seconds.
Samples Voices(Dice& dice, float seconds, float rate, float longest, const Mood& mood) {
  Samples sound;
  for (float at = 0; at < seconds; at += dice.Between(0, 2 / rate)) {
    const float length = dice.Between(0.3f, 1) * longest, excitement = mood(at + length / 3);
    Mix(sound, Cry(dice, length, excitement), at, excitement * dice.Between(0.3f, 1) / std::sqrt(rate * longest));
  }
  return sound;
}

// The far stands, too many to tell apart.
Samples Wash(Dice& dice, float seconds, const Mood& mood) {
  Filter chest(600, 0.9f), distance(2400, 0.6f);
  return Render(seconds, [&](float t) {
    const float excitement = mood(t);
    chest.Tune(520 + 480 * excitement);
    return excitement * distance.LowPass(chest.BandPass(dice.Noise()));
  });
}

Samples Clap(Dice& dice) { return Burst(dice, dice.Between(900, 2600), 2, 0.0006f, dice.Between(0.004f, 0.009f)); }

Samples Clapping(Dice& dice, float seconds, const Mood& mood) {
  Samples sound;
  for (float at = 0; at < seconds; at += dice.Between(0, 0.008f) / (0.15f + mood(at))) {
    Mix(sound, Clap(dice), at, mood(at) * std::pow(dice.Between(0.3f, 1), 2.0f));
  }
  return sound;
}

Samples Whistle(Dice& dice) {
  const float seconds = dice.Between(0.35f, 0.7f), hertz = dice.Between(1900, 2600);
  float turns = 0;
  return Render(seconds, [&](float t) {
    const float swell = std::sin(kTau / 2 * t / seconds);
    turns += hertz * (0.8f + 0.25f * swell) / kRate;
    return swell * swell * std::sin(kTau * turns);
  });
}

Clip InTheStands(std::string path, Samples sound, float loudness) {
  Fade(sound, Count(0.02f), Count(0.8f));
  Clip clip{std::move(path), Reverberate(sound, 1.3f, 1.3f)};
  for (Samples& channel : clip.channels) {
    channel.resize(sound.size() + Count(0.4f));
    Fade(channel, 0, Count(0.4f));
  }
  SetLoudness(clip.channels, loudness);
  return clip;
}

// An outburst that dies away over `seconds`; `voice` is the share of it that is shouted and not clapped.
Samples Outburst(Dice& dice, float seconds, float voice) {
  const Mood shout = [=](float t) { return Envelope(t, 0.3f, 99) / (1 + std::pow(2.2f * t / seconds, 4.0f)); };
  const Mood applause = [=](float t) { return Envelope(t, 0.7f, 99) / (1 + std::pow(1.6f * t / seconds, 6.0f)); };
  Samples sound = Clapping(dice, seconds, applause);
  Mix(sound, Wash(dice, seconds, shout), 0, 0.9f * voice);
  Mix(sound, Voices(dice, seconds - 1, 70, 1.3f, shout), 0, 1.3f * voice);
  for (float at : {0.5f, 1.1f, 1.6f}) Mix(sound, Whistle(dice), at * dice.Between(0.8f, 1.2f), 0.025f * voice);
  return sound;
}

// The "ooh" at a ball that beats the bat.
Samples Gasp(Dice& dice) {
  const Mood brief = [](float t) { return 0.6f * Envelope(t, 0.3f, 0.45f); };
  Samples sound = Voices(dice, 1.2f, 90, 0.9f, brief);
  Mix(sound, Wash(dice, 2, brief), 0, 0.6f);
  Filter rounded_lips(750, 1.2f);
  for (float& sample : sound) sample = rounded_lips.LowPass(sample);
  return sound;
}

// The crowd claps the bowler in, faster and louder with each stride.
Samples ClapAlong(Dice& dice) {
  constexpr float kSeconds = 3.3f;
  const Mood rising = [](float t) { return 0.1f + 0.5f * std::min(t / kSeconds, 1.0f); };
  Samples sound = Voices(dice, kSeconds - 0.5f, 40, 1, rising);
  for (float beat = 0.05f; beat < kSeconds - 0.3f; beat += 0.5f - 0.085f * beat) {
    for (int hands = 0; hands < 30; ++hands) Mix(sound, Clap(dice), beat + dice.Between(0, 0.06f), rising(beat) / 2);
  }
  return sound;
}

// The chatter of a full ground between balls.
Clip Bed(Dice& dice) {
  constexpr float kSeconds = 14, kOverlap = 1;
  const Mood calm = [](float t) {
    return 0.25f + 0.03f * std::sin(2 * kTau * t / kSeconds) + 0.02f * std::sin(5 * kTau * t / kSeconds);
  };
  // Two stretches of noise overlap evenly when their powers add up to one.
  const Mood overlapping = [&](float t) {
    return calm(t) * std::sqrt(std::clamp(std::min(t, kSeconds + kOverlap - t) / kOverlap, 0.0f, 1.0f));
  };
  Samples sound = Voices(dice, kSeconds, 90, 0.45f, calm);
  Mix(sound, Wash(dice, kSeconds + kOverlap, overlapping), 0, 0.6f);
  for (float at : {2.0f, 6.5f, 11.0f}) Mix(sound, Cry(dice, 0.9f, 0.7f), at, 0.04f);
  for (float at : {4.2f, 9.1f}) Mix(sound, Whistle(dice), at, 0.005f);

  Clip clip{"Sounds/Crowd", Reverberate(sound, 1.6f, 1.8f)};
  Wrap(clip.channels, kSeconds);
  SetLoudness(clip.channels, -33);
  return clip;
}

}  // namespace

std::vector<Clip> Crowd() {
  Dice dice;
  return {
      Bed(dice),
      InTheStands("Sounds/Roar", Outburst(dice, 4.5f, 1), -26.5f),
      InTheStands("Sounds/Cheer", Outburst(dice, 3.5f, 0.55f), -28),
      InTheStands("Sounds/Gasp", Gasp(dice), -31),
      InTheStands("Sounds/Applause", Outburst(dice, 4, 0.12f), -29),
      InTheStands("Sounds/ClapAlong", ClapAlong(dice), -33),
  };
}

}  // namespace wickora::baker

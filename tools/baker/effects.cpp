#include <cmath>

#include "instruments.h"
#include "sounds.h"

namespace wickora::baker {
namespace {

Clip Close(std::string path, Samples sound, float peak) {
  TrimEnd(sound, -60);
  Fade(sound, 0, Count(0.005f));
  Clip clip{std::move(path), {std::move(sound)}};
  SetPeak(clip.channels, peak);
  return clip;
}

// A sound out in the middle, which comes back faintly from the stands.
Clip OnTheField(std::string path, Samples sound, float peak) {
  // Squashing the first instant lets the body of a short sound be heard over the crowd.
  for (float& sample : sound) sample = std::tanh(1.6f * sample);
  Samples heard = Reverberate(sound, 0.7f, 0.22f).front();
  Filter distance(1800, 0.7f);
  Samples echo = sound;
  for (float& sample : echo) sample = distance.LowPass(sample);
  Mix(heard, echo, 0.17f, 0.08f);
  return Close(std::move(path), std::move(heard), peak);
}

// Leather on willow. A harder hit wakes the higher modes.
Samples Bat(Dice& dice, float force) {
  Samples hit = Strike({{210, 0.5f, 0.014f},
                        {690, 0.8f, 0.016f},
                        {1130, 0.4f + 0.7f * force, 0.014f},
                        {1760, 0.8f * force, 0.01f},
                        {2650, 0.6f * force * force, 0.007f}});
  Mix(hit, Burst(dice, 1200 + 2200 * force, 0.7f, 0.0004f, 0.005f), 0, 1 + 2 * force);
  return hit;
}

Samples Knock(Dice& dice, float hertz) {
  Samples knock = Strike({{hertz, 1, 0.028f}, {hertz * 2.7f, 0.6f, 0.014f}, {hertz * 5.2f, 0.25f, 0.007f}});
  Mix(knock, Burst(dice, 3000, 0.7f, 0.0004f, 0.004f), 0, 1.6f);
  return knock;
}

// The ball takes one stump into the next; then the bails come down.
Samples Stumps(Dice& dice) {
  struct Hit {
    float at, hertz, gain;
  };
  Samples sound;
  for (Hit hit : {Hit{0, 540, 1},
                  {0.035f, 660, 0.7f},
                  {0.085f, 470, 0.45f},
                  {0.13f, 1480, 0.3f},
                  {0.36f, 1320, 0.2f},
                  {0.45f, 1560, 0.15f},
                  {0.52f, 1350, 0.08f}}) {
    Mix(sound, Knock(dice, hit.hertz), hit.at, hit.gain);
  }
  return sound;
}

// Something soft is hit: a body at `hertz`, and a slap of the given strength.
Samples Thud(Dice& dice, float hertz, float slap) {
  Samples thud = Drum(hertz, 0.022f);
  Mix(thud, Burst(dice, 1100, 0.8f, 0.001f, 0.016f), 0, slap);
  return thud;
}

Samples Swish(Dice& dice, float seconds, float hertz) {
  Filter air(hertz, 2), soften(hertz * 2, 0.7f);
  return Render(seconds, [&](float t) {
    const float speed = std::pow(std::sin(kTau / 2 * t / seconds), 2.0f);
    air.Tune(hertz * (0.4f + 0.6f * speed));
    return soften.LowPass(air.BandPass(dice.Noise())) * speed * speed;
  });
}

// Strides that quicken and grow heavier up to the crease.
Samples Footsteps(Dice& dice) {
  constexpr float kSeconds = 3;
  Samples sound;
  for (float at = 0; at < kSeconds; at += 0.4f - 0.055f * at) {
    Samples stride = Drum(dice.Between(80, 100), 0.025f);
    Mix(stride, Burst(dice, dice.Between(1700, 2500), 0.6f, 0.008f, 0.022f), 0, 0.6f);
    Mix(sound, stride, at, 0.35f + 0.65f * at / kSeconds);
  }
  return sound;
}

Samples Coin() {
  const auto chime = [](int pitch, float decay) {
    return Strike({{Hertz(pitch), 1, decay}, {Hertz(pitch) * 2.76f, 0.25f, decay / 2}});
  };
  Samples sound = chime(88, 0.05f);
  Mix(sound, chime(92, 0.05f), 0.06f);
  Mix(sound, chime(95, 0.13f), 0.12f);
  return sound;
}

}  // namespace

std::vector<Clip> Effects() {
  Dice dice;
  return {
      OnTheField("Sounds/BatSoft", Bat(dice, 0.2f), -9),
      OnTheField("Sounds/BatMedium", Bat(dice, 0.65f), -4),
      OnTheField("Sounds/BatHard", Bat(dice, 1), -2),
      OnTheField("Sounds/BatOnGround", Thud(dice, 150, 0.8f), -12),
      OnTheField("Sounds/Stumps", Stumps(dice), -3),
      OnTheField("Sounds/Gloves", Thud(dice, 190, 4), -8),
      Close("Sounds/Swoosh", Swish(dice, 0.3f, 900), -12),
      Close("Sounds/Release", Swish(dice, 0.22f, 1500), -15),
      Close("Sounds/RunUp", Footsteps(dice), -15),
      Close("Sounds/Coin", Coin(), -11),
      Close("Sounds/Click", Strike({{880, 1, 0.014f}, {1760, 0.4f, 0.008f}, {3100, 0.15f, 0.003f}}), -13),
  };
}

}  // namespace wickora::baker

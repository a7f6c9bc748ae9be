#pragma once

#include <initializer_list>

#include "samples.h"

// The raw voices of the effects and the music. A pitch counts semitones, with middle C at 60.
namespace wickora::baker {

// One way in which a struck thing rings.
struct Mode {
  float hertz;
  float gain;
  float decay;  // time constant
};

Samples Strike(std::initializer_list<Mode> modes);
// A puff of noise around `hertz`: a clap, a scuff, a shaker, a cymbal.
Samples Burst(Dice& dice, float hertz, float resonance, float attack, float decay);
// A skin whose pitch sags to `hertz`.
Samples Drum(float hertz, float decay);

float Hertz(int pitch);
Samples Brass(int pitch, float seconds, float brightness);
Samples SteelPan(int pitch);
Samples Marimba(int pitch);
Samples Bass(int pitch, float seconds);

// A sawtooth without the harshness of aliasing.
class Sawtooth {
 public:
  explicit Sawtooth(float phase = 0) : phase_(phase) {}

  float Next(float hertz);

 private:
  float phase_;
};

}  // namespace wickora::baker

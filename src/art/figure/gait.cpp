#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/figure/controls.h"

namespace wickora::figure {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The measures of a gait, all following from its speed and step rate.
struct Stride {
  float run;      // 0 walking to 1 running
  float sprint;   // 0 jogging to 1 flat out
  float vigour;   // 0 when marking time
  float contact;  // share of the cycle that a foot spends on the ground
  float sweep;    // how far the ground passes under a planted foot, metres
};

Stride Measure(float speed, float step_rate) {
  const float pace = std::abs(speed), cycle = 2 * speed / std::max(step_rate, 0.1f);
  const float run = glm::smoothstep(1.7f, 2.8f, pace);
  const float contact = glm::mix(0.6f, std::min(0.4f, 0.85f / std::max(std::abs(cycle), 0.1f)), run);
  return {run, glm::smoothstep(2.5f, 6.5f, pace), glm::smoothstep(-0.4f, 1.2f, pace), contact, cycle * contact};
}

// The foot's control at a phase of its cycle; it lands at 0.
ControlValues FootAt(Side side, float phase, const Stride& stride) {
  const float front = stride.sweep * glm::mix(0.48f, 0.36f, stride.run), back = front - stride.sweep;
  const float landing = glm::mix(-16.f, 0.f, stride.run) * stride.vigour,
              push = glm::mix(38.f, 52.f, stride.run) * stride.vigour;
  const float x = glm::mix(0.095f, 0.07f, stride.run) * Outward(side), yaw = 5 * Outward(side);
  if (phase < stride.contact) {
    const float t = phase / stride.contact;
    const float pitch =
        landing * (1 - glm::smoothstep(0.f, 0.2f, t)) + push * std::pow(std::max(2.2f * t - 1.2f, 0.f), 2.f);
    return {x, 0, glm::mix(front, back, t), yaw, pitch};
  }
  const float t = (phase - stride.contact) / (1 - stride.contact);
  // A runner's heel flies up behind him, and his foot reaches out and paws back before it lands.
  const float trail = stride.run * glm::mix(0.9f, 1.9f, stride.sprint),
              paw = stride.run * glm::mix(0.9f, 2.1f, stride.sprint);
  const float z = glm::mix(back, front, t * t * (3 - 2 * t)) + t * (1 - t) * (paw * t - trail * (1 - t));
  const float lift = glm::mix(0.05f, glm::mix(0.22f, 0.40f, stride.sprint), stride.run);
  const float arc = std::sin(kPi * std::pow(t, 0.85f));
  return {x, lift * arc, z, yaw,
          glm::mix(push, landing, glm::smoothstep(0.15f, 0.95f, t)) + 40 * stride.run * arc * (1 - t)};
}

// `swing` runs from -1 (arm back) to 1 (arm forward).
ControlValues HandAt(Side side, float swing, const Stride& stride) {
  const float range = glm::mix(17.f, glm::mix(32.f, 55.f, stride.sprint), stride.run) * stride.vigour;
  const float bend = glm::mix(22 + 12 * swing, 88 + 16 * swing, stride.run);
  return ReachByAngles(side, swing * range - glm::mix(4.f, 14.f, stride.run), 7 - 9 * swing * stride.run, bend);
}

void Mix(ControlValues& values, const ControlValues& other, float weight) {
  for (std::size_t n = 0; n < kControlSize; ++n) values[n] = glm::mix(values[n], other[n], weight);
}

void SwayTrunk(Controls& controls, float phase, float swing, const Stride& stride) {
  const float weight = controls[kGaitWeight][0] * stride.vigour;
  const float loaded = 2 * kPi * (phase - stride.contact / 2);  // 0 over the left foot
  const float bob = glm::mix(0.014f, -0.035f, stride.run) * std::cos(2 * loaded) - glm::mix(0.012f, 0.04f, stride.run);
  const float lean = glm::mix(2.f, glm::mix(8.f, 17.f, stride.sprint), stride.run);
  controls[kHipsPlace][0] -= weight * glm::mix(0.022f, 0.01f, stride.run) * std::cos(loaded);
  controls[kHipsPlace][1] += weight * bob;
  controls[kPelvisTurn][0] += weight * swing * 7;
  controls[kPelvisTurn][1] += weight * lean * 0.8f;
  controls[kChestTurn][0] -= weight * swing * glm::mix(5.f, 13.f, stride.run);
  controls[kChestTurn][1] += weight * lean;
}

}  // namespace

void AddGait(Controls& controls, float speed, float step_rate) {
  const Stride stride = Measure(speed, step_rate);
  const float phase = glm::fract(controls[kSteps][0] / 2);
  const float right_arm = std::cos(2 * kPi * (phase + 0.13f * stride.run));
  const ControlValues& weights = controls[kGaitWeight];
  SwayTrunk(controls, phase, right_arm, stride);
  for (Side side : kSides) {
    Mix(controls[kFootPlace + side], FootAt(side, glm::fract(phase + (side == kRightSide ? 0.5f : 0)), stride),
        weights[0]);
    Mix(controls[kHandReach + side], HandAt(side, right_arm * Outward(side), stride), weights[1 + side]);
    Mix(controls[kFingerCurl + side], {0.9f, 0.8f}, weights[1 + side] * stride.run);
  }
}

}  // namespace wickora::figure

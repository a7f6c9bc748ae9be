/*
 * Compiles a written clip into one curve per control, and samples those curves into bone poses.
 * Compiling has a fixed order: missing start and end keys are filled in, then the plain controls
 * are keyed, then the feet, which need the travel curve, then the hands, which need the trunk and
 * bat curves. Mirroring works on the script, before any of this.
 */
#include "art/figure/figure_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/curve.h"

namespace wickora::figure {
namespace {

using Form = Setting::Form;
using ControlCurve = Curve<kControlSize>;

bool IsPair(Control control, Control left) { return control == left || control == left + kRightSide; }
bool Accumulates(Control control) { return control == kSteps || control == kTravel; }

// Turns the foot by the root's yaw, then moves it by the root's position. The fourth value is the
// foot's own yaw and turns along. FootUnderFigure is the exact inverse.
ControlValues FootOnGround(ControlValues foot, const RootPose& root) {
  const Vec3 place = root.position + FromYaw(root.yaw) * Leading(foot);
  return {place.x, place.y, place.z, foot[3] + root.yaw, foot[4]};
}

ControlValues FootUnderFigure(ControlValues foot, const RootPose& root) {
  const Vec3 place = FromYaw(-root.yaw) * (Leading(foot) - root.position);
  return {place.x, place.y, place.z, foot[3] - root.yaw, foot[4]};
}

// Every control starts somewhere, and a loop ends where it began.
void CompleteEnds(ClipScript& script) {
  const Controls resting = RestingControls();
  for (int index = 0; index < kControlCount; ++index) {
    const auto control = static_cast<Control>(index);
    // try_emplace keeps a key that the script already has. Steps and travel are not closed in a
    // loop, because they add up through it, and a key back at the start would undo them.
    const Setting start = script.keys[0].try_emplace(control, Setting{resting[control]}).first->second;
    if (script.loops && !Accumulates(control)) script.keys[script.length].try_emplace(control, start);
  }
}

// A clip of the human figure: a curve for each control. Feet are kept in the ground's axes, so that a planted foot
// stays planted while the figure travels; hands in the chest's, so that they swing round with it.
class FigureClip final : public Clip {
 public:
  explicit FigureClip(ClipScript script) {
    length = script.length;
    loops = script.loops;
    events = std::move(script.events);
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    // Must come before CompleteEnds, which gives every clip a travel key at 0.
    travels = std::ranges::any_of(script.keys, [](const auto& key) { return key.second.contains(kTravel); });
    CompleteEnds(script);
    for (int index = 0; index < kControlCount; ++index) {
      const auto control = static_cast<Control>(index);
      if (!IsPair(control, kFootPlace) && !IsPair(control, kHandReach)) KeyPlain(control, script);
    }
    for (Side side : kSides) KeyFoot(kFootPlace + side, script);
    for (Side side : kSides) KeyHand(side, script);
  }

  RootPose Root(float time) const override {
    const ControlValues travel = curves_[kTravel].At(time);
    return {{travel[0], 0, travel[1]}, travel[2]};
  }

  void Sample(float time, std::span<Pose> bones) const override {
    Controls controls = ControlsAt(time);
    if (travels) {
      const RootPose root = Root(time);
      for (Side side : kSides) controls[kFootPlace + side] = FootUnderFigure(controls[kFootPlace + side], root);
    }
    if (controls[kGaitWeight] != ControlValues{}) {
      // Speed and step rate are measured over 0.04 seconds round the time, or less at the clip's
      // ends: 0.03 forward between 0 and 0.02 makes 1.5 a second. AddGait mixes in feet placed in
      // the figure's axes, so the conversion above has to come first.
      const float from = std::max(time - 0.02f, 0.f), to = std::min(time + 0.02f, length);
      const RootPose before = Root(from);
      const float distance = glm::dot(Root(to).position - before.position, FromYaw(before.yaw) * kForward);
      const float steps = curves_[kSteps].At(to)[0] - curves_[kSteps].At(from)[0];
      AddGait(controls, distance / (to - from), steps / (to - from));
    }
    Solve(controls, bones);
  }

 private:
  Controls ControlsAt(float time) const {
    Controls controls;
    for (int control = 0; control < kControlCount; ++control) controls[control] = curves_[control].At(time);
    return controls;
  }

  CurveEnds ends() const { return loops ? CurveEnds::Looping : CurveEnds::Rest; }

  void KeyPlain(Control control, const ClipScript& script) {
    for (const auto& [time, pose] : script.keys) {
      if (pose.contains(control)) curves_[control].Add(time, pose.at(control).values);
    }
    curves_[control].Smooth(Accumulates(control) ? CurveEnds::Moving : ends());
  }

  // A foot on the grass waits there until the key before the one that moves it, and is lifted over a step.
  void KeyFoot(Control control, const ClipScript& script) {
    constexpr float kShortestStep = 0.06f, kHighestLift = 0.09f;
    ControlCurve& curve = curves_[control];
    ControlValues last{};
    float last_time = 0;
    for (const auto& [time, pose] : script.keys) {
      const bool planted = !curve.empty() && last[1] == 0;
      if (pose.contains(control)) {
        const ControlValues foot = FootOnGround(pose.at(control).values, Root(time));
        const float step = glm::distance(Leading(foot), Leading(last));
        // A step between two places on the ground gets a key halfway, lifted by a fifth of its
        // length: 0.3 gives 0.06, while 0.6 is held to 0.09.
        if (planted && foot[1] == 0 && step > kShortestStep) {
          ControlValues midway;
          std::ranges::transform(last, foot, midway.begin(), [](float a, float b) { return (a + b) / 2; });
          midway[1] = std::min(step * 0.2f, kHighestLift);
          curve.Add((last_time + time) / 2, midway);
        }
        curve.Add(time, last = foot);
      } else if (planted) {
        // Repeats the spot on the ground, so that the foot leaves it from this key and not from an
        // earlier one. A lifted foot gets no such key and moves on through the air.
        curve.Add(time, last);
      }
      last_time = time;
    }
    curve.Smooth(ends());
  }

  // The other controls are sampled at the key's own time, so a point is reached from where the
  // trunk is at that moment.
  void KeyHand(Side side, const ClipScript& script) {
    const Control control = kHandReach + side;
    for (const auto& [time, pose] : script.keys) {
      if (pose.contains(control)) curves_[control].Add(time, Reach(side, pose.at(control), ControlsAt(time)));
    }
    curves_[control].Smooth(ends());
  }

  static ControlValues Reach(Side side, const Setting& hand, const Controls& controls) {
    const Vec3 given = Leading(hand.values);
    switch (hand.form) {
      case Form::ArmAngles:
        return ReachByAngles(side, given.x, given.y, given.z);
      case Form::HandPoint:
        return ReachToPoint(side, given, controls);
      case Form::BatMiddle:
        // The point is meant for the bat's middle, so the hand goes back along the blade: with the
        // blade straight down, it is kBatMiddle above the point.
        return ReachToPoint(side, given - BladeDirection(controls[kBatTurn]) * kBatMiddle, controls);
      case Form::Plain:
        break;
    }
    return hand.values;
  }

  std::array<ControlCurve, kControlCount> curves_;
};

Control Twin(Control control) {
  for (Control left : {kFootPlace, kKneeTurn, kHandReach, kElbowTurn, kWristTurn, kFingerCurl}) {
    if (IsPair(control, left)) return control == left ? left + kRightSide : left;
  }
  return control;
}

// Changes only the values; Twin picks the other side's control. Arm angles stay, because they are
// measured outward on either side. Ball hand 0 and 1 change places, and one more step moves the
// gait on by half of its two-step cycle, which swaps the feet.
Setting Mirrored(Control control, Setting setting) {
  ControlValues& values = setting.values;
  const auto flip = [&values](auto... indices) { ((values[indices] = -values[indices]), ...); };
  if (control == kHipsPlace || (IsPair(control, kHandReach) && setting.form != Form::ArmAngles)) flip(0);
  if (control == kPelvisTurn || control == kChestTurn || control == kHeadTurn || control == kTravel) flip(0, 2);
  if (IsPair(control, kFootPlace)) flip(0, 3);
  if (control == kGaitWeight) std::swap(values[1], values[2]);
  if (control == kBallHand) values[0] = 1 - values[0];
  if (control == kSteps) values[0] += 1;
  return setting;
}

}  // namespace

KeyPose Mirrored(const KeyPose& pose) {
  KeyPose mirrored;
  for (const auto& [control, setting] : pose) mirrored[Twin(control)] = Mirrored(control, setting);
  return mirrored;
}

ClipScript Mirrored(ClipScript script) {
  // Zero does not mirror to zero for these two, so they need a start key now; one added later by
  // CompleteEnds would be unmirrored. Steps of 0 and 2 become 1 and 3, at an unchanged rate.
  for (Control control : {kBallHand, kSteps}) script.keys[0].try_emplace(control);
  for (auto& [time, pose] : script.keys) pose = Mirrored(pose);
  return script;
}

std::shared_ptr<const Clip> Compile(ClipScript script) { return std::make_shared<FigureClip>(std::move(script)); }

}  // namespace wickora::figure

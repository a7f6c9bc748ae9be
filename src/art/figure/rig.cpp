/*
 * Turns control values into bone poses. Solve works in the figure's axes from the trunk outward:
 * the ankles give the sink of the hips, then the trunk, legs, arms and ball are placed, each step
 * reading poses that earlier ones stored in a shared Bones array. Only at the end is the result
 * rewritten relative to parents. Legs and arms share one two-bone solver. The remaining functions
 * supply the bind pose and build control values that Solve accepts.
 */
#include <algorithm>
#include <cmath>

#include "art/figure/controls.h"

namespace wickora::figure {
namespace {

constexpr Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
constexpr float kArmLength = kUpperArmLength + kForearmLength;
constexpr float kLegLength = kThighLength + kShinLength;

Quat About(Vec3 axis, float degrees) {
  return degrees == 0 ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

// Yaw to the right, lean forward, lean to the right.
Quat Turn(const ControlValues& angles) { return About(kY, angles[0]) * About(kX, angles[1]) * About(kZ, -angles[2]); }

Quat BatRotation(const ControlValues& bat) {
  return About(kY, bat[2]) * About(kZ, bat[1]) * About(kX, -bat[0]) * About(kY, bat[3]);
}

Vec3 Sided(Side side, Vec3 right) { return {right.x * Outward(side), right.y, right.z}; }

// Below a tenth of a millimetre the vector has no usable direction, and the fallback avoids
// dividing by almost zero.
Vec3 Direction(Vec3 vector, Vec3 fallback) {
  const float length = glm::length(vector);
  return length > 1e-4f ? vector / length : fallback;
}

// Only the offset is carried by the parent. `rotation` is already in the figure's axes and is
// stored as given.
Pose Child(const Pose& parent, Vec3 offset, Quat rotation) {
  return {parent.position + parent.rotation * offset, rotation};
}

// Pelvis, chest and head turns are all absolute, so turning the hips alone leaves chest and head
// facing as before. The spine takes 55% of the way from pelvis to chest.
void PlaceTrunk(const Controls& controls, Vec3 hips, Bones& pose) {
  const Quat pelvis = Turn(controls[kPelvisTurn]), chest = Turn(controls[kChestTurn]);
  pose[kHips] = {hips, pelvis};
  pose[kSpine] = Child(pose[kHips], kSpineOffset, glm::slerp(pelvis, chest, 0.55f));
  pose[kChest] = Child(pose[kSpine], kChestOffset, chest);
  pose[kHead] = Child(pose[kChest], kHeadOffset, Turn(controls[kHeadTurn]));
}

Vec3 Shoulder(Side side, const Pose& chest) { return chest.position + chest.rotation * Sided(side, kShoulderOffset); }

// Two-bone IK. The middle joint bends about `hinge`; forward for a knee (fold 1), backward for an elbow (fold -1).
void PlaceLimb(Vec3 root, Vec3 target, Vec3 hinge, float upper, float lower, float fold, Pose* bones) {
  const Vec3 along = Direction(target - root, -kY);
  // Keeps the triangle solvable: never near zero, never quite straight. A target out of reach
  // leaves the limb's end short of it, on the same line.
  const float distance = std::clamp(glm::distance(root, target), 0.1f, upper + lower - 1e-4f);
  const Vec3 front = Direction(glm::cross(along, hinge), kZ);
  const Vec3 across = glm::cross(front, along);
  // Law of cosines: how far along the line the joint's foot lies. For an arm (0.30, 0.27) spanning
  // 0.5 it is 0.267, and the elbow stands 0.137 off the line.
  const float to_joint = (distance * distance + upper * upper - lower * lower) / (2 * distance);
  const float bulge = std::sqrt(std::max(upper * upper - to_joint * to_joint, 0.f));
  const Vec3 joint = root + along * to_joint + front * (bulge * fold);
  // `up` runs from a bone's far end back to its near end, so that the limb points down its own -y.
  const auto aim = [&](Vec3 up) { return glm::quat_cast(glm::mat3(across, up, glm::cross(across, up))); };
  // Steps of two skip the other side's twin. The end bone gets only a position here; the caller
  // must set its rotation.
  bones[0] = {root, aim((root - joint) / upper)};
  bones[2] = {joint, aim((joint - root - along * distance) / lower)};
  bones[4].position = root + along * distance;
}

// A raised heel pivots on the toe, a raised toe on the heel.
Pose Ankle(const ControlValues& foot) {
  const Quat heading = About(kY, foot[3]), rotation = heading * About(kX, foot[4]);
  // The pivot stays where a flat foot would have it, while the ankle swings round it. With no
  // pitch it cancels out, leaving the ankle kAnkleHeight above the foot's place.
  const Vec3 pivot = kZ * (foot[4] > 0 ? kToeLength : -kHeelLength);
  return {Leading(foot) + heading * pivot + rotation * (kY * kAnkleHeight - pivot), rotation};
}

// How far the hips must sink for the feet on the grass to stay there.
float Sink(const Controls& controls, const std::array<Pose, 2>& ankles) {
  constexpr float kMost = 0.14f, kAirborne = 0.06f;
  const Quat pelvis = Turn(controls[kPelvisTurn]);
  float sink = 0;
  for (Side side : kSides) {
    const Vec3 leg = Leading(controls[kHipsPlace]) + pelvis * Sided(side, kHipOffset) - ankles[side].position;
    // The greatest height of hip over ankle with the leg almost straight. An ankle 0.4 to the side
    // allows 0.759; upright hips at 0.98 stand 0.86 above it, so they sink 0.101.
    const float height = std::sqrt(std::max(kLegLength * kLegLength * 0.995f - leg.x * leg.x - leg.z * leg.z, 0.f));
    // Fades the demand out as the foot lifts: half at 0.03, none from 0.06 up, so the hips don't
    // jump when a foot leaves the ground.
    const float grounded = 1 - std::clamp(controls[kFootPlace + side][1] / kAirborne, 0.f, 1.f);
    sink = std::max(sink, std::min(leg.y - height, kMost) * grounded);
  }
  return sink;
}

void PlaceLeg(Side side, const Controls& controls, const Pose& ankle, Bones& pose) {
  const Vec3 hip = pose[kHips].position + pose[kHips].rotation * Sided(side, kHipOffset);
  const Vec3 foot_across = About(kY, controls[kFootPlace + side][3]) * kX;
  // The foot counts twice as much as the pelvis: toes turned out 30 degrees under a straight
  // pelvis turn the knee about 20.
  const Vec3 hinge =
      About(kY, controls[kKneeTurn + side][0] * Outward(side)) * (foot_across * 2.f + pose[kHips].rotation * kX);
  PlaceLimb(hip, ankle.position, hinge, kThighLength, kShinLength, 1, &pose[kThigh + side]);
  pose[kFoot + side].rotation = ankle.rotation;
}

// An arm reaching ahead drops its elbow; that attitude is carried to any other direction by the shortest turn.
Vec3 ElbowHinge(Side side, Vec3 direction, float lift) {
  constexpr float kNaturalLift = 32;
  const Vec3 ahead = Sided(side, {0.342f, 0, 0.94f});
  // A total of 0 degrees would hang the elbow straight below the arm; 90 would put it level, out
  // to the side.
  const Vec3 hinge = About(ahead, (kNaturalLift + lift) * Outward(side)) * glm::cross(kY, ahead);
  return Quat(ahead, direction) * hinge;
}

// Wrists for both hands on the handle, drawn in until both arms can reach.
std::array<Vec3, 2> WristsOnBat(Vec3 grip, Quat bat, Quat hand, const std::array<Vec3, 2>& shoulders,
                                float left_weight) {
  // Steps back from the grip to the wrist by the handle's offset in the hand.
  const Vec3 right = grip - hand * BatInHand().position;
  std::array<Vec3, 2> wrists{right + bat * (kY * kGripSpacing + kZ * 0.04f), right};
  // Moving both wrists together keeps their spacing on the handle. An arm stretched to 0.60
  // against 0.57 gives an excess of 0.05 and shifts both by 0.03. The passes alternate because
  // helping one arm can overstretch the other.
  for (Side side : {kLeftSide, kRightSide, kLeftSide}) {
    const Vec3 arm = wrists[side] - shoulders[side];
    const float excess = std::max(1 - kArmLength / glm::length(arm), 0.f) * (side == kLeftSide ? left_weight : 1);
    for (Vec3& wrist : wrists) wrist -= arm * excess;
  }
  return wrists;
}

// The hand's position and rotation must be final before this reads them.
void PlaceFingers(Side side, float curl, float forefinger_curl, Bones& pose) {
  constexpr float kFist = 95;
  const Pose& hand = pose[kHand + side];
  const auto knuckle = [&](float amount) {
    return Child(hand, -kY * kKnuckleLength, hand.rotation * About(kZ, -kFist * amount * Outward(side)));
  };
  pose[kFingers + side] = knuckle(curl);
  pose[kForefinger + side] = knuckle(forefinger_curl);
}

void PlaceArms(const Controls& controls, Bones& pose) {
  const Pose& chest = pose[kChest];
  std::array<Vec3, 2> shoulders, wrists;
  Vec3 grip{0};
  for (Side side : kSides) {
    const ControlValues& reach = controls[kHandReach + side];
    const Vec3 direction = chest.rotation * Direction(Leading(reach), -kY);
    // After the loop this holds the right hand's grip, since kSides ends with the right; the bat
    // is placed by it.
    grip = Shoulder(side, chest) + direction * reach[3];
    wrists[side] = grip - direction * kPalmLength;
    // The shoulder itself rises with a lifted arm.
    const float shrug = std::max(reach[1], 0.f) * reach[3];
    shoulders[side] = Shoulder(side, chest) + chest.rotation * Sided(side, {-0.04f, 0.07f, 0}) * shrug;
    // The wrist moves with the shoulder, so a shrug doesn't change the reach. The grip stays put.
    wrists[side] += shoulders[side] - Shoulder(side, chest);
  }
  const float hands = controls[kGrip][0];
  // The right hand takes hold from 0 to 1 and the left from 1 to 2: at 1.5 the right holds fully
  // and the left half.
  const std::array holding{std::clamp(hands - 1, 0.f, 1.f), std::clamp(hands, 0.f, 1.f)};
  Quat on_bat = kNoRotation;
  if (hands > 0) {
    const Quat bat = BatRotation(controls[kBatTurn]);
    // The hand rotation that, followed by the bat's rotation in the hand, gives exactly `bat`.
    on_bat = bat * glm::conjugate(BatInHand().rotation);
    const auto held = WristsOnBat(grip, bat, on_bat, shoulders, holding[kLeftSide]);
    for (Side side : kSides) wrists[side] = glm::mix(wrists[side], held[side], holding[side]);
  }
  for (Side side : kSides) {
    const Vec3 direction = glm::conjugate(chest.rotation) * Direction(wrists[side] - shoulders[side], -kY);
    const Vec3 hinge = chest.rotation * ElbowHinge(side, direction, controls[kElbowTurn + side][0]);
    PlaceLimb(shoulders[side], wrists[side], hinge, kUpperArmLength, kForearmLength, -1, &pose[kUpperArm + side]);
    const ControlValues& wrist = controls[kWristTurn + side];
    const Quat free =
        pose[kForearm + side].rotation * About(kY, -wrist[1] * Outward(side)) * About(kZ, -wrist[0] * Outward(side));
    pose[kHand + side].rotation = holding[side] > 0 ? glm::slerp(free, on_bat, holding[side]) : free;
    const ControlValues& curl = controls[kFingerCurl + side];
    PlaceFingers(side, glm::mix(curl[0], 1.f, holding[side]), glm::mix(curl[1], 1.f, holding[side]), pose);
  }
}

// The rotation comes from the right hand even when the ball is in the left, matching the ball's
// parent in kParents.
void PlaceBall(float in_left_hand, Bones& pose) {
  const auto palm = [&](Side side) {
    const Pose& hand = pose[kHand + side];
    return hand.position + hand.rotation * Sided(side, {-0.04f, -kKnuckleLength, 0.005f});
  };
  pose[kBall] = {glm::mix(palm(kRightSide), palm(kLeftSide), in_left_hand), pose[kHand + kRightSide].rotation};
}

}  // namespace

Pose BatInHand() {
  // The palm is behind the face, and the handle lies across it on a slant.
  static const Pose bat{{-0.02f, -kPalmLength, 0}, About(kX, -48) * About(kY, -90)};
  return bat;
}

const Bones& BindPose() {
  static const Bones bind = [] {
    constexpr float kArmSpread = 40;
    Bones pose;
    PlaceTrunk({}, kY * kHipsHeight, pose);
    for (Side side : kSides) {
      const Quat spread = About(kZ, kArmSpread * Outward(side)), upright = kNoRotation;
      pose[kUpperArm + side] = Child(pose[kChest], Sided(side, kShoulderOffset), spread);
      pose[kForearm + side] = Child(pose[kUpperArm + side], -kY * kUpperArmLength, spread);
      pose[kHand + side] = Child(pose[kForearm + side], -kY * kForearmLength, spread);
      PlaceFingers(side, 0, 0, pose);
      pose[kThigh + side] = Child(pose[kHips], Sided(side, kHipOffset), upright);
      pose[kShin + side] = Child(pose[kThigh + side], -kY * kThighLength, upright);
      // The lengths add up: 0.98 - 0.04 - 0.44 - 0.42 leaves the ankle at 0.08, which is
      // kAnkleHeight, so the figure stands on y = 0.
      pose[kFoot + side] = Child(pose[kShin + side], -kY * kShinLength, upright);
    }
    PlaceBall(0, pose);
    return pose;
  }();
  return bind;
}

Controls RestingControls() {
  Controls controls{};
  // The centimetre off leaves 0.85 from hip to ankle, below the 0.857 at which Sink would begin to
  // lower the hips.
  controls[kHipsPlace] = {0, kHipsHeight - 0.01f, 0};
  for (Side side : kSides) {
    controls[kFootPlace + side] = {0.13f * Outward(side), 0, 0, 9 * Outward(side), 0};
    controls[kHandReach + side] = ReachByAngles(side, -3, 8, 18);
    controls[kFingerCurl + side] = {0.35f, 0.25f};
  }
  return controls;
}

// The bend shortens the reach as well as tilting it forward: 0 degrees gives 0.65 with the palm,
// 90 gives about 0.48.
ControlValues ReachByAngles(Side side, float swing, float out, float bend) {
  const Vec3 arm = -kY * kUpperArmLength + About(kX, -bend) * (-kY * kForearmLength);
  const Vec3 direction = glm::normalize(About(kX, -swing) * About(kZ, out * Outward(side)) * arm);
  return {direction.x, direction.y, direction.z, glm::length(arm) + kPalmLength};
}

// Undoes the grip calculation in PlaceArms, so the result holds only for the trunk controls passed
// in. The hips are taken before any sinking.
ControlValues ReachToPoint(Side side, Vec3 point, const Controls& controls) {
  Bones pose;
  PlaceTrunk(controls, Leading(controls[kHipsPlace]), pose);
  const Vec3 arm = glm::conjugate(pose[kChest].rotation) * (point - Shoulder(side, pose[kChest]));
  const Vec3 direction = Direction(arm, -kY);
  return {direction.x, direction.y, direction.z, glm::length(arm)};
}

// The twist in bat[3] has no effect here, because it is applied first and turns about the blade's
// own line.
Vec3 BladeDirection(const ControlValues& bat) { return BatRotation(bat) * -kY; }

void Solve(const Controls& controls, std::span<Pose> bones) {
  Bones pose;
  const std::array ankles{Ankle(controls[kFootPlace + kLeftSide]), Ankle(controls[kFootPlace + kRightSide])};
  PlaceTrunk(controls, Leading(controls[kHipsPlace]) - kY * Sink(controls, ankles), pose);
  for (Side side : kSides) PlaceLeg(side, controls, ankles[side], pose);
  PlaceArms(controls, pose);
  PlaceBall(controls[kBallHand][0], pose);

  bones[kHips] = pose[kHips];
  for (int bone = kSpine; bone < kBoneCount; ++bone) {
    // Reads both poses from the untouched local array, so no bone depends on one already
    // converted. The hips have parent -1 and are copied beforehand. `bones` needs room for
    // kBoneCount entries.
    const Pose& parent = pose[kParents[bone]];
    const Quat into_parent = glm::conjugate(parent.rotation);
    bones[bone] = {into_parent * (pose[bone].position - parent.position), into_parent * pose[bone].rotation};
  }
}

}  // namespace wickora::figure

#pragma once

#include <array>

#include "platform/animation/clip.h"

// The human skeleton, in metres. A figure faces +z with its right side at +x. A limb's bone points down its own -y.
namespace wickora::figure {

enum Side { kLeftSide, kRightSide };
inline constexpr std::array<Side, 2> kSides{kLeftSide, kRightSide};
constexpr float Outward(Side side) { return side == kRightSide ? 1.f : -1.f; }

// Each paired bone is followed by its right-hand twin: kHand + side.
enum Bone {
  kHips,
  kSpine,
  kChest,
  kHead,
  kUpperArm,
  kForearm = kUpperArm + 2,
  kHand = kForearm + 2,
  kFingers = kHand + 2,
  kForefinger = kFingers + 2,
  kThigh = kForefinger + 2,
  kShin = kThigh + 2,
  kFoot = kShin + 2,
  kBall = kFoot + 2,
  kBoneCount,
};

constexpr Bone operator+(Bone left, Side side) { return static_cast<Bone>(left + int{side}); }

constexpr std::array<int, kBoneCount> kParents{-1,        kHips,         kSpine,   kChest,       kChest, kChest,      //
                                               kUpperArm, kUpperArm + 1, kForearm, kForearm + 1, kHand,  kHand + 1,   //
                                               kHand,     kHand + 1,     kHips,    kHips,        kThigh, kThigh + 1,  //
                                               kShin,     kShin + 1,     kHand + 1};

constexpr float kHipsHeight = 0.98f;
constexpr Vec3 kSpineOffset{0, 0.10f, 0};
constexpr Vec3 kChestOffset{0, 0.17f, 0};
constexpr Vec3 kHeadOffset{0, 0.33f, 0};
constexpr Vec3 kShoulderOffset{0.19f, 0.205f, 0};  // from the chest, for the right side
constexpr Vec3 kHipOffset{0.09f, -0.04f, 0};
constexpr float kUpperArmLength = 0.30f;
constexpr float kForearmLength = 0.27f;
constexpr float kPalmLength = 0.08f;  // wrist to the middle of the grip
constexpr float kKnuckleLength = 0.095f;
constexpr float kThighLength = 0.44f;
constexpr float kShinLength = 0.42f;
constexpr float kAnkleHeight = 0.08f;
constexpr float kToeLength = 0.19f;  // ahead of the ankle
constexpr float kHeelLength = 0.07f;

constexpr float kGripSpacing = 0.095f;  // between the two hands on the handle
constexpr float kBatMiddle = 0.50f;     // from the bottom hand
constexpr float kBatToe = 0.68f;

using Bones = std::array<Pose, kBoneCount>;

// The bat in the right hand's axes. In its own, the bottom hand is the origin, the toe lies at -y and the face looks at
// +z.
Pose BatInHand();

// Where the mesh is modelled: upright, arms held a little away from the body. In the figure's axes.
const Bones& BindPose();

}  // namespace wickora::figure

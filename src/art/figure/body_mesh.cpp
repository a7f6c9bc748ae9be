/*
 * Models a cricketer's skin and clothes as lofts, stacks of rings that LoftMesh joins into a
 * surface, with bones and weights on each ring so that it bends with the skeleton. BodyMesh makes
 * the head and whatever arms and hands the outfit leaves bare; ClothesMesh makes shirt, trousers,
 * sleeves and shoes. Both ask WearsLongSleeves, which keeps skin and cloth in step. Limbs are
 * described once, for the right, and mirrored.
 */
#include <cmath>

#include "art/figure/shapes.h"
#include "art/figure/skeleton.h"

namespace wickora::figure {
namespace {

bool WearsGloves(Outfit outfit) { return outfit == Outfit::Batsman || outfit == Outfit::Keeper; }
// Asked by both meshes: where it holds, BodyMesh leaves out the arm and the sleeve runs to the
// wrist. Otherwise the bare arm starts at -0.16, inside a sleeve that ends at about -0.185, so no
// gap shows.
bool WearsLongSleeves(Outfit outfit) { return outfit == Outfit::Keeper || outfit == Outfit::Umpire; }

// Limbs are modelled for the right side, in the axes of their upper bone.
Loft Limb(Bone bone, Side side, int sides, Rect uv, std::vector<Ring> rings) {
  // A side is an offset to the bone's index, and the sign of the x scale mirrors the limb. Ring
  // heights count from the bone's origin, negative down the limb.
  return {.frame = BindPose()[bone + side],
          .rings = std::move(rings),
          .sides = sides,
          .uv = uv,
          .scale = {Outward(side), 1, 1}};
}

void SculptFace(Vec3& point, float angle, float y) {
  const auto bump = [](float offset, float reach) { return std::max(1 - std::abs(offset) / reach, 0.f); };
  // The tip is at 0.104. The bridge fades upwards until 0.160 and the underside is gone by 0.087,
  // so 0.132 stands out half as far as the tip.
  const float nose = y > 0.104f ? bump(y - 0.104f, 0.056f) : bump(y - 0.104f, 0.017f);
  point.z += 0.027f * nose * bump(angle, 16);
  // Eye sockets, deepest 22 degrees to either side and gone at 4 and 40.
  point.z -= 0.006f * bump(y - 0.146f, 0.02f) * bump(std::abs(angle) - 22, 18);
  // Hair stands off the skull, most of all over the brow.
  const float hair = glm::smoothstep(-0.005f, 0.02f, y - Hairline(angle));
  // Pushes out from a point inside the skull by 6 percent, rising to 11 at the front and back to 6
  // by 70 degrees, blended in around the hairline so there is no step.
  point += (point - Vec3(0, 0.15f, 0)) * hair * (0.06f + 0.05f * bump(angle, 70));
}

void AddHead(LoftMesh& mesh) {
  const Pose& head = BindPose()[kHead];
  mesh.Add({.frame = head,
            .rings = {{kHeadTop, 0, 0, 0, {kHead}},
                      {0.260f, 0.038f, 0.050f, 0.050f, {kHead}},
                      {0.240f, 0.063f, 0.080f, 0.080f, {kHead}},
                      {0.210f, 0.076f, 0.094f, 0.097f, {kHead}},
                      {0.170f, 0.079f, 0.100f, 0.102f, {kHead}},
                      {0.146f, 0.079f, 0.096f, 0.100f, {kHead}},
                      {0.122f, 0.078f, 0.098f, 0.092f, {kHead}},
                      {0.104f, 0.075f, 0.099f, 0.082f, {kHead}},
                      {0.090f, 0.072f, 0.100f, 0.072f, {kHead}},
                      {0.064f, 0.068f, 0.092f, 0.060f, {kHead}, 0, 0.008f},
                      {0.036f, 0.055f, 0.070f, 0.045f, {kHead}, 0, 0.026f},
                      {0.014f, 0.033f, 0.040f, 0.040f, {kHead}, 0, 0.050f},
                      {kHeadBottom, 0, 0, 0, {kHead}, 0, 0.05f}},
            .sides = 16,
            .uv = atlas::kFace,
            .squareness = 0.08f,
            .crowding = kFaceCrowding,
            .scale = kHeadScale,
            .sculpt = SculptFace});
  // The neck starts inside the head to hide the joint, and its middle ring is shared by chest and
  // head, so it bends as the head turns.
  mesh.Add({.frame = head,
            .rings = {{0.09f, 0.062f, 0.05f, 0.062f, {kHead}},
                      {0.01f, 0.058f, 0.055f, 0.06f, {kChest, kHead, 0.55f}},
                      {-0.08f, 0.064f, 0.062f, 0.066f, {kChest}}},
            .sides = 10,
            .uv = atlas::kSkin,
            .color = {0.92f, 0.9f, 0.9f, 1}});
  if (!mesh.fine()) return;
  for (Side side : kSides) {
    mesh.Add({.frame = head,
              .rings = {{0.163f, 0, 0, 0, {kHead}, 0.086f, -0.012f},
                        {0.150f, 0.008f, 0.014f, 0.016f, {kHead}, 0.084f, -0.010f},
                        {0.120f, 0.007f, 0.012f, 0.011f, {kHead}, 0.080f, -0.004f},
                        {0.105f, 0, 0, 0, {kHead}, 0.077f}},
              .sides = 4,
              .uv = atlas::kSkin,
              .scale = kHeadScale * Vec3(Outward(side), 1, 1)});
  }
}

// From the middle of the upper arm to the wrist; `cloth` thickens it into a sleeve.
std::vector<Ring> LowerArm(Side side, float cloth) {
  const int upper = kUpperArm + side, lower = kForearm + side;
  // The number after two bones is the second one's share. It climbs through 0.1, 0.5 and 0.9
  // across the elbow, spreading the bend over three rings.
  std::vector<Ring> rings{{-0.16f, 0.045f, 0.052f, 0.049f, {upper}},
                          {-0.255f, 0.040f, 0.042f, 0.041f, {upper, lower, 0.1f}},
                          {-0.30f, 0.040f, 0.038f, 0.046f, {upper, lower, 0.5f}},
                          {-0.345f, 0.042f, 0.044f, 0.043f, {upper, lower, 0.9f}},
                          {-0.41f, 0.039f, 0.043f, 0.041f, {lower}},
                          {-0.52f, 0.026f, 0.031f, 0.031f, {lower}},
                          {-0.575f, 0.022f, 0.028f, 0.028f, {lower, kHand + side, 0.3f}}};
  for (Ring& ring : rings) {
    for (float* reach : {&ring.width, &ring.front, &ring.back}) *reach += cloth;
  }
  return rings;
}

void AddSleeve(LoftMesh& mesh, Side side, bool full_length) {
  const int upper = kUpperArm + side;
  std::vector<Ring> rings{{0.06f, 0, 0, 0, {upper, kChest, 0.9f}, -0.05f},
                          {0.026f, 0.046f, 0.056f, 0.056f, {upper, kChest, 0.5f}, -0.012f},
                          {-0.025f, 0.062f, 0.069f, 0.069f, {upper, kChest, 0.15f}},
                          {-0.09f, 0.062f, 0.066f, 0.066f, {upper}}};
  // Either way the rings go on downwards from -0.09. The short sleeve's last ring is narrower than
  // the arm, which turns the hem inwards and leaves no open end.
  const std::vector<Ring> rest = full_length ? LowerArm(side, 0.008f)
                                             : std::vector<Ring>{{-0.185f, 0.052f, 0.058f, 0.056f, {upper}},
                                                                 {-0.186f, 0.03f, 0.03f, 0.03f, {upper}}};
  rings.insert(rings.end(), rest.begin(), rest.end());
  mesh.Add(Limb(kUpperArm, side, 8, atlas::kSleeve, std::move(rings)));
}

// No frame is given, so heights count from the ground. The hem at 0.975 is below the trousers' top
// at 1.0 and wider, 0.177 against 0.156, so the shirt hangs outside them. The sculpting lowers the
// collar by 0.042 in front, half that at 35 degrees and nothing from 70.
void AddShirt(LoftMesh& mesh) {
  mesh.Add({.rings = {{1.585f, 0.067f, 0.054f, 0.074f, {kChest}},
                      {1.552f, 0.086f, 0.070f, 0.086f, {kChest}},
                      {1.508f, 0.185f, 0.080f, 0.094f, {kChest}},
                      {1.46f, 0.204f, 0.104f, 0.108f, {kChest}},
                      {1.38f, 0.19f, 0.124f, 0.114f, {kChest}},
                      {1.29f, 0.178f, 0.124f, 0.108f, {kChest, kSpine, 0.25f}},
                      {1.18f, 0.156f, 0.112f, 0.094f, {kSpine, kChest, 0.15f}},
                      {1.08f, 0.154f, 0.108f, 0.096f, {kSpine, kHips, 0.45f}},
                      {0.975f, 0.177f, 0.116f, 0.124f, {kHips}},
                      {0.974f, 0.14f, 0.09f, 0.10f, {kHips}}},
            .sides = 14,
            .uv = atlas::kShirt,
            .squareness = 0.18f,
            .sculpt = [](Vec3& point, float angle, float y) {
              // The collar opens at the throat.
              if (y > 1.54f) point.y -= 0.042f * std::max(1 - std::abs(angle) / 70, 0.f);
            }});
}

void AddTrousers(LoftMesh& mesh) {
  mesh.Add({.rings = {{1.0f, 0.156f, 0.10f, 0.108f, {kHips}},
                      {0.93f, 0.16f, 0.098f, 0.12f, {kHips}},
                      {0.87f, 0.10f, 0.082f, 0.095f, {kHips}},
                      {0.83f, 0, 0, 0, {kHips}}},
            .sides = 12,
            .uv = atlas::kSeat,
            .squareness = 0.15f});
  for (Side side : kSides) {
    const int thigh = kThigh + side, shin = kShin + side;
    // Leg tops follow the hips by 0.9 so that they stay with the seat, and the weight passes from
    // thigh to shin around the knee at -0.44.
    mesh.Add(Limb(kThigh, side, 10, atlas::kTrouserLeg,
                  {{0.06f, 0.072f, 0.09f, 0.1f, {thigh, kHips, 0.9f}, -0.004f},
                   {-0.03f, 0.09f, 0.102f, 0.122f, {thigh, kHips, 0.4f}},
                   {-0.14f, 0.089f, 0.098f, 0.100f, {thigh}},
                   {-0.375f, 0.067f, 0.073f, 0.066f, {thigh, shin, 0.08f}},
                   {-0.44f, 0.063f, 0.076f, 0.058f, {thigh, shin, 0.5f}},
                   {-0.505f, 0.061f, 0.063f, 0.066f, {thigh, shin, 0.92f}},
                   {-0.61f, 0.060f, 0.058f, 0.072f, {shin}},
                   {-0.77f, 0.049f, 0.051f, 0.053f, {shin}},
                   {-0.85f, 0.048f, 0.058f, 0.052f, {shin, kFoot + side, 0.3f}}}));
  }
}

// Lofted from toe to heel, so a ring's front is the sole and its back the laces.
void AddShoe(LoftMesh& mesh, Side side) {
  const Weights foot{kFoot + side};
  Loft shoe = Limb(kFoot, side, 8, atlas::kShoe,
                   {{kToeLength + 0.01f, 0, 0, 0, foot, -0.004f, 0.058f},
                    {0.182f, 0.032f, 0.02f, 0.018f, foot, -0.003f, 0.057f},
                    {0.125f, 0.049f, 0.025f, 0.032f, foot, 0, 0.055f},
                    {0.05f, 0.046f, 0.025f, 0.066f, foot, 0, 0.055f},
                    {-0.045f, 0.042f, 0.025f, 0.075f, foot, 0, 0.055f},
                    {-0.068f, 0.030f, 0.025f, 0.05f, foot, 0, 0.055f},
                    {-kHeelLength - 0.004f, 0, 0, 0, foot, 0, 0.05f}});
  // Replaces the bone's rotation so that ring heights run forwards along the foot and a ring's
  // front faces down. The middle rings then put the sole at 0.055 + 0.025 = 0.08 below the bone's
  // origin, which keeps it flat.
  shoe.frame.rotation = FromEuler({90, 0, 0});
  shoe.squareness = 0.4f;
  mesh.Add(shoe);
}

}  // namespace

// The height where hair begins: 0.214 in front, 0.220 at 42 degrees, 0.145 at 72 before the ear,
// 0.163 at 90 above it, and 0.078 from 145 round the nape. Taking the absolute angle makes both
// sides alike.
float Hairline(float angle) {
  const float from_front = std::abs(angle);
  const auto drop = [from_front](float from, float to, float depth) {
    return depth * glm::smoothstep(from, to, from_front);
  };
  return 0.214f + drop(15, 42, 0.006f) - drop(45, 72, 0.075f) + drop(80, 90, 0.018f) - drop(102, 145, 0.085f);
}

void AddHand(LoftMesh& mesh, Side side, Vec3 bulk, Rect uv) {
  const Weights hand{kHand + side}, fingers{kFingers + side}, forefinger{kForefinger + side};
  const auto add = [&](int sides, std::vector<Ring> rings) {
    Loft loft = Limb(kHand, side, sides, uv, std::move(rings));
    // Multiplied, not assigned, to keep the sign with which Limb mirrors a hand.
    loft.scale *= bulk;
    mesh.Add(loft);
  };
  add(6, {{0.01f, 0.024f, 0.027f, 0.027f, hand},
          {-0.035f, 0.023f, 0.042f, 0.040f, hand},
          {-0.095f, 0.019f, 0.047f, 0.044f, hand},
          {-0.105f, 0, 0, 0, hand}});
  // The fingers are one mitten, shifted back by 0.011 to leave room for the forefinger, and the
  // growing sideways shift curls them.
  add(6, {{-0.085f, 0.015f, 0.033f, 0.032f, {hand.first, fingers.first, 0.5f}, 0, -0.011f},
          {-0.11f, 0.015f, 0.033f, 0.032f, fingers, 0, -0.011f},
          {-0.14f, 0.014f, 0.032f, 0.031f, fingers, -0.004f, -0.011f},
          {-0.17f, 0.012f, 0.028f, 0.022f, fingers, -0.022f, -0.008f},
          {-0.176f, 0, 0, 0, fingers, -0.034f, -0.004f}});
  // Coarser meshes make do with palm and mitten; forefinger and thumb follow.
  if (!mesh.fine()) return;
  add(4, {{-0.085f, 0.013f, 0.013f, 0.013f, {hand.first, forefinger.first, 0.5f}, 0, 0.033f},
          {-0.135f, 0.012f, 0.012f, 0.012f, forefinger, -0.002f, 0.035f},
          {-0.172f, 0.010f, 0.010f, 0.010f, forefinger, -0.012f, 0.034f},
          {-0.18f, 0, 0, 0, forefinger, -0.016f, 0.034f}});
  add(4, {{-0.015f, 0.017f, 0.018f, 0.018f, hand, -0.008f, 0.02f},
          {-0.06f, 0.014f, 0.014f, 0.014f, hand, -0.022f, 0.05f},
          {-0.10f, 0.011f, 0.011f, 0.011f, hand, -0.034f, 0.054f},
          {-0.108f, 0, 0, 0, hand, -0.036f, 0.052f}});
}

MeshData BodyMesh(Outfit outfit, Detail detail) {
  LoftMesh mesh(detail);
  AddHead(mesh);
  for (Side side : kSides) {
    if (!WearsLongSleeves(outfit)) mesh.Add(Limb(kUpperArm, side, 8, atlas::kSkin, LowerArm(side, 0)));
    if (!WearsGloves(outfit)) AddHand(mesh, side, {1.05f, 0.95f, 1}, atlas::kSkin);
  }
  return mesh.Finish();
}

MeshData ClothesMesh(Outfit outfit, Detail detail) {
  LoftMesh mesh(detail);
  AddShirt(mesh);
  AddTrousers(mesh);
  for (Side side : kSides) {
    // The outfit matters to the clothes only here, in the sleeve's length.
    AddSleeve(mesh, side, WearsLongSleeves(outfit));
    AddShoe(mesh, side);
  }
  return mesh.Finish();
}

}  // namespace wickora::figure

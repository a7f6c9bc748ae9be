/*
 * Builds the pads, gloves, bat and headgear as stacks of rings, listed from top to bottom and
 * placed on bones in the bind pose. The two functions at the end choose the pieces for an outfit
 * and collect them in one LoftMesh. Weights tie each ring to its bones, so that a piece bends or
 * moves with the body.
 */
#include <cmath>

#include "art/figure/shapes.h"

namespace wickora::figure {
namespace {

constexpr Weights kOnHead{kHead};
constexpr Color kSteel = Rgb(0x7d8592);

// A batsman's pad has a flap above the knee; a keeper's ends there.
void AddPad(LoftMesh& mesh, Side side, bool with_flap) {
  // The thigh's share grows up the pad, from 0.12 just below the knee to 0.85 at the top, so that
  // the pad bends with the knee instead of cutting through it.
  const Weights shin{kShin + side}, knee{kShin + side, kThigh + side, 0.4f}, thigh{kShin + side, kThigh + side, 0.85f};
  // The second ring lies 0.03 below this and the third at 0.03, so a top of 0.06 or less would put
  // the rings out of order.
  const float top = with_flap ? 0.19f : 0.09f;
  mesh.Add({.frame = BindPose()[kShin + side],
            .rings = {{top, 0.05f, 0.035f, 0.01f, thigh, 0, 0.07f},
                      {top - 0.03f, 0.084f, 0.075f, 0.03f, thigh, 0, 0.04f},
                      {0.03f, 0.088f, 0.095f, 0.05f, knee, 0, 0.02f},
                      {-0.04f, 0.086f, 0.10f, 0.07f, {kShin + side, kThigh + side, 0.12f}, 0, 0.008f},
                      {-0.10f, 0.083f, 0.09f, 0.08f, shin},
                      {-0.22f, 0.080f, 0.086f, 0.078f, shin},
                      {-0.385f, 0.070f, 0.082f, 0.062f, shin},
                      {-0.39f, 0.04f, 0.04f, 0.04f, shin}},
            .sides = 10,
            .uv = atlas::kPad,
            .squareness = 0.15f});
}

void AddGlove(LoftMesh& mesh, Side side, Vec3 bulk) {
  AddHand(mesh, side, bulk, atlas::kGlove);
  // The cuff hangs on the forearm at its upper edge and partly on the hand at its lower one, so it
  // gives when the wrist bends.
  const Weights forearm{kForearm + side}, wrist{kForearm + side, kHand + side, 0.6f};
  mesh.Add({.frame = BindPose()[kHand + side],
            .rings = {{0.075f, 0.025f, 0.03f, 0.03f, forearm},
                      {0.07f, 0.042f, 0.046f, 0.046f, forearm},
                      {-0.015f, 0.038f, 0.042f, 0.042f, wrist}},
            .uv = atlas::kPlain});
}

// A round handle, sloping shoulders, a flat face, and a spine that swells behind the middle.
void AddBat(LoftMesh& mesh) {
  const Weights hand{kHand + kRightSide};
  // BatInHand is relative to the hand, so it is combined with the hand's bind pose to place the
  // bat. All rings have the right hand's weight alone, which keeps the bat rigid.
  const Pose &wrist = BindPose()[hand.first], bat = BatInHand();
  mesh.Add({.frame = {wrist.position + wrist.rotation * bat.position, wrist.rotation * bat.rotation},
            .rings = {{0.17f, 0, 0, 0, hand},
                      {0.168f, 0.02f, 0.02f, 0.02f, hand},
                      {0.15f, 0.017f, 0.017f, 0.017f, hand},
                      {0, 0.017f, 0.017f, 0.017f, hand},
                      {-0.10f, 0.018f, 0.017f, 0.017f, hand},
                      {-0.125f, 0.04f, 0.016f, 0.02f, hand},
                      {-0.15f, 0.06f, 0.016f, 0.024f, hand},
                      {-kBatMiddle, 0.062f, 0.018f, 0.052f, hand},
                      {0.02f - kBatToe, 0.062f, 0.018f, 0.028f, hand},
                      {0.002f - kBatToe, 0.046f, 0.016f, 0.018f, hand},
                      {-kBatToe, 0, 0, 0, hand}},
            .uv = atlas::kBat,
            .sculpt = [](Vec3& point, float angle, float y) {
              // Squares the two front corners of the blade and leaves the handle round. On a round
              // ring a point at 45 degrees lies 0.71 of the way out along each axis; 1.38 takes it
              // to 0.98, almost the full corner.
              if (y > -0.11f || std::abs(std::abs(angle) - 45) > 1) return;
              point.x *= 1.38f;
              point.z *= 1.38f;
            }});
}

// A thin plate that juts out over the eyes and curls down at its sides.
void AddPeak(LoftMesh& mesh, float height, float reach, float width) {
  // Two nearly equal rings 0.005 apart make the plate, and the empty ones close it. The sculpting
  // lowers a point with the square of its distance from the middle: 0.022 at x = 0.1.
  mesh.Add(
      {.frame = BindPose()[kHead],
       .rings = {{height + 0.012f, 0, 0, 0, kOnHead, 0, 0.07f},
                 {height + 0.002f, width, reach, 0.04f, kOnHead, 0, 0.07f},
                 {height - 0.003f, width, reach, 0.04f, kOnHead, 0, 0.07f},
                 {height - 0.004f, 0, 0, 0, kOnHead, 0, 0.07f}},
       .sides = 12,
       .uv = atlas::kPeak,
       .squareness = 0.2f,
       .scale = kHeadScale,
       .sculpt = [](Vec3& point, float, float) { point.y -= 2.2f * point.x * point.x + 0.08f * (point.z - 0.07f); }});
}

// A dome `clearance` off the hair, whose rim drops by `nape` behind the temples.
void AddCrown(LoftMesh& mesh, float clearance, float nape) {
  // Clearance widens the rings in full but raises only the top three, by half, so the rim keeps
  // its height.
  mesh.Add({.frame = BindPose()[kHead],
            .rings = {{0.282f + clearance / 2, 0, 0, 0, kOnHead},
                      {0.273f + clearance / 2, 0.046f + clearance, 0.060f + clearance, 0.058f + clearance, kOnHead},
                      {0.250f + clearance / 2, 0.074f + clearance, 0.096f + clearance, 0.092f + clearance, kOnHead},
                      {0.22f, 0.086f + clearance, 0.109f + clearance, 0.108f + clearance, kOnHead},
                      {0.19f, 0.089f + clearance, 0.111f + clearance, 0.114f + clearance, kOnHead}},
            .sides = 16,
            .uv = atlas::kCrown,
            .squareness = 0.04f,
            .scale = kHeadScale,
            .sculpt = [nape](Vec3& point, float angle, float y) {
              // Of these rings only the rim, at 0.19, is below 0.2. Its drop is nothing up to 45
              // degrees from the front, half of `nape` at 77.5 and all of it from 110.
              if (y < 0.2f) point.y -= nape * glm::smoothstep(45.f, 110.f, std::abs(angle));
            }});
}

// The frame's up axis points from `to` back to `from`, so the rings run down the wire. Each end
// reaches 0.002 too far, which closes the joints between wires. The two points must differ, or
// there is no direction to normalize.
void AddWire(LoftMesh& mesh, Vec3 from, Vec3 to) {
  constexpr float kRadius = 0.005f;
  mesh.Add({.frame = {BindPose()[kHead].position + from, Quat(kUp, glm::normalize(from - to))},
            .rings = {{0.002f, kRadius, kRadius, kRadius, kOnHead},
                      {-glm::distance(from, to) - 0.002f, kRadius, kRadius, kRadius, kOnHead}},
            .sides = 4,
            .uv = atlas::kPlain,
            .color = kSteel});
}

// Three bars that fan out from the ears round the nose, mouth and chin.
void AddGrille(LoftMesh& mesh) {
  // Angle 0 is straight ahead and 90 is at the ear. The bars are 0.018 apart in height at the ear
  // and 0.048 in front, because the extra drop grows with `ahead`.
  const auto at = [](int bar, float angle) {
    const float ahead = std::cos(glm::radians(angle)), drop = static_cast<float>(bar);
    return Vec3(0.112f * std::sin(glm::radians(angle)), 0.135f - 0.018f * drop - (0.02f + 0.03f * drop) * ahead,
                (0.15f - 0.008f * drop) * ahead);
  };
  for (int bar = 0; bar < 3; ++bar) {
    for (float angle = -96; angle < 96; angle += 32) AddWire(mesh, at(bar, angle), at(bar, angle + 32));
  }
  // Both angles are ends of wires in the loop above, so the uprights meet the bars at their
  // joints. Points at one angle lie on a straight line from bar to bar, so the middle bar is met
  // as well.
  for (float angle : {-32.f, 32.f}) AddWire(mesh, at(0, angle), at(2, angle));
}

void AddSunHat(LoftMesh& mesh) {
  // The rings widen below 0.203 into the brim, then turn under it and close at 0.18.
  mesh.Add({.frame = BindPose()[kHead],
            .rings = {{0.296f, 0, 0, 0, kOnHead},
                      {0.294f, 0.06f, 0.075f, 0.075f, kOnHead},
                      {0.28f, 0.082f, 0.102f, 0.102f, kOnHead},
                      {0.225f, 0.091f, 0.113f, 0.113f, kOnHead},
                      {0.203f, 0.094f, 0.116f, 0.116f, kOnHead},
                      {0.199f, 0.11f, 0.132f, 0.132f, kOnHead},
                      {0.187f, 0.175f, 0.195f, 0.19f, kOnHead},
                      {0.181f, 0.174f, 0.194f, 0.189f, kOnHead},
                      {0.18f, 0, 0, 0, kOnHead}},
            .sides = 16,
            .uv = atlas::kPlain,
            .scale = kHeadScale});
}

}  // namespace

MeshData GearMesh(Outfit outfit, Detail detail) {
  LoftMesh mesh(detail);
  const bool bats = outfit == Outfit::Batsman;
  for (Side side : kSides) {
    AddPad(mesh, side, bats);
    AddGlove(mesh, side, bats ? Vec3(1.65f, 1.02f, 1.15f) : Vec3(1.6f, 1.2f, 1.55f));
  }
  if (bats) AddBat(mesh);
  return mesh.Finish();
}

MeshData HeadgearMesh(Outfit outfit, Detail detail) {
  LoftMesh mesh(detail);
  if (outfit == Outfit::Umpire) {
    AddSunHat(mesh);
  } else if (outfit == Outfit::Batsman) {
    AddCrown(mesh, 0.018f, 0.08f);
    AddPeak(mesh, 0.196f, 0.105f, 0.1f);
    // The grille alone is 20 wires, six for each bar and two uprights, so it is kept for the fine
    // mesh.
    if (mesh.fine()) AddGrille(mesh);
  } else {
    AddCrown(mesh, 0, 0.035f);
    AddPeak(mesh, 0.198f, 0.12f, 0.078f);
  }
  return mesh.Finish();
}

}  // namespace wickora::figure

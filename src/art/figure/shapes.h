#pragma once

#include "art/figure.h"
#include "art/figure/loft.h"
#include "art/figure/skeleton.h"

// A figure's four meshes, one for each texture or thing that can be taken off.
namespace wickora::figure {

// Where each piece lies in its texture.
namespace atlas {

constexpr Rect Cell(float left, float top, float right, float bottom) {
  constexpr float kMargin = 0.012f;
  return {{left + kMargin, top + kMargin}, {right - kMargin, bottom - kMargin}};
}

// The dress texture.
inline constexpr Rect kShirt = Cell(0, 0, 1, 0.5f);
inline constexpr Rect kSleeve = Cell(0, 0.5f, 0.3f, 1);
inline constexpr Rect kTrouserLeg = Cell(0.3f, 0.5f, 0.7f, 1);
inline constexpr Rect kShoe = Cell(0.7f, 0.5f, 1, 0.85f);
inline constexpr Rect kSeat = Cell(0.7f, 0.85f, 1, 1);

// The kit texture.
inline constexpr Rect kCrown = Cell(0, 0, 0.6f, 0.3f);
inline constexpr Rect kPeak = Cell(0, 0.3f, 0.3f, 0.5f);
inline constexpr Rect kPlain = Cell(0.4f, 0.35f, 0.5f, 0.45f);
inline constexpr Rect kPad = Cell(0.6f, 0, 1, 1);
inline constexpr Rect kGlove = Cell(0, 0.5f, 0.25f, 1);
inline constexpr Rect kBat = Cell(0.25f, 0.5f, 0.6f, 1);

// The skin texture.
inline constexpr Rect kFace{{0, 0}, {1, 0.88f}};
inline constexpr Rect kSkin{{0.45f, 0.96f}, {0.55f, 0.97f}};

}  // namespace atlas

// The head's loft, in metres above its joint.
constexpr float kHeadTop = 0.268f;
constexpr float kHeadBottom = 0.006f;
constexpr float kFaceCrowding = 0.09f;
// The head and all that is worn on it are drawn a little broad, to read well from afar.
inline constexpr Vec3 kHeadScale{1.12f, 1, 1.03f};

// The height above which hair grows, at an angle from the front.
float Hairline(float angle);

MeshData BodyMesh(Outfit outfit, Detail detail);
MeshData ClothesMesh(Outfit outfit, Detail detail);
MeshData GearMesh(Outfit outfit, Detail detail);
MeshData HeadgearMesh(Outfit outfit, Detail detail);

// A hand, or with more bulk a glove.
void AddHand(LoftMesh& mesh, Side side, Vec3 bulk, Rect uv);

constexpr int kLookCount = 10;
Image PaintSkin(int look);
Image PaintDress(const KitColours& colours);
Image PaintKit(const KitColours& colours);

}  // namespace wickora::figure

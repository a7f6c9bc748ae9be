/*
 * Gives the ball, coin, trophy and landing marker their meshes, colours and textures. The build
 * functions describe shapes to a MeshBuilder and the paint functions fill pictures, and the Add
 * functions join them to an object. Ball looks take one mesh and one material from BallArt, shared
 * through the engine, while the other looks make their own on each call.
 */
#include "art/props.h"

#include <array>

#include "art/scenery.h"
#include "art/shading.h"
#include "platform/render/painter.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

// However far away it is, the ball is this much of the view high.
constexpr float kLeastBallShare = 6.5f / 720;
constexpr Color kGold = Rgb(0xf5c132);

// Turning the builder before the sphere is added tilts the seam, which the texture draws round the
// middle.
struct BallArt {
  MaterialRef material = MakeMaterial({.texture = BallTexture(BallColor::White), .color = Shaded(kWhite, 1.15f)});
  MeshRef mesh = MakeMesh([] {
    return MeshBuilder().Place({}, FromEuler({0, 0, 75})).Sphere({}, ground::kBallRadius, 14).Finish();
  });
};

// Heads on the left and tails on the right.
Image PaintCoin() {
  // Two squares of 256 pixels, one for each face. BuildCoin's texture coordinates rely on this
  // split.
  Painter painter(512, 256, Shaded(kGold, 0.8f));
  for (const auto& [letter, centre] : {std::pair{"H", Vec2(128, 128)}, {"T", Vec2(384, 128)}}) {
    painter.Circle(centre, 126, Paint::Linear(centre - 90.0f, Rgb(0xffe98f), centre + 90.0f, Rgb(0xdc9f1c)));
    painter.Ring(centre, 106, 6, Shaded(kGold, 0.7f));
    // A pale copy 4 pixels down and to the right, under the dark letter, makes it look stamped.
    painter.Text(letter, centre + 4.0f, {.size = 160, .weight = FontWeight::Black}, Rgb(0xfff3b8));
    painter.Text(letter, centre, {.size = 160, .weight = FontWeight::Black}, Shaded(kGold, 0.6f));
  }
  return painter.Finish();
}

void BuildCoin(MeshBuilder& mesh) {
  constexpr int kSides = 32;
  constexpr float kHalfThickness = 0.04f;
  for (const float side : {0.0f, 1.0f}) {
    // The same disc serves twice, turned over by 180 degrees for the underside. `at.y` runs from
    // the rim at 0 to the centre at 1.
    mesh.Place({}, FromEuler({side * 180, 0, 0})).Sheet(kSides, 1, [&](Vec2 at) {
      const Vec3 point = AroundGround(at.x * 360, {0.5f * (1 - at.y), kHalfThickness});
      // Side 0 maps x from -0.5 to 0.5 onto u 0 to 0.5, the heads; side 1 gets 0.5 to 1, the
      // tails.
      return Vertex{point, kUp, {(side + 0.5f + point.x) / 2, 0.5f - point.z}};
    });
  }
  Sweep(mesh, {.pieces = kSides}, {.bottom = {0.5f, kHalfThickness}, .top = {0.5f, -kHalfThickness}, .uv = {}});
}

void BuildTrophy(MeshBuilder& mesh) {
  mesh.SetColor(Rgb(0x2a1c18)).Lathe({{0.24f, 0}, {0.22f, 0.16f}, {0.22f, 0.16f}, {0, 0.16f}}, 20);
  // Each point is a radius and a height. The outline climbs from the plinth's top at 0.16 to the
  // rim at 1, then drops to (0, 0.7) for the inside of the bowl.
  mesh.SetColor(kGold).Lathe({{0.17f, 0.16f},
                              {0.14f, 0.21f},
                              {0.05f, 0.26f},
                              {0.035f, 0.36f},
                              {0.07f, 0.40f},
                              {0.04f, 0.44f},
                              {0.14f, 0.51f},
                              {0.22f, 0.64f},
                              {0.25f, 0.82f},
                              {0.25f, 0.94f},
                              {0.29f, 1},
                              {0.29f, 1},
                              {0.23f, 0.96f},
                              {0, 0.7f}},
                             20);
  // Radius and height again. Both ends lie just within the cup's wall, so the handles join it
  // without a gap.
  constexpr std::array<Vec2, 6> kHandle{
      {{0.24f, 0.88f}, {0.35f, 0.93f}, {0.42f, 0.86f}, {0.40f, 0.73f}, {0.31f, 0.63f}, {0.18f, 0.58f}}};
  for (const float bearing : {-90.0f, 90.0f}) {
    for (std::size_t i = 1; i < kHandle.size(); ++i) {
      mesh.Rod(AroundGround(bearing, kHandle[i - 1]), AroundGround(bearing, kHandle[i]), 0.022f, 6);
    }
  }
}

void BuildMarker(MeshBuilder& mesh) {
  constexpr Color kBlue = Rgb(0x12a5ff);
  // Each band starts at the radius where the last one ends. They all lie at height 0, so an
  // overlap would blend twice or flicker.
  const std::array<SweptBand, 4> rings{{{{0, 0}, {0.1f, 0}, Shaded(kBlue, 0.7f)},
                                        {{0.1f, 0}, {0.33f, 0}, Faded(kBlue, 0.35f)},
                                        {{0.33f, 0}, {0.45f, 0}, kBlue},
                                        {{0.45f, 0}, {0.5f, 0}, Shaded(kBlue, 0.55f)}}};
  for (const SweptBand& ring : rings) Sweep(mesh, {.pieces = 32}, ring);
}

}  // namespace

TextureRef BallTexture(BallColor color) {
  return MakeTexture([white = color == BallColor::White] {
    Painter painter(128, 64, white ? Rgb(0xfdfdf8) : Rgb(0xc41e24));
    // Dashes of 2 pixels in every 4 give 32 stitches a row. The rows lie 3 pixels either side of
    // row 32, the middle.
    for (float x = 0; x < 128; x += 4) {
      for (const float y : {29.0f, 35.0f})
        painter.Line({x, y}, {x + 2, y}, 1.6f, white ? Rgb(0x3c7a52) : Rgb(0xf4e6cc));
    }
    return painter.Finish();
  });
}

MaterialRef BallMaterial(Engine& engine) { return engine.Shared<BallArt>().material; }

void AddBallLook(Object& ball) {
  const BallArt& art = ball.scene().engine().Shared<BallArt>();
  MeshRenderer& renderer = ball.Add<MeshRenderer>(art.mesh, art.material);
  renderer.casts_shadow = true;
  // In a view 1080 pixels high this is 9.75 pixels.
  renderer.least_screen_share = kLeastBallShare;
}

void AddMarkerLook(Object& marker) {
  // Blending is needed for the faded band, which has an opacity of 0.35.
  AddShape(marker, "Rings", BuildMarker, {.opacity = Opacity::Blended, .lit = false, .two_sided = true});
}

void AddTrophyLook(Object& trophy) { AddShape(trophy, "Cup", BuildTrophy).casts_shadow = true; }

void AddCoinLook(Object& coin) {
  AddShape(coin, "Faces", BuildCoin, {.texture = MakeTexture(PaintCoin)}).casts_shadow = true;
}

}  // namespace wickora

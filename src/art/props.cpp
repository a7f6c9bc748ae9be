#include "art/props.h"

#include <array>
#include <cmath>

#include "art/effects.h"
#include "art/scenery.h"
#include "art/shading.h"
#include "platform/render/painter.h"
#include "platform/scene/engine.h"
#include "presentation/small_effects.h"

namespace wickora {
namespace {

// However far away it is, the ball is this much of the view high.
constexpr float kLeastBallShare = 6.5f / 720;
constexpr Color kGold = Rgb(0xf5c132);

struct BallArt {
  MaterialRef material = MakeMaterial({.texture = BallTexture(BallColor::White), .color = Shaded(kWhite, 1.15f)});
  MeshRef mesh = MakeMesh([] {
    return MeshBuilder().Place({}, FromEuler({0, 0, 75})).Sphere({}, ground::kBallRadius, 14).Finish();
  });
};

// Swells past its size and settles.
class PopIn final : public Component {
 public:
  void OnStart() override { OnFrame(); }
  void OnFrame() override {
    age_ += frame_time();
    object().SetLocalScale(Vec3(1.001f - std::exp(-7 * age_) * std::cos(13 * age_)));
  }

 private:
  float age_ = 0;
};

struct DecisionSign {
  const char* name;
  const char* word;
  Color color;
};
constexpr std::array<DecisionSign, 4> kDecisionSigns{{{"SixSign", "SIX!", Rgb(0x8a35e0)},
                                                      {"FourSign", "FOUR!", Rgb(0x1673e6)},
                                                      {"OutSign", "OUT!", Rgb(0xe0262e)},
                                                      {"WideSign", "WIDE", Rgb(0xee8a12)}}};

Image PaintDecisionSign(const DecisionSign& sign) {
  Painter painter(640, 256);
  const auto slab = [](float left, float right, float top, float bottom) {
    const auto at = [](float x, float y) { return Vec2(x + (128 - y) * 0.2f, y); };
    return std::vector{at(left, top), at(right, top), at(right, bottom), at(left, bottom)};
  };
  painter.Polygon(slab(78, 580, 44, 240), Rgb(0x0a1430, 0.85f));
  painter.Polygon(slab(66, 570, 26, 222),
                  Paint::Linear({0, 26}, Shaded(sign.color, 1.25f), {0, 222}, Shaded(sign.color, 0.7f)));
  painter.Polygon(slab(30, 54, 26, 222), kGold);
  painter.Polygon(slab(590, 614, 26, 222), kGold);
  const TextStyle lettering{.size = 160, .weight = FontWeight::Black, .max_width = 450, .slant = 0.2f};
  painter.Text(sign.word, {322, 132}, lettering, Shaded(sign.color, 0.35f));
  painter.Text(sign.word, {318, 124}, lettering, kWhite);
  return painter.Finish();
}

void BuildRays(MeshBuilder& mesh) {
  for (float angle = 0; angle < 360; angle += 30) {
    mesh.Place({}, FromEuler({0, 0, angle})).Sheet(1, 1, [](Vec2 at) {
      return Vertex{.position = Vec3((at.x - 0.5f) * 0.5f, 1.9f, 0) * (1 - at.y), .color = Faded(Rgb(0xffe27a), at.y)};
    });
  }
}

// Turning rays behind a sign, and a burst around it.
void AddCelebration(Object& sign) {
  MeshRenderer& rays = AddShape(sign, "Rays", BuildRays, {.opacity = Opacity::Blended, .lit = false});
  rays.faces_camera = true;
  rays.object().Add<SpriteManager>(kForward, 0.5f);
  sign.parent()->Add<SpawnDifferentEffect>(BurstTemplates());
}

// Heads on the left and tails on the right.
Image PaintCoin() {
  Painter painter(512, 256, Shaded(kGold, 0.8f));
  for (const auto& [letter, centre] : {std::pair{"H", Vec2(128, 128)}, {"T", Vec2(384, 128)}}) {
    painter.Circle(centre, 126, Paint::Linear(centre - 90.0f, Rgb(0xffe98f), centre + 90.0f, Rgb(0xdc9f1c)));
    painter.Ring(centre, 106, 6, Shaded(kGold, 0.7f));
    painter.Text(letter, centre + 4.0f, {.size = 160, .weight = FontWeight::Black}, Rgb(0xfff3b8));
    painter.Text(letter, centre, {.size = 160, .weight = FontWeight::Black}, Shaded(kGold, 0.6f));
  }
  return painter.Finish();
}

void BuildCoin(MeshBuilder& mesh) {
  constexpr int kSides = 32;
  constexpr float kHalfThickness = 0.04f;
  for (const float side : {0.0f, 1.0f}) {
    mesh.Place({}, FromEuler({side * 180, 0, 0})).Sheet(kSides, 1, [&](Vec2 at) {
      const Vec3 point = AroundGround(at.x * 360, {0.5f * (1 - at.y), kHalfThickness});
      return Vertex{point, kUp, {(side + 0.5f + point.x) / 2, 0.5f - point.z}};
    });
  }
  Sweep(mesh, {.pieces = kSides}, {.bottom = {0.5f, kHalfThickness}, .top = {0.5f, -kHalfThickness}, .uv = {}});
}

void BuildTrophy(MeshBuilder& mesh) {
  mesh.SetColor(Rgb(0x2a1c18)).Lathe({{0.24f, 0}, {0.22f, 0.16f}, {0.22f, 0.16f}, {0, 0.16f}}, 20);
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
  const std::array<Band, 4> rings{{{{0, 0}, {0.1f, 0}, Shaded(kBlue, 0.7f)},
                                   {{0.1f, 0}, {0.33f, 0}, Faded(kBlue, 0.35f)},
                                   {{0.33f, 0}, {0.45f, 0}, kBlue},
                                   {{0.45f, 0}, {0.5f, 0}, Shaded(kBlue, 0.55f)}}};
  for (const Band& ring : rings) Sweep(mesh, {.pieces = 32}, ring);
}

}  // namespace

TextureRef BallTexture(BallColor color) {
  return MakeTexture([white = color == BallColor::White] {
    Painter painter(128, 64, white ? Rgb(0xfdfdf8) : Rgb(0xc41e24));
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
  renderer.least_screen_share = kLeastBallShare;
}

void AddMarkerLook(Object& marker) {
  AddShape(marker, "Rings", BuildMarker, {.opacity = Opacity::Blended, .lit = false, .two_sided = true});
}

Template DecisionPropTemplate(DecisionProp prop) {
  const DecisionSign& sign = kDecisionSigns[static_cast<std::size_t>(prop)];
  const Material material{
      .texture = MakeTexture([&sign] { return PaintDecisionSign(sign); }), .opacity = Opacity::Blended, .lit = false};
  const bool boundary = prop == DecisionProp::Six || prop == DecisionProp::Four;
  return {sign.name, [material, boundary](Object& object) {
            Object& popup = object.CreateChild("Popup");
            popup.Add<PopIn>();
            if (boundary) AddCelebration(popup);
            AddShape(
                popup, "Card",
                [](MeshBuilder& mesh) {
                  mesh.Card({}, {3, 1.2f});
                },
                material)
                .faces_camera = true;
          }};
}

void AddTrophyLook(Object& trophy) { AddShape(trophy, "Cup", BuildTrophy).casts_shadow = true; }

void AddCoinLook(Object& coin) {
  AddShape(coin, "Faces", BuildCoin, {.texture = MakeTexture(PaintCoin)}).casts_shadow = true;
}

}  // namespace wickora

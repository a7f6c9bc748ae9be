/*
 * Draws small scenes and interfaces off screen and compares single pixels with the expected
 * colours, then tests the smoothing governor, fonts, painter and mesh builder without a scene. The
 * render fixture holds one engine, one camera with a white background and one 100 by 100 target,
 * so a white pixel means that nothing was drawn there. Objects added to the scene stay for later
 * draws in the same test.
 */
#include <gtest/gtest.h>

#include "platform/desktop/smoothing_governor.h"
#include "platform/render/camera.h"
#include "platform/render/fonts.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen.h"
#include "platform/render/painter.h"
#include "platform/render/sunlight.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

testing::AssertionResult Shows(const Image& image, int x, int y, Color expected) {
  // Pixels lie row by row from the top, in bytes, so they are scaled to 0..1 first. The tolerance
  // is a distance over the four channels together, about 7 steps of 255.
  const Color found = Color(image.pixels[static_cast<std::size_t>(y * image.width + x)]) / 255.0f;
  if (glm::distance(found, expected) < 0.03f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("found ({}, {}, {}, {})", found.r, found.g, found.b, found.a);
}

// A camera at the origin with a view 100 pixels square, in which a unit at distance 5 is 10 pixels.
class RenderTest : public testing::Test {
 protected:
  RenderTest() { camera_.clear_color = kWhite; }

  MeshRenderer& AddRedCard(Vec3 position, Vec3 offset = Vec3(0)) {
    return scene_.Create("card", position)
        .Add<MeshRenderer>(MakeMesh([=] {
                             return MeshBuilder().Card(offset, {2, 2}).Finish();
                           }),
                           MakeMaterial({.color = kRed, .lit = false}));
  }
  Image Draw(const UiDrawList& interface = {}) { return offscreen_.Draw(scene_, interface); }

  Engine engine_;
  Scene& scene_ = engine_.scene();
  Camera& camera_ = scene_.Create("camera").Add<Camera>(90.0f);
  Offscreen offscreen_{100, 100};
};

TEST_F(RenderTest, SpaceIsLeftHandedAndAMirroredMeshStillFacesTheCamera) {
  Object& card = AddRedCard({0, 2, 5}, {3, 0, 0}).object();
  // The card's centre is at x = 3, y = 2 and distance 5, so it appears at 50 + 30 = 80 across and
  // 50 - 20 = 30 down.
  EXPECT_TRUE(Shows(Draw(), 80, 30, kRed));
  // Mirroring reverses the winding of the triangles; unless the renderer allows for that, the card
  // would be culled as a back face.
  card.SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(Shows(Draw(), 20, 30, kRed));
  // The half turn also brings the card to pixel 20, so white there means a culled back and not a
  // card that is somewhere else.
  card.SetLocalScale({1, 1, 1}).SetEuler({0, 180, 0});
  EXPECT_TRUE(Shows(Draw(), 20, 30, kWhite)) << "its back is not drawn";
}

TEST_F(RenderTest, BonesCarryAMeshAndItsShadow) {
  // Looking straight down from height 6, the camera sees the tile at distance 5, where a unit is
  // again 10 pixels. The bone's shift of -2 moves it from 50 to 30.
  camera_.object().SetPose({{0, 6, 0}, FromEuler({90, 0, 0})});
  const std::array bones{glm::translate(Mat4(1), {-2, 0, 0})};
  auto& tile = scene_.Create("tile", {0, 1, 0})
                   .Add<MeshRenderer>(MakeMesh([] {
                                        return MeshBuilder().Tile({}, {2, 2}).Tile({}, {2, 2}).Finish();
                                      }),
                                      MakeMaterial({.color = kRed, .lit = false}));
  // The span refers to the local array, which has to live until the last draw.
  tile.skin = [&] { return std::span<const Mat4>(bones); };
  tile.casts_shadow = true;
  scene_.Create("sun").Add<Sunlight>(Lighting{.to_sun = {-4, 1, 0}, .shadow = {0, 0, 0, 0.5f}});
  const Image picture = Draw();
  EXPECT_TRUE(Shows(picture, 30, 50, kRed));
  EXPECT_TRUE(Shows(picture, 50, 50, kWhite));
  // Sunlight from (-4, 1, 0) throws the shadow of a tile at height 1 four units to the right, from
  // x = -2 to 2. At height 0 the distance is 6, so it falls at 50 + 2 * 50 / 6, about 67. Blending
  // the shadow once over white gives 0.5; blending it for both tiles would give 0.25.
  EXPECT_TRUE(Shows(picture, 67, 50, {0.5f, 0.5f, 0.5f, 1})) << "two layers cast one shadow";
}

TEST_F(RenderTest, AnInsetIsDrawnOverTheMainViewAndSeesOnlyItsLayers) {
  // At distance 0.5 the view is 1 unit wide, so the card of 2 fills it, and would fill the inset
  // too if its layer were not left out.
  AddRedCard({0, 0, 0.5f}).object().layer = 3;
  Camera& inset = scene_.Create("map").Add<Camera>();
  inset.viewport = {{0.5f, 0}, {1, 0.25f}};
  inset.clear_color = kBlue;
  inset.layers = 1;
  const Image picture = Draw();
  EXPECT_TRUE(Shows(picture, 75, 12, kBlue));
  // The same column near the bottom: the inset's viewport is measured from the top of the picture.
  EXPECT_TRUE(Shows(picture, 75, 88, kRed));
}

TEST_F(RenderTest, AWideRingShowsWhicheverWayTheCameraTurns) {
  const auto ring = [] {
    // Walks once around the camera at radius 80, from height 20 down to -20.
    const auto wall = [](Vec2 at) { return Vertex{FromYaw(at.x * 360) * Vec3(0, 20 - 40 * at.y, 80)}; };
    return MeshBuilder().Sheet(1000, 1, wall).Finish();
  };
  scene_.Create("ring").Add<MeshRenderer>(MakeMesh(ring), MakeMaterial({.color = kRed, .lit = false}));
  for (float yaw = 0; yaw < 360; yaw += 50) {
    camera_.object().SetEuler({0, yaw, 0});
    const Image picture = Draw();
    for (const int x : {0, 50, 99}) EXPECT_TRUE(Shows(picture, x, 50, kRed)) << yaw;
    // The sheet's 1000 cells make 2000 triangles, so a count below 1000 shows that the parts out
    // of view are skipped.
    EXPECT_LT(offscreen_.renderer().counts().triangles, 1000);
  }
}

TEST_F(RenderTest, ALargeTextureIsPaintedOnceUntilItHasMadeWayForAnother) {
  int paintings = 0;
  const auto poster = [&](Color color) {
    // The colour is captured by copy because painting happens at the first draw, after the poster
    // function has returned. The counter is captured by reference so that each painting shows up
    // in the test.
    const auto paint = [&, color] { return ++paintings, Painter(512, 512, color).Finish(); };
    return UiDrawList{{UiBox{.rect = {{0, 0}, {100, 100}}, .texture = MakeTexture(paint)}}};
  };
  const UiDrawList red = poster(kRed), blue = poster(kBlue);
  // The empty list in between checks that a frame without the texture doesn't discard it.
  for (const UiDrawList& shown : {red, UiDrawList(), red}) Draw(shown);
  EXPECT_EQ(paintings, 1);
  EXPECT_TRUE(Shows(Draw(blue), 50, 50, kBlue));
  EXPECT_TRUE(Shows(Draw(red), 50, 50, kRed));
  // One painting for red, one for blue, which displaces red, and one more when red returns.
  EXPECT_EQ(paintings, 3);
}

TEST_F(RenderTest, BoxesAreRoundedBorderedAndClipped) {
  const UiBox box{
      .rect = {{10, 10}, {90, 60}}, .color = kRed, .corner_radius = 20, .border_width = 4, .border_color = kBlue};
  // The clip ends at x = 70 and y = 40, inside the box, whose right and lower parts are therefore
  // cut off.
  const Image picture = Draw({{box, Rect{{0, 0}, {70, 40}}}});
  EXPECT_TRUE(Shows(picture, 50, 9, kWhite));
  EXPECT_TRUE(Shows(picture, 50, 10, kBlue));
  EXPECT_TRUE(Shows(picture, 50, 14, kRed));
  // Inside the rectangle but outside the rounding: the corner's centre is (30, 30), and this pixel
  // is about 25 away from it, more than the radius of 20.
  EXPECT_TRUE(Shows(picture, 12, 12, kWhite));
  EXPECT_TRUE(Shows(picture, 75, 30, kWhite));
  EXPECT_TRUE(Shows(picture, 50, 45, kWhite));
}

TEST_F(RenderTest, AShrunkenTextureIsAveragedAndItsClearPixelsLendNoColour) {
  const TextureRef stripes = MakeTexture([] {
    // The clear pixels are green so that a leak shows. Averaging colour and alpha separately would
    // give (0.75, 0.75, 0.5) over white in place of (1, 0.5, 0.5).
    Painter painter(160, 90, {0, 1, 0, 0});
    for (float x = 0; x < 160; x += 2) painter.Box({{x, 0}, {x + 1, 90}}, kRed);
    return painter.Finish();
  });
  EXPECT_TRUE(Shows(Draw({{UiBox{.rect = {{0, 0}, {21, 12}}, .texture = stripes}}}), 9, 6, {1, 0.5f, 0.5f, 1}));
}

TEST(SmoothingGovernorTest, BearsAHitchGivesUpWhenSlowAndTriesAgainEverMoreRarely) {
  SmoothingGovernor governor(0.02f);
  // Feeds pictures of one length until the answer changes and returns the simulated time. A result
  // of 1000 or more means that it did not change. The governor keeps its state between calls, so
  // their order matters.
  const auto seconds_until = [&](bool smoothing, float picture_seconds) {
    float seconds = 0;
    while (seconds < 1000 && governor.AllowsSmoothing(picture_seconds) != smoothing) seconds += picture_seconds;
    return seconds;
  };
  EXPECT_TRUE(governor.AllowsSmoothing(2));
  EXPECT_GE(seconds_until(false, 0.016f), 1000);
  EXPECT_LT(seconds_until(false, 0.03f), 2);
  const float first_wait = seconds_until(true, 0.01f);
  // Makes it give up a second time, so that the next wait can be compared with the first.
  seconds_until(false, 0.03f);
  EXPECT_GE(seconds_until(true, 0.03f), 1000) << "not while it is slow even without";
  EXPECT_GT(seconds_until(true, 0.01f), 2 * first_wait);
}

TEST(FontsTest, TextWrapsAndShrinksUntilItFits) {
  Fonts fonts;
  for (const bool wraps : {false, true}) {
    const UiText text{
        .rect = {{0, 0}, {200, 70}}, .text = "Caught behind off a thick outside edge", .size = 40, .wraps = wraps};
    const Fonts::Layout layout = fonts.Fit(text);
    EXPECT_EQ(layout.lines.size() > 1, wraps);
    EXPECT_GT(layout.size, wraps ? 16 : 8);
    // One pixel over the width of 200 is allowed for rounding.
    for (const std::string& line : layout.lines) EXPECT_LE(fonts.Width(line, layout.size, text.weight), 201);
  }
}

TEST(FontsTest, AnEndlessTextIsCutBeforeItIsMeasured) {
  Fonts fonts;
  // Unbroken letters would make one huge line, line breaks a huge number of lines; the sum below
  // limits both.
  for (const char letter : {'W', '\n'}) {
    const Fonts::Layout layout = fonts.Fit({.rect = {{0, 0}, {300, 34}}, .text = std::string(60'000, letter)});
    EXPECT_LT(layout.lines.size() + layout.lines.at(0).size(), 1000u);
  }
}

TEST(PainterTest, EdgesArePartlyCoveredAndKeepTheirColour) {
  Painter painter(10, 10);
  painter.Polygon({{2.5f, -5}, {8, -5}, {8, 15}, {2.5f, 15}}, kRed);
  EXPECT_TRUE(Shows(painter.image(), 1, 5, Color(0)));
  // The edge at 2.5 covers half of pixel 2. That goes into alpha alone, while red stays at 1 and
  // isn't darkened towards the empty background.
  EXPECT_TRUE(Shows(painter.image(), 2, 5, {1, 0, 0, 0.5f}));
  EXPECT_TRUE(Shows(painter.image(), 7, 5, kRed));
}

TEST(MeshBuilderTest, SolidsFaceOutward) {
  const MeshData mesh = MeshBuilder()
                            .Box({}, {1, 2, 3})
                            .Sphere({}, 1)
                            .Rod({-1, -1, 0}, {1, 1, 0}, 0.2f)
                            .Lathe({{0, -1}, {1, 0}, {0, 1}})
                            .Finish();
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
    const Vec3 facing = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    // Works because these solids surround the origin and are convex, so an outward face points
    // away from it. A triangle without area, such as one collapsed at a pole, gives 0 and fails
    // too.
    ASSERT_GT(glm::dot(facing, corner(0).position), 0) << i;
    ASSERT_GT(glm::dot(facing, corner(0).normal), 0) << i;
  }
}

}  // namespace
}  // namespace wickora

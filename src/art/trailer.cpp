/*
 * Paints a short film frame by frame: three shots of 48 frames each, then a still poster for 48
 * more. Each picture follows from the frame number alone, so frames carry nothing over to each
 * other. PaintFrame turns the number into a shot and its progress, from which BallAt places the
 * ball and its trail and sets when the stumps lean.
 */
#include "art/trailer.h"

#include <array>
#include <cmath>

#include "art/adverts.h"
#include "art/shading.h"
#include "platform/render/painter.h"

namespace wickora {
namespace {

constexpr Vec2 kFrame{480, 270};
constexpr int kFramesInShot = 48;
constexpr float kGrassLine = 226;
constexpr float kStumpsX = 340;

// The ball's way across the picture, in hops of a given height.
struct Shot {
  const char* caption;
  Color sky;
  float hops;
  float height;
  bool hits_stumps;
};
constexpr std::array<Shot, 3> kShots{{{"FIND THE GAP", Rgb(0x1760c8), 3, 26, false},
                                      {"CLEAR THE ROPE", Rgb(0x6a2cb8), 0.8f, 125, false},
                                      {"HIT THE STUMPS", Rgb(0xc22a36), 1.6f, 70, true}}};

// Progress 0 to 1 carries x from -20 to 604, so the ball enters and leaves outside the 480-wide
// frame. The absolute sine makes each half wave a hop.
Vec2 BallAt(const Shot& shot, float progress) {
  return {progress * 1.3f * kFrame.x - 20,
          kGrassLine - 9 - shot.height * std::abs(std::sin(progress * 1.3f * shot.hops * glm::pi<float>()))};
}

void PaintStumps(Painter& painter, float knocked) {
  for (const float place : {-1.0f, 0.0f, 1.0f}) {
    const float lean = knocked * (0.8f + 0.5f * place);
    const Vec2 foot(kStumpsX + place * 13, kGrassLine + 4);
    painter.Line(foot, foot + Vec2(std::sin(lean), -std::cos(lean)) * 82.0f, 7, Rgb(0xfff4d6));
  }
}

Image PaintFrame(int frame) {
  const auto index = static_cast<std::size_t>(frame / kFramesInShot);
  // Frames 144 to 191 give index 3, one past the last shot, so this must come before kShots is
  // indexed.
  if (index == kShots.size()) return PaintPoster(0, kFrame.x);
  const Shot& shot = kShots[index];
  const float progress = static_cast<float>(frame % kFramesInShot) / kFramesInShot;

  Painter painter(kFrame.x, kFrame.y, shot.sky);
  painter.Box({{0, kGrassLine}, kFrame}, Rgb(0x4c9c3c));
  // The stumps begin to lean with the ball at x 320 and are fully knocked at 390; at 355 the value
  // is 0.5.
  if (shot.hits_stumps) PaintStumps(painter, Clamp01((BallAt(shot, progress).x - kStumpsX + 20) / 70));
  // The oldest ghost is painted first, so the solid ball lies on top.
  for (float behind = 10; behind >= 0; --behind) {
    painter.Circle(BallAt(shot, progress - behind * 0.008f), 10 - behind * 0.6f, Faded(kWhite, behind > 0 ? 0.18f : 1));
  }
  const float arrived = glm::smoothstep(0.0f, 0.2f, progress);
  painter.Text(shot.caption, {kFrame.x / 2 + 60 * (1 - arrived), 48},
               {.size = 44, .weight = FontWeight::Black, .slant = 0.2f}, Faded(kWhite, arrived));
  return painter.Finish();
}

}  // namespace

Video TrailerVideo() { return {.frame_count = kFramesInShot * (kShots.size() + 1), .paint_frame = PaintFrame}; }

}  // namespace wickora

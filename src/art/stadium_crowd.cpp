/*
 * Paints the crowd as flat pictures and hands them out as textures, either one pose alone or all
 * poses stacked in one sheet. PaintCrowd draws the aisles, then the rows from back to front, and
 * PaintRow makes up a person for each taken seat and paints them at once. One random sequence,
 * seeded by the block, runs through all of this. The pose must therefore not affect how many
 * numbers are drawn, or people would change from pose to pose.
 */
#include "art/stadium_crowd.h"

#include <algorithm>

#include "art/noise.h"
#include "art/shading.h"
#include "platform/parallel.h"
#include "platform/random.h"
#include "platform/render/painter.h"

namespace wickora {
namespace {

constexpr glm::ivec2 kPictureSize{1024, 256};
constexpr int kRows = 11;
constexpr int kSeatsInBay = 26;
constexpr float kBayWidth = kPictureSize.x / 2.0f;
constexpr float kAisleWidth = 22;
// The 8 pixels left over lie above the back row; the front row's floor, 8 + 11 * 22.5, falls on
// the lower edge at 256.
constexpr float kRowHeight = (kPictureSize.y - 8.0f) / kRows;
constexpr float kSeatWidth = (kBayWidth - kAisleWidth) / kSeatsInBay;

constexpr std::array kSkins{Rgb(0xe9b894), Rgb(0xd39c70), Rgb(0xb27a4e), Rgb(0x8c5a36), Rgb(0x66402a)};
// An entry listed twice is twice as likely under an even pick.
constexpr std::array kHair{Rgb(0x1d1714), Rgb(0x1d1714), Rgb(0x3b2a1d), Rgb(0x6b4a2a), Rgb(0xb8b2a8)};
constexpr std::array kClothes{Rgb(0xeeeeea), Rgb(0xeeeeea), Rgb(0xd7dde4), Rgb(0x2c3550), Rgb(0x59626e), Rgb(0x8fb8dd),
                              Rgb(0xd9534a), Rgb(0xe8c04a), Rgb(0x3f9a62), Rgb(0xe58aa6), Rgb(0xe98b3c), Rgb(0x3a6fc4)};
// Supporters sit together in their side's colour.
constexpr std::array kSupporters{Rgb(0x2f7be0), Rgb(0xf4c531), Rgb(0xdd4038), Rgb(0x27a35c), Rgb(0xf28a2a)};

enum class Mood { Still, Clapping, Cheering, WavingFlag };

struct Spectator {
  Vec2 seat;  // The middle of its front edge.
  Color shirt, skin, hair;
  Mood mood;
  int beat;  // Keeps neighbours out of step.
};

Spectator SomeSpectator(Vec2 seat, int block, Random& random) {
  const float loyalty = Mottle(seat / Vec2(110, 80) + static_cast<float>(block) * 7);
  // With loyalty 0 in block 0, a seat at x 300 gives 1.46 + 1, cut to side 2, the third colour.
  // The mottling bends the borders between sides, and the added 1 keeps the sum from falling below
  // zero while loyalty is at least -1.
  const int side = static_cast<int>(seat.x / 205 + loyalty + 1) + block * 2;
  const Color& colours = kSupporters[static_cast<std::size_t>(side) % kSupporters.size()];
  const Color shirt = random.Chance(0.35f + loyalty * 0.6f) ? colours : random.Pick(kClothes);
  const float spirit = random.Float(0, 1);
  return {.seat = seat + Vec2(random.Float(-2, 2), random.Float(-1, 2.5f)),
          .shirt = Shaded(shirt, random.Float(0.8f, 1)),
          .skin = random.Pick(kSkins),
          .hair = random.Chance(0.22f) ? random.Pick(kClothes) : random.Pick(kHair),
          .mood = spirit > 0.975f  ? Mood::WavingFlag
                  : spirit > 0.86f ? Mood::Cheering
                  : spirit > 0.68f ? Mood::Clapping
                                   : Mood::Still,
          .beat = random.Int(0, kCrowdPoses)};
}

void PaintArms(Painter& painter, const Spectator& who, Vec2 neck, float swing) {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 shoulder = neck + Vec2(side * 6, 3);
    if (who.mood == Mood::Cheering || (who.mood == Mood::WavingFlag && side > 0)) {
      painter.Line(shoulder, shoulder + Vec2(side * 2 + swing * 2.5f, -12), 2.8f, who.skin);
    } else {
      const Vec2 hand = who.mood == Mood::Clapping ? Vec2(side * (2.5f + swing * 1.5f), 6) : Vec2(side * 4, 14);
      painter.Line(shoulder + Vec2(side, 6), neck + hand, 2.6f, Shaded(who.skin, 0.9f));
    }
  }
  if (who.mood != Mood::WavingFlag) return;
  // The tip of the arm raised in the loop above: shoulder (6, 3) plus (2 + swing * 2.5, -12).
  // Change one without the other and the flag leaves the hand.
  const Vec2 hand = neck + Vec2(8 + swing * 2.5f, -9), top = hand + Vec2(swing * 2, -14), fly(19, swing * 3);
  painter.Polygon({top, top + fly, top + fly + Vec2(0, 12), top + Vec2(0, 12)}, Shaded(who.shirt, 1.15f));
  painter.Line(top + Vec2(1, 6), top + fly + Vec2(-1, 6), 3, kWhite);
}

void PaintSpectator(Painter& painter, const Spectator& who, int pose) {
  // The swing goes middle, right, middle, left, so the last pose leads back to the first. Pose 3
  // with beat 2 gives 5 % 4 = 1, a swing of 1.
  const float swing = std::array{0.0f, 1.0f, 0.0f, -1.0f}[static_cast<std::size_t>((pose + who.beat) % kCrowdPoses)];
  const float risen = who.mood == Mood::Cheering ? 3 + swing * 1.5f : 0;
  const Vec2 neck = who.seat - Vec2(0, 16 + risen);
  painter.Box({neck - Vec2(7.2f, 0), who.seat + Vec2(7.2f, 6)},
              Paint::Linear(neck + Vec2(0, 4), who.shirt, who.seat + Vec2(0, 6), Shaded(who.shirt, 0.5f)), 4.5f);
  painter.Circle(neck - Vec2(0, 4.9f), 4.3f, who.hair);
  painter.Ellipse(neck - Vec2(0, 2.9f), {3.4f, 3.6f}, who.skin);
  PaintArms(painter, who, neck, swing);
}

void PaintRow(Painter& painter, const StadiumStyle& style, float floor, int block, int pose, Random& random) {
  for (const float bay : {0.0f, kBayWidth}) {
    for (int place = 0; place < kSeatsInBay; ++place) {
      const Vec2 seat(bay + kAisleWidth / 2 + kSeatWidth * (static_cast<float>(place) + 0.5f), floor);
      painter.Box({seat - Vec2(8, 12), seat + Vec2(8, 0)}, Shaded(style.accent, 0.85f), 3);
      // About 6 seats in 100 stay empty, and draw no further numbers.
      if (random.Chance(0.94f)) PaintSpectator(painter, SomeSpectator(seat, block, random), pose);
    }
  }
}

Image PaintCrowd(const StadiumStyle& style, int block, int pose) {
  Painter painter(kPictureSize.x, kPictureSize.y, Lerp(Rgb(0x2b303b), style.accent, 0.2f));
  // The picture's edges cut the outer aisles in half; they become whole where two pictures meet.
  for (const float aisle : {0.0f, kBayWidth, 2 * kBayWidth}) {
    painter.Box({{aisle - kAisleWidth / 2, 0}, {aisle + kAisleWidth / 2, kPictureSize.y}},
                Paint([](Vec2 at) { return Shaded(Rgb(0xaeb2b8), std::fmod(at.y, kRowHeight / 2) < 4 ? 1 : 0.8f); }));
  }
  // The same seed seats the same people in every pose.
  Random random(static_cast<std::uint64_t>(block));
  // Back to front, so that each row's heads cover the laps of the row behind.
  for (int row = 1; row <= kRows; ++row) {
    PaintRow(painter, style, 8 + kRowHeight * static_cast<float>(row), block, pose, random);
  }
  // A little haze sets the stands behind the play.
  Image image = painter.Finish();
  const glm::ivec4 haze(Lerp(style.sky, Rgb(0x8a8f9c), 0.7f) * 255.0f);
  // Thirteen parts picture to three of haze, summed as ints because 255 * 16 does not fit in a
  // byte.
  for (glm::u8vec4& pixel : image.pixels) pixel = (glm::ivec4(pixel) * 13 + haze * 3) / 16;
  return image;
}

}  // namespace

TextureRef CrowdPicture(const StadiumStyle& style, int block, int pose) {
  return MakeTexture([=] { return PaintCrowd(style, block, pose); }, true);
}

TextureRef CrowdSheet(const StadiumStyle& style, int block) {
  const auto paint = [=] {
    Image sheet{kPictureSize.x, kPictureSize.y * kCrowdPoses};
    sheet.pixels.resize(sheet.area());
    // Each job writes only its own slice of a sheet already at full size, and PaintCrowd seeds a
    // Random of its own, so the jobs need no lock. Pose 2 starts at pixel 2 * 1024 * 256.
    InParallel(kCrowdPoses, [&](std::size_t pose) {
      const Image cell = PaintCrowd(style, block, static_cast<int>(pose));
      std::ranges::copy(cell.pixels, sheet.pixels.data() + pose * cell.pixels.size());
    });
    return sheet;
  };
  return MakeTexture(paint, true);
}

}  // namespace wickora

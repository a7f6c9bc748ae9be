/*
 * Chooses the computer batsman's stroke from where the ball pitches, its swing and its height, and
 * sets how far off the ball is when he starts it. Both functions read the same length bands.
 * OlderStroke first settles the balls that are too high to play, then walks the table from the
 * top, so within a length the narrow rows must stand above the wide ones.
 */
#include "older_vr/older_strokes.h"

#include "batting/band.h"
#include "platform/random.h"

namespace wickora {
namespace {

using enum ShotName;

constexpr PacedStroke Quick(ShotName stroke) { return {stroke, 2}; }

// The first row that fits decides. `other` is played instead once in so many balls.
struct OlderRow {
  Band length;
  Band line;
  Band swing;
  PacedStroke usual;
  PacedStroke other = {};
  int one_in = 0;
};

constexpr Band kAtHisFeet = Above(6).To(6.6f);
constexpr Band kPitchedUp = Above(4).To(6);
constexpr Band kOnALength = Above(2).To(4);
constexpr Band kBackOfALength = Above(0).To(2);
constexpr Band kDugIn = Above(-1.3f).To(0);
constexpr Band kHalfWayDown = From(-3.5f).To(-1.3f);

constexpr Band kSwingingAway = UpTo(0.25f);
constexpr Band kSwingingIn = From(0.75f);
constexpr float kOverHisHead = 1.7f;  // Above the bat.

// On a length at line -0.9 with swing 0.5, the first two rows fail on swing and the third gives a
// quick LateCut or OffDriveCover; at line -0.7 the third fails too and the fourth gives
// OffDriveCover.
constexpr OlderRow kOlderStrokes[] = {
    {kAtHisFeet, Below(-0.85f), kAnyValue, ReverseSweep},
    {kAtHisFeet, Below(-0.7f), kAnyValue, Quick(SlipShot)},
    {kAtHisFeet, Below(-0.2f), kAnyValue, HelicoptorShot},
    {kAtHisFeet, UpTo(0.2f), kAnyValue, LegSweep},
    {kAtHisFeet, kAnyValue, kAnyValue, Leave},

    {kPitchedUp, Below(-0.7f), kAnyValue, ExtraCover, Quick(OnCoverDefence), 3},
    {kPitchedUp, Below(-0.4f), kSwingingAway, ExtraCover, Quick(OnCoverDefence), 3},
    {kPitchedUp, Below(-0.4f), kSwingingIn, FlickRolling},
    {kPitchedUp, Below(-0.4f), kAnyValue, StraightDrive},
    {kPitchedUp, Below(-0.2f), kSwingingAway, ExtraCover},
    {kPitchedUp, Below(-0.2f), Below(0.75f), FlickRolling, StraightDrive, 2},
    {kPitchedUp, UpTo(0), kAnyValue, LegGlance},
    {kPitchedUp, kAnyValue, kAnyValue, Leave},

    {kOnALength, Below(-0.6f), kSwingingAway, Quick(LateCut)},
    {kOnALength, Below(-0.6f), kSwingingIn, Quick(Pul)},
    {kOnALength, Below(-0.85f), kAnyValue, Quick(LateCut), OffDriveCover, 2},
    {kOnALength, Below(-0.6f), kAnyValue, OffDriveCover},
    {kOnALength, UpTo(-0.1f), UpTo(0.65f), Quick(Pul)},
    {kOnALength, kAnyValue, kAnyValue, Leave},

    {kBackOfALength, Below(-0.85f), UpTo(0.75f), Quick(SquareCut)},
    {kBackOfALength, Below(-0.4f), kSwingingAway, Quick(SquareCut)},
    {kBackOfALength, Below(-0.4f), kAnyValue, Quick(Pul)},
    {kBackOfALength, UpTo(-0.15f), kSwingingAway, Quick(Pul)},
    {kBackOfALength, UpTo(-0.15f), Below(0.6f), Quick(HookShot)},
    {kBackOfALength, kAnyValue, kAnyValue, Leave},

    {kDugIn, Below(-0.9f), Below(0.15f), Duck},
    {kDugIn, Below(-0.7f), kAnyValue, Quick(Pul), Quick(HookShot), 2},
    {kDugIn, From(-0.6f).To(-0.2f), UpTo(0.6f), Quick(HookShot), Quick(Pul), 2},
    {kDugIn, kAnyValue, kAnyValue, Duck},

    {kHalfWayDown, Below(-0.8f), Above(0.45f).Below(0.55f), Quick(HookShot)},
    {kHalfWayDown, From(-0.8f).To(-0.25f), Above(0.35f).To(0.5f), Quick(HookShot)},
    {kHalfWayDown, From(-0.8f).To(-0.25f), Above(0.5f).Below(0.55f), UpperCut},
    {kHalfWayDown, UpTo(-0.25f), kAnyValue, Duck},
};

}  // namespace

float OlderStrokeDistance(float length) { return kDugIn.Holds(length) ? 7 : kHalfWayDown.Holds(length) ? 5 : 4; }

PacedStroke OlderStroke(PitchingSpot spot, float swing, float height_above_bat, Random& random) {
  // The table takes no account of height, so this must come first: at length -2, line -0.5 and
  // swing 0.4, a ball 1.8 above the bat is ducked, while one at 1.6 gets the quick HookShot.
  if (kHalfWayDown.Holds(spot.length) && height_above_bat > kOverHisHead) return Duck;
  for (const OlderRow& row : kOlderStrokes) {
    if (!row.length.Holds(spot.length) || !row.line.Holds(spot.line) || !row.swing.Holds(swing)) continue;
    return row.one_in > 0 && random.Int(0, row.one_in) == 0 ? row.other : row.usual;
  }
  // Reached when the length lies outside all the bands, such as 7, or when a ball half way down
  // has a line beyond -0.25, since that length has no closing row for the rest.
  return None;
}

}  // namespace wickora

/*
 * Turns a pitching spot and a direction into a stroke, and a stroke's direction index into a
 * launch, by looking up fixed tables. PlayerStroke takes the first row that fits hands, length and
 * line; DrawLaunch picks a row by index and draws its angles. Nothing is kept between calls except
 * the state of the caller's Random.
 */
#include "batting/stroke_tables.h"

#include <span>

#include "batting/band.h"
#include "platform/random.h"

namespace wickora {
namespace {

using enum ShotName;

// Whether batsman and bowler use the same hand. Either fits both cases.
enum class Hands { Either, Same, Different };
using enum Hands;

// The first row that fits decides, so a row for any line ends its group.
struct StrokeRow {
  Band length;
  Hands hands;
  Band line;
  ShotName stroke;
  // Played instead half of the time.
  ShotName or_else = None;
};

// The six length bands meet at their limits, so a length fits one at most. A ball pitching below 0
// fits none and gets no stroke.
constexpr Band kYorker = From(6);
constexpr Band kFull = From(4).Below(6);
constexpr Band kGoodLength = From(3).Below(4);
constexpr Band kBackOfALength = From(2).Below(3);
constexpr Band kShort = From(1).Below(2);
constexpr Band kBouncer = From(0).Below(1);

constexpr StrokeRow kOffSideStrokes[] = {
    {kYorker, Either, Above(-0.45f).To(0.85f), OnCoverDefence},
    {kYorker, Either, kAnyValue, ReverseSweep},

    {kFull, Either, Above(-0.45f).To(0.5f), StraightDrive},
    {kFull, Either, kAnyValue, ExtraCover},

    {kGoodLength, Same, Above(-1.1f).To(-0.6f), ExtraCover},
    {kGoodLength, Same, Above(-0.6f).To(0.2f), StraightDrive},
    {kGoodLength, Same, kAnyValue, SquareCut},
    {kGoodLength, Different, From(-0.5f).To(-0.1f), SquareCut},
    {kGoodLength, Different, Above(0.4f).To(1), StraightDrive},
    {kGoodLength, Different, kAnyValue, ExtraCover},

    {kBackOfALength, Same, From(-1.5f).To(-1.1f), LateCut, SquareCut},
    {kBackOfALength, Same, Above(-1.1f).To(-0.5f), OffDriveCover},
    {kBackOfALength, Different, Above(0.3f).To(0.7f), OffDriveCover},
    {kBackOfALength, Either, kAnyValue, SquareCut},

    {kShort, Either, kAnyValue, SquareCut},

    {kBouncer, Different, Above(0.6f).To(1.2f), UpperCut},
    {kBouncer, Either, kAnyValue, SquareCut},
};

constexpr StrokeRow kLegSideStrokes[] = {
    {kYorker, Either, Above(-0.3f).To(0.6f), HelicoptorShot},
    {kYorker, Either, kAnyValue, LegSweep},

    {kFull, Either, From(-1).To(-0.3f), StraightLegDrive},
    {kFull, Either, Above(-0.3f).To(0.2f), FlickRolling},
    {kFull, Either, kAnyValue, LegGlance},

    {kGoodLength, Same, From(-0.1f).To(0.3f), OnDriveCover},
    {kGoodLength, Same, kAnyValue, LongOn},
    {kGoodLength, Different, From(-0.9f).Below(-0.1f), StraightLegDrive},
    {kGoodLength, Different, From(-0.1f).To(0.5f), StraightDrive},
    {kGoodLength, Different, kAnyValue, OnDriveCover},

    {kBackOfALength, Same, From(-0.1f).To(0.5f), OnDriveCover},
    {kBackOfALength, Different, From(0.65f).To(1.3f), OnDriveCover},
    {kBackOfALength, Either, kAnyValue, Pul},

    {kShort, Same, From(-0.1f).To(0.8f), HookShot},
    {kShort, Same, kAnyValue, Pul},
    {kShort, Different, From(0).Below(0.6f), Pul},
    {kShort, Different, kAnyValue, HookShot},

    {kBouncer, Either, kAnyValue, HookShot},
};

// Degrees: one value, or a range to draw from.
struct Angle {
  // Left implicit so that a table entry can be a bare number, such as the -10 in the lofted half
  // of row 10.
  constexpr Angle(float exact) : from(exact), to(exact) {}
  constexpr Angle(float from, float to) : from(from), to(to) {}
  // A fixed angle uses up no random number.
  float Draw(Random& random) const { return from == to ? from : random.Float(from, to); }

  float from, to;
};

struct Angles {
  Angle x, y, z;
};

// The point is an index into the six launch points of the shot model, so it must stay within 0 to
// 5.
struct LaunchRow {
  int point;
  Angles lofted;
  Angles along_the_ground;
};

// By direction index. The first row serves every index that has none of its own.
constexpr LaunchRow kLaunchTable[] = {
    {0, {0, {-40, -20}, {-5, 5}}, {0, {-10, 0}, {-5, 5}}},
    {0, {0, {-15, -10}, {-5, 5}}, {0, {-10, 0}, {-5, 5}}},
    {0, {0, {-50, -30}, {-5, 5}}, {0, {-10, 0}, {-5, 5}}},
    {3, {0, {-150, -130}, {-30, -20}}, {0, {-150, -130}, {-5, 0}}},
    {4, {20, {0, 30}, {-100, -90}}, {20, {-50, -30}, {-100, -90}}},
    {4, {{15, 30}, {-70, -50}, {-110, -90}}, {{40, 50}, {-70, -50}, {-110, -90}}},
    {0, {0, {-40, -20}, {10, 20}}, {0, {-10, 0}, {10, 20}}},
    {1, {0, {-50, -20}, {-30, -10}}, {0, {-50, -20}, {-5, 0}}},
    {2, {0, {60, 80}, 0}, {0, {60, 80}, 0}},
    {5, {0, {180, 190}, {150, 160}}, {0, {180, 190}, {150, 160}}},
    {0, {0, -10, {-25, -20}}, {0, 0, {10, 20}}},
    {0, {0, {-40, -20}, {-5, 0}}, {0, {-30, -20}, {-5, 0}}},
};

}  // namespace

ShotName PlayerStroke(PitchingSpot spot, float direction, bool same_hands, Random& random) {
  // Only the sign of the direction matters below, and 0 points to neither side.
  if (direction == 0) return None;
  const Hands hands = same_hands ? Same : Different;
  using Rows = std::span<const StrokeRow>;
  // The two tables differ in length; wrapping them as spans gives the conditional a single type.
  for (const StrokeRow& row : direction > 0 ? Rows(kOffSideStrokes) : Rows(kLegSideStrokes)) {
    if (row.hands != Either && row.hands != hands) continue;
    if (!row.length.Holds(spot.length) || !row.line.Holds(spot.line)) continue;
    // The random draw is made only for a row with an alternative. With Same hands, length 2.5 and
    // line -1.3 on the off side, LateCut and SquareCut come equally often.
    return row.or_else == None || random.Int(0, 2) == 0 ? row.stroke : row.or_else;
  }
  return None;
}

Launch DrawLaunch(int direction_index, bool lofted, Random& random) {
  // The signed size lets a negative index compare correctly. With 12 rows, -1 and 12 both fall
  // back to row 0, while 8 uses launch point 2 with y between 60 and 80.
  const bool listed = direction_index > 0 && direction_index < std::ssize(kLaunchTable);
  const LaunchRow& row = kLaunchTable[listed ? direction_index : 0];
  const Angles& angles = lofted ? row.lofted : row.along_the_ground;
  // Braces evaluate from left to right, so x, y and z are drawn in a fixed order and the same
  // random sequence gives the same launch.
  return {row.point, Vec3{angles.x.Draw(random), angles.y.Draw(random), angles.z.Draw(random)}};
}

}  // namespace wickora

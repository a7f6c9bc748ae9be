/*
 * Chooses a computer batsman's stroke from tables keyed by the ball's length, line and swing.
 * LookUp takes the first row whose two bands hold the delivery, then the choice for its swing,
 * which may draw at random between two strokes. Practice tries its own table first and falls back
 * on the match's, where a ball that fits no row is left alone.
 */
#include "batting/computer_strokes.h"

#include <optional>
#include <span>

#include "batting/band.h"
#include "platform/random.h"

namespace wickora {
namespace {

using enum ShotName;

// A stroke, or another that is played instead once in so many balls.
struct Choice {
  // Left implicit so that a table row can name a bare stroke.
  constexpr Choice(ShotName stroke) : usual(stroke) {}
  constexpr Choice(ShotName usual, ShotName other, int one_in) : usual(usual), other(other), one_in(one_in) {}
  // With one_in at 3 the other stroke comes up for one of the three values drawn, 0 to 2. With 0
  // nothing is drawn and the usual stroke stands.
  ShotName Draw(Random& random) const { return one_in > 0 && random.Int(0, one_in) == 0 ? other : usual; }

  ShotName usual;
  ShotName other = None;
  int one_in = 0;
};

// The first row that fits decides, so each length's rows run from the off side to the leg side.
struct Row {
  constexpr Row(Band length, Band line, Choice any_swing) : Row(length, line, any_swing, any_swing, any_swing) {}
  constexpr Row(Band length, Band line, Choice out, Choice straight, Choice in)
      : length(length), line(line), by_swing{out, straight, in} {}

  Band length;
  Band line;
  // LookUp indexes this by the value of BallSwingingKinds, so the order out, straight, in must
  // match that enum.
  Choice by_swing[3];
};

// These bands meet without overlapping, each taking its upper end: a length of exactly 4 is a good
// length and 4.1 is full. Beyond 7 or below -3.5 no band holds, and he leaves the ball.
constexpr Band kPitchedYorker = Above(6).To(7);
constexpr Band kPitchedFull = Above(4).To(6);
constexpr Band kPitchedGoodLength = Above(2).To(4);
constexpr Band kPitchedShort = Above(0).To(2);
constexpr Band kPitchedBouncer = Above(-1.3f).To(0);
constexpr Band kPitchedLongHop = From(-3.5f).To(-1.3f);

// A long hop that climbs this far above the bat is ducked.
constexpr float kDuckingHeight = 1.7f;

constexpr Choice kHookOrPull{HookShot, Pul, 2};

// A row's lower limit on line is whatever the rows above it took, so reordering rows changes
// strokes. For length 5, line -0.5 and no swing, the first full row fails as -0.5 is not below
// -0.7, and the second gives StraightDrive. Only the bouncers end with a row for any line;
// elsewhere a ball too far to leg matches nothing.
constexpr Row kMatchStrokes[] = {
    {kPitchedYorker, Below(-0.7f), ReverseSweep},
    {kPitchedYorker, Below(-0.2f), HelicoptorShot},
    {kPitchedYorker, UpTo(0.2f), LegSweep},

    {kPitchedFull, Below(-0.7f), {ExtraCover, OnCoverDefence, 3}},
    {kPitchedFull, Below(-0.4f), ExtraCover, StraightDrive, FlickRolling},
    {kPitchedFull, Below(-0.2f), ExtraCover, {FlickRolling, StraightDrive, 2}, LegGlance},
    {kPitchedFull, UpTo(0.6f), LegGlance},

    {kPitchedGoodLength, Below(-0.85f), LateCut, {LateCut, OffDriveCover, 2}, Pul},
    {kPitchedGoodLength, Below(-0.6f), LateCut, OffDriveCover, Pul},
    {kPitchedGoodLength, Below(-0.1f), Pul},
    {kPitchedGoodLength, UpTo(0.7f), Pul, Leave, Leave},

    {kPitchedShort, Below(-0.85f), SquareCut, SquareCut, Pul},
    {kPitchedShort, Below(-0.4f), SquareCut, Pul, Pul},
    {kPitchedShort, UpTo(0.7f), Pul, HookShot, HookShot},

    {kPitchedBouncer, Below(-0.7f), kHookOrPull},
    {kPitchedBouncer, UpTo(0), kHookOrPull, kHookOrPull, HookShot},
    {kPitchedBouncer, UpTo(0.7f), HookShot},
    {kPitchedBouncer, kAnyValue, Duck},

    {kPitchedLongHop, Below(-0.8f), HookShot},
    {kPitchedLongHop, UpTo(-0.25f), HookShot, UpperCut, UpperCut},
};

// Where the practice batsman differs from the match's.
constexpr Row kPracticeStrokes[] = {
    {kPitchedFull, From(-0.2f).To(0.4f), LegGlance, Leave, Leave},
    {kPitchedFull, Above(0.4f), Leave},

    {kPitchedGoodLength, From(-0.6f).To(0.4f), Pul, Leave, Leave},
    {kPitchedGoodLength, Above(0.4f), Leave},

    {kPitchedShort, From(-0.4f).To(0), Pul, HookShot, Leave},
    {kPitchedShort, Above(0).To(0.2f), Pul, Leave, Leave},
    {kPitchedShort, Above(0.2f), Leave},

    {kPitchedBouncer, From(-0.7f).Below(-0.6f), Duck},
    {kPitchedBouncer, From(-0.6f).To(0), kHookOrPull, kHookOrPull, Duck},
    {kPitchedBouncer, Above(0), Duck},

    {kPitchedLongHop, Below(-0.8f), HookShot, HookShot, Duck},
    {kPitchedLongHop, UpTo(-0.25f), HookShot, UpperCut, Duck},
};

std::optional<ShotName> LookUp(std::span<const Row> table, const JudgedDelivery& delivery, Random& random) {
  // This comes before the rows, so a high long hop is ducked whatever its line, in practice too.
  if (kPitchedLongHop.Holds(delivery.spot.length) && delivery.height_above_bat > kDuckingHeight) return Duck;
  for (const Row& row : table) {
    if (row.length.Holds(delivery.spot.length) && row.line.Holds(delivery.spot.line)) {
      return row.by_swing[static_cast<int>(delivery.swing)].Draw(random);
    }
  }
  // An empty result differs from Leave: a Leave row settles the matter, while this lets
  // PracticeStroke go on to the match table.
  return std::nullopt;
}

}  // namespace

BallSwingingKinds ReadSwing(float slider, bool same_hands) {
  if (slider > 0.25f && slider < 0.75f) return BallSwingingKinds::Straight;
  // At 0.8 the ball swings in for matching hands and out for opposite ones; at 0.1 it is the
  // reverse. The ends 0.25 and 0.75 themselves count as swing.
  return (slider >= 0.75f) == same_hands ? BallSwingingKinds::InSwing : BallSwingingKinds::OutSwing;
}

ShotName MatchStroke(const JudgedDelivery& delivery, Random& random) {
  return LookUp(kMatchStrokes, delivery, random).value_or(Leave);
}

ShotName PracticeStroke(const JudgedDelivery& delivery, Random& random) {
  const std::optional<ShotName> stroke = LookUp(kPracticeStrokes, delivery, random);
  // A full ball on line -1 has no practice row, so the match table answers with its first full
  // row.
  return stroke ? *stroke : MatchStroke(delivery, random);
}

}  // namespace wickora

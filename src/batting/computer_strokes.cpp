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
  constexpr Choice(ShotName stroke) : usual(stroke) {}
  constexpr Choice(ShotName usual, ShotName other, int one_in) : usual(usual), other(other), one_in(one_in) {}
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
  Choice by_swing[3];
};

constexpr Band kYorker = Above(6).To(7);
constexpr Band kFull = Above(4).To(6);
constexpr Band kGoodLength = Above(2).To(4);
constexpr Band kShort = Above(0).To(2);
constexpr Band kBouncer = Above(-1.3f).To(0);
constexpr Band kLongHop = From(-3.5f).To(-1.3f);

// A long hop that climbs this far above the bat is ducked.
constexpr float kDuckingHeight = 1.7f;

constexpr Choice kHookOrPull{HookShot, Pul, 2};

constexpr Row kMatchStrokes[] = {
    {kYorker, Below(-0.7f), ReverseSweep},
    {kYorker, Below(-0.2f), HelicoptorShot},
    {kYorker, UpTo(0.2f), LegSweep},

    {kFull, Below(-0.7f), {ExtraCover, OnCoverDefence, 3}},
    {kFull, Below(-0.4f), ExtraCover, StraightDrive, FlickRolling},
    {kFull, Below(-0.2f), ExtraCover, {FlickRolling, StraightDrive, 2}, LegGlance},
    {kFull, UpTo(0.6f), LegGlance},

    {kGoodLength, Below(-0.85f), LateCut, {LateCut, OffDriveCover, 2}, Pul},
    {kGoodLength, Below(-0.6f), LateCut, OffDriveCover, Pul},
    {kGoodLength, Below(-0.1f), Pul},
    {kGoodLength, UpTo(0.7f), Pul, Leave, Leave},

    {kShort, Below(-0.85f), SquareCut, SquareCut, Pul},
    {kShort, Below(-0.4f), SquareCut, Pul, Pul},
    {kShort, UpTo(0.7f), Pul, HookShot, HookShot},

    {kBouncer, Below(-0.7f), kHookOrPull},
    {kBouncer, UpTo(0), kHookOrPull, kHookOrPull, HookShot},
    {kBouncer, UpTo(0.7f), HookShot},
    {kBouncer, kAnyValue, Duck},

    {kLongHop, Below(-0.8f), HookShot},
    {kLongHop, UpTo(-0.25f), HookShot, UpperCut, UpperCut},
};

// Where the practice batsman differs from the match's.
constexpr Row kPracticeStrokes[] = {
    {kFull, From(-0.2f).To(0.4f), LegGlance, Leave, Leave},
    {kFull, Above(0.4f), Leave},

    {kGoodLength, From(-0.6f).To(0.4f), Pul, Leave, Leave},
    {kGoodLength, Above(0.4f), Leave},

    {kShort, From(-0.4f).To(0), Pul, HookShot, Leave},
    {kShort, Above(0).To(0.2f), Pul, Leave, Leave},
    {kShort, Above(0.2f), Leave},

    {kBouncer, From(-0.7f).Below(-0.6f), Duck},
    {kBouncer, From(-0.6f).To(0), kHookOrPull, kHookOrPull, Duck},
    {kBouncer, Above(0), Duck},

    {kLongHop, Below(-0.8f), HookShot, HookShot, Duck},
    {kLongHop, UpTo(-0.25f), HookShot, UpperCut, Duck},
};

std::optional<ShotName> LookUp(std::span<const Row> table, const JudgedDelivery& delivery, Random& random) {
  if (kLongHop.Holds(delivery.spot.length) && delivery.height_above_bat > kDuckingHeight) return Duck;
  for (const Row& row : table) {
    if (row.length.Holds(delivery.spot.length) && row.line.Holds(delivery.spot.line)) {
      return row.by_swing[static_cast<int>(delivery.swing)].Draw(random);
    }
  }
  return std::nullopt;
}

}  // namespace

BallSwingingKinds ReadSwing(float slider, bool same_hands) {
  if (slider > 0.25f && slider < 0.75f) return BallSwingingKinds::Straight;
  return (slider >= 0.75f) == same_hands ? BallSwingingKinds::InSwing : BallSwingingKinds::OutSwing;
}

ShotName MatchStroke(const JudgedDelivery& delivery, Random& random) {
  return LookUp(kMatchStrokes, delivery, random).value_or(Leave);
}

ShotName PracticeStroke(const JudgedDelivery& delivery, Random& random) {
  const std::optional<ShotName> stroke = LookUp(kPracticeStrokes, delivery, random);
  return stroke ? *stroke : MatchStroke(delivery, random);
}

}  // namespace wickora

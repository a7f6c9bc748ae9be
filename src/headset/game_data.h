#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

// The text in which a headset client streams its match. Every message holds the whole state, and its counters only
// grow.
namespace wickora {

// The fields of a game-data message, between "/".
namespace GameDataMessage {
enum Field {
  kTag,
  kSequence,  // Unused, but must be an integer.
  kHeadPosition,
  kHeadAngles,
  kHandPosition,
  kHandAngles,
  kStarted,
  kBallsReadied,
  kPitchingPoint,
  kSpeedFactor,
  kSpeedText,
  kBallHit,
  kResets,
  kScore,
  kFirstSpare,  // Three unused numbers.
  kSwingMagnitude = kFirstSpare + 3,
};
}

// The latest contact of bat and ball, between "_"; empty before the first. The vectors take three values each.
namespace BallHitRecord {
enum Value { kBallsPlayed, kContactPoint, kForceDirection = 4, kBatAngles = 7, kForce = 10 };
}

// The score and the events, between "_".
namespace ScoreRecord {
enum Value {
  kTarget,
  kRuns,
  kWides,
  kWideSide,
  kWicketsFallen,
  kWicketDetail,
  kFours,
  kSixes,
  kBalls,
  kOvers,
  kDotBalls,
  kSingles,
  kTwos,
  kThrees,
  kWrongOne,
  kFlipper,
  kInswing,
  kSpin,
  kBowled,
  kBowlerCatches,
  kFielderCatches,
  kOversChanged,
};
}

struct MalformedField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Read "x,y,z" or "(x, y, z)", the second as Euler angles. Any other text throws MalformedField.
Vec3 StringToVector3(std::string_view text);
inline Quat StringToQuaternion(std::string_view text) { return FromEuler(StringToVector3(text)); }

// A text cut at a separator, which must outlive this. Reading a field that is missing or makes no sense throws
// MalformedField.
class WireFields {
 public:
  WireFields(std::string_view text, char separator);

  std::string_view Raw(int index) const;
  // Printable ASCII, and short enough to show.
  std::string PlainText(int index) const;
  bool Flag(int index) const { return Raw(index) == "Y"; }

  int Integer(int index) const;
  // An integer of 0 or more.
  int Counter(int index) const;
  // A count that cannot have gone below `least`, nor past `most`; any other is as bad as one that does not parse.
  int Counter(int index, int least, int most) const;
  // Any finite number.
  float Decimal(int index) const;
  // A length, speed, angle or force: small enough for products of them to stay finite.
  float Measure(int index) const;
  // Three measures in a row, from that field on.
  Vec3 Measures(int first) const;
  Vec3 Vector(int index) const { return StringToVector3(Raw(index)); }

 private:
  std::vector<std::string_view> fields_;
};

}  // namespace wickora

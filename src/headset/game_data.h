#pragma once

#include <climits>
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

// One of the client's counters, followed from message to message. How far it goes is the client's affair, but no one
// message moves it further than one delivery can: a value that does so is refused, unless the next message keeps it
// or moves on from it by one delivery at most. Then it is taken, up or down. So a lone datagram, however wild, does not
// take the counter from the client's stream.
class StreamedCounter {
 public:
  // `step`: the most that one delivery adds to it.
  explicit StreamedCounter(int step) : step_(step) {}

  int value() const { return taken_; }
  // Judges the value that a message carries and remembers it. A value past `most` is refused however it is kept.
  bool Admits(int received, int most = INT_MAX);
  // Takes the value just admitted; whether it has grown, so that what it counts takes effect once.
  bool Take();
  // Admits and takes the count in that field. A refused count is a bad field.
  bool Follow(const WireFields& fields, int index, int most = INT_MAX);

 private:
  int step_;
  int taken_ = 0;
  int heard_ = 0;
};

}  // namespace wickora

/*
 * Turns the pitching spot into release angles and a speed factor. AdjustRelease picks a table by
 * the bowler's kind and changes the release point and the speed in place, while
 * HeadsetReleaseAngles only answers with angles and touches nothing. Both look up the spot's z in
 * bands. Spin and fast bands hold a fixed pitch, whereas medium pitch comes from a formula and
 * medium speed from a random draw within the band.
 */
#include "bowling/release_tables.h"

#include <algorithm>

#include "platform/random.h"
#include "platform/scene/object.h"

namespace wickora {
namespace {

// Bands of the spot's z are listed from the batsman backward. Each runs from its `from_z` up to the band before it.
constexpr float kFullestSpot = 7;
// From here on a ball counts as pitched up, and is aimed by different formulas.
constexpr float kPitchedUp = 2;

struct FixedBand {
  float from_z, pitch, speed;
};
// Speeds fall as the spot gets fuller. ReleaseBall multiplies the whole way from hand to spot by
// the factor, so a farther spot already gets a stronger push.
struct SpeedBand {
  float from_z, slowest, fastest;
};

// clang-format off
constexpr FixedBand kSpinBands[] = {
    { 6, -52, 1.3f},
    { 5, -51, 1.3f},
    { 4, -49, 1.3f},
    { 3, -48, 1.4f},
    { 2, -48, 1.5f},
    { 1, -46, 1.6f},
    { 0, -45, 1.8f},
    {-2, -44, 2.0f}};

constexpr SpeedBand kMediumBands[] = {
    { 5, 1.5f, 1.7f},
    { 2, 1.6f, 1.8f},
    { 1, 1.8f, 2.0f},
    { 0, 2.0f, 2.2f},
    {-1, 2.2f, 2.4f},
    {-2, 2.4f, 2.6f}};

constexpr FixedBand kFastBands[] = {
    { 4, -48, 2.0f},
    { 2,   0, 2.3f},
    { 1, 200, 2.6f},
    {-1, 150, 2.7f}};
// clang-format on

template <class Band, std::size_t Count>
const Band* BandOf(const Band (&bands)[Count], float z) {
  if (z > kFullestSpot) return nullptr;
  // The first match wins, so the rows must stay in falling order of from_z. With the spin bands, z
  // = 4.5 passes over 6 and 5 and takes the row from 4: pitch -49, speed 1.3.
  for (const Band& band : bands) {
    if (z >= band.from_z) return &band;
  }
  return nullptr;
}

// No table touches the roll.
void Aim(Object& release_point, float pitch, float yaw) {
  release_point.SetEuler({pitch, yaw, release_point.euler().z});
}

// Degrees of yaw for each unit that the spot lies across the pitch.
float YawPerUnit(BowlerTypes_ kind, Vec3 spot) { return !IsLeftArm(kind) && spot.z >= kPitchedUp ? 4.6f : 6.0f; }

float SpinYaw(BowlerTypes_ kind, Vec3 spot) {
  // For a spot at x = 0.5 and z = 3, a right-armer gets 4.5 + 4.6 * 0.5 = 6.8 degrees and a
  // left-armer -4.5 + 6 * 0.5 = -1.5.
  return (IsLeftArm(kind) ? -4.5f : 4.5f) + YawPerUnit(kind, spot) * spot.x;
}

float MediumYaw(BowlerTypes_ kind, Vec3 spot) {
  return (IsLeftArm(kind) ? -3.4f : 4.0f) + YawPerUnit(kind, spot) * spot.x;
}

float MediumPitch(Vec3 spot) {
  // The two formulas do not meet at z = 2: the pitch is -50 there and close to -41 just short of
  // it. At z = 5 it is -53, at z = 1 it is -38.
  return spot.z >= kPitchedUp ? (kFullestSpot - spot.z) - 55 : (kPitchedUp - spot.z) * 3 - 41;
}

bool IsMedium(BowlerTypes_ kind) { return kind == BowlerTypes_::RightMedium || kind == BowlerTypes_::LeftMedium; }

// The headset's fast bowlers may bang it in a little shorter than the shortest fast band.
constexpr float kShortestHeadsetSpot = -1.5f;

std::optional<Vec3> HeadsetFastAngles(Vec3 spot) {
  // Raising z to the last row's from_z lets spots between -1.5 and -1 use that row, where BandOf
  // alone would find none.
  const FixedBand* band = BandOf(kFastBands, std::max(spot.z, std::rbegin(kFastBands)->from_z));
  if (!band || spot.z < kShortestHeadsetSpot) return std::nullopt;
  return Vec3(band->pitch, 0, 0);
}

Vec3 ExpertFastAngles(Vec3 spot) {
  if (spot.z < kShortestHeadsetSpot || spot.z > kFullestSpot) return Vec3(0);
  return {spot.z >= 3 ? -100 : -80, 0, 0};
}

std::optional<Vec3> SpinAngles(BowlerTypes_ kind, Vec3 spot) {
  const FixedBand* band = BandOf(kSpinBands, spot.z);
  if (!band) return std::nullopt;
  return Vec3(band->pitch, SpinYaw(kind, spot), 0);
}

}  // namespace

void SpinBallSpeedAdjustment(BowlerTypes_ kind, Vec3 spot, Object& BallPos_, float& ForceAmount_) {
  const FixedBand* band = BandOf(kSpinBands, spot.z);
  if (!band) return;
  // A kind that is not spin takes the band's pitch and speed but keeps the yaw it had.
  Aim(BallPos_, band->pitch, IsSpin(kind) ? SpinYaw(kind, spot) : BallPos_.euler().y);
  ForceAmount_ = band->speed;
}

void MediumBallSpeedAdjustment(BowlerTypes_ kind, Vec3 spot, Object& BallPos_, float& ForceAmount_, Random& random) {
  const SpeedBand* band = BandOf(kMediumBands, spot.z);
  if (!band) return;
  // Other kinds get only the speed from this table, and their release point is left as it is.
  if (IsMedium(kind)) Aim(BallPos_, MediumPitch(spot), MediumYaw(kind, spot));
  ForceAmount_ = random.Float(band->slowest, band->fastest);
}

void FastBallSpeedAdjustment(Vec3 spot, Object& BallPos_, float& ForceAmount_) {
  const FixedBand* band = BandOf(kFastBands, spot.z);
  if (!band) return;
  Aim(BallPos_, band->pitch, 0);
  ForceAmount_ = band->speed;
}

void AdjustRelease(BowlerTypes_ kind, Vec3 spot, Object& BallPos_, float& ForceAmount_, Random& random) {
  if (IsSpin(kind)) {
    SpinBallSpeedAdjustment(kind, spot, BallPos_, ForceAmount_);
  } else if (IsMedium(kind)) {
    MediumBallSpeedAdjustment(kind, spot, BallPos_, ForceAmount_, random);
  } else {
    FastBallSpeedAdjustment(spot, BallPos_, ForceAmount_);
  }
}

std::optional<Vec3> HeadsetReleaseAngles(BowlerTypes_ kind, Vec3 spot, Difficulty difficulty, bool flipper) {
  // Spin is settled first, so difficulty and flipper matter only for the other kinds, and flipper
  // only at Expert.
  if (IsSpin(kind)) return SpinAngles(kind, spot);
  if (difficulty == Difficulty::Expert) {
    if (IsMedium(kind)) return flipper ? SpinAngles(kind, spot) : HeadsetFastAngles(spot);
    // Unlike the other branches, this one answers with zero angles for a spot out of range, not
    // with nullopt.
    return flipper ? SpinAngles(kind, spot).value_or(Vec3(0)) : ExpertFastAngles(spot);
  }
  if (!IsMedium(kind)) return HeadsetFastAngles(spot);
  // The formulas below would accept any z, so the bands serve here only as the range check, from
  // -2 to 7.
  if (!BandOf(kMediumBands, spot.z)) return std::nullopt;
  return Vec3(MediumPitch(spot), MediumYaw(kind, spot), 0);
}

}  // namespace wickora

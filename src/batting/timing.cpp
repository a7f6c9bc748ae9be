/*
 * Looks up a stroke's timing band by distance in a table of ranges, and draws a random impulse
 * whose range depends on the grade.
 */
#include "batting/timing.h"

#include "batting/band.h"
#include "platform/random.h"

namespace wickora {
namespace {

using enum TimingGrade;

struct TimingRow {
  Band distance;
  TimingBand timing;
};

// The rows do not overlap, so their order does not affect the lookup: 7 is Perfect, 7.5 is Early
// and 5.5 matches nothing.
constexpr TimingRow kTimingTable[] = {
    {From(9).To(11), {TooEarly, Perfect, "Too Early", -110, 0.4f}},
    {From(8).Below(9), {MediumEarly, MediumEarly, "Early", -80, 0.45f}},
    {Above(7).Below(8), {Early, Perfect, "Good", -40, 0.5f}},
    {From(6).To(7), {Perfect, Perfect, "Perfect", 0, 0.6f}},
    {Above(4).Below(5), {Late, Perfect, "Good", 40, 0.8f}},
    {Above(3).To(4), {MediumLate, Perfect, "Late", 80, 1}},
    {From(2).To(3), {TooLate, TooLate, "Too Late", 110, 1.2f}},
};

}  // namespace

std::optional<TimingBand> TimingBandAt(float distance) {
  for (const TimingRow& row : kTimingTable) {
    if (row.distance.Holds(distance)) return row.timing;
  }
  return std::nullopt;
}

float DrawForce(TimingGrade grade, Random& random) {
  switch (grade) {
    case Perfect:
      return random.Float(25, 35);
    case Early:
    case Late:
      return random.Float(15, 20);
    case MediumEarly:
    case MediumLate:
      return random.Float(10, 15);
    case TooEarly:
    case TooLate:
      break;
  }
  // Both outermost grades break out of the switch to this weakest draw.
  return random.Float(5, 10);
}

}  // namespace wickora

/*
 * Turns the direction of a practice swipe into a stroke through two fixed tables, one for the
 * ground and one for lofted play. The search gives back a row number rather than a stroke, so a
 * caller must look the row up with the same loft flag that it searched with.
 */
#include "practice/stroke_sectors.h"

namespace wickora {
namespace {

using enum ShotName;

constexpr StrokeSector kGroundSectors[] = {
    {From(120).Below(150), ReverseSweep, "Reverse sweep"},
    {From(150).Below(200), OnCoverDefence, "Defence"},
    {From(200).Below(240), ExtraCover, "Extra cover"},
    {From(240).Below(270), LongOff, "Off drive"},
    {From(270).Below(300), StraightDrive, "Straight drive"},
    {From(300).Below(330), OnDriveCover, "On drive"},
    {From(330).Below(359), LegGlance, "Leg glance"},
    {From(0).Below(40), FlickRolling, "Flick"},
    {From(40).Below(70), LegSweep, "Sweep"},
    {From(70).Below(120), Duck, "Duck"},
};

// The rows start at 100 and wrap past 0, so the search tries them in turn and cannot rely on
// rising angles.
constexpr StrokeSector kLoftedSectors[] = {
    {From(100).Below(130), LateCut, "Late cut"},
    {From(130).Below(160), SquareCut, "Square cut"},
    {From(160).Below(200), OffDriveCover, "Cover drive"},
    {From(200).Below(230), ExtraCover, "Over extra cover"},
    {From(230).Below(260), LongOff, "Long off"},
    {From(260).Below(290), StraightDrive, "Over the bowler"},
    {From(290).Below(315), LongOn, "Long on"},
    {From(315).Below(359), HelicoptorShot, "Helicopter"},
    {From(0).Below(30), Pul, "Pull"},
    {From(30).Below(60), HookShot, "Hook"},
    {From(60).Below(100), UpperCut, "Upper cut"},
};

}  // namespace

std::span<const StrokeSector> StrokeSectors(bool lofted) {
  if (lofted) return kLoftedSectors;
  return kGroundSectors;
}

std::optional<int> SectorOf(float angle, bool lofted) {
  const std::span<const StrokeSector> sectors = StrokeSectors(lofted);
  for (int i = 0; i < std::ssize(sectors); ++i) {
    // A negative angle gains one turn: -45 becomes 315, which is an on drive along the ground and
    // a helicopter when lofted.
    if (sectors[i].angles.Holds(angle < 0 ? angle + 360 : angle)) return i;
  }
  return std::nullopt;
}

}  // namespace wickora

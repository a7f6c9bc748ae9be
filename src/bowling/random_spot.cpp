/*
 * Moves a marker from one random point of a box to the next until it is locked. OnFrame draws a
 * new destination on arrival, and the subclass supplies the box. For a match that box comes from a
 * table by bowler kind and striker's hand.
 */
#include "bowling/random_spot.h"

#include "bowling/match_bowler.h"
#include "match/innings_manager.h"
#include "platform/random.h"

namespace wickora {
namespace {

struct Line {
  float min_x, max_x;
};
struct Lines {
  Line to_right_hander, to_left_hander;
};

// By BowlerTypes_.
// clang-format off
constexpr Lines kLines[] = {
    {{-1.3f,  0.0f}, {0.3f, 1.0f}},   // right-arm fast
    {{ 0.0f,  0.7f}, {0.0f, 1.3f}},   // left-arm fast
    {{-1.3f,  0.0f}, {0.3f, 1.0f}},   // right-arm medium
    {{ 0.0f,  0.7f}, {0.0f, 1.3f}},   // left-arm medium
    {{-1.7f, -1.0f}, {0.0f, 0.7f}},   // right-arm off-spin
    {{-0.1f,  1.0f}, {0.3f, 1.5f}},   // left-arm off-spin
    {{-0.6f,  0.6f}, {0.1f, 1.2f}},   // right-arm leg-spin
    {{-1.7f, -1.0f}, {0.0f, 0.7f}}};  // left-arm leg-spin
// clang-format on

constexpr float kShortestPace = 0;
constexpr float kShortestSpin = 2;

}  // namespace

PitchBox BoxFor(BowlerTypes_ kind, BattingHand striker) {
  // The kind is the index, so the rows must keep the order of BowlerTypes_. A right-arm
  // off-spinner to a left-hander gets x from 0 to 0.7 and z from 2 up.
  const Lines& lines = kLines[static_cast<int>(kind)];
  const Line line = striker == BattingHand::Right ? lines.to_right_hander : lines.to_left_hander;
  return {line.min_x, line.max_x, IsSpin(kind) ? kShortestSpin : kShortestPace, ground::kMarkerFarZ};
}

// The destination starts at the marker's own place, so the first free frame draws a real one.
void WanderingSpot::OnCreate() { newPosition = object().position(); }

void WanderingSpot::OnFrame() {
  if (Stop_) return;
  if (glm::distance(object().position(), newPosition) <= arrival_distance_) DrawDestination();
  // Covers a share of the remaining way, so the marker slows as it gets near; arrival_distance_
  // ends the approach.
  object().SetPosition(Lerp(object().position(), newPosition, frame_time() * Speed_));
}

void WanderingSpot::GetPointRandom() {
  DrawDestination();
  object().SetPosition(newPosition);
}

void WanderingSpot::DrawDestination() {
  const PitchBox box = GetBoundaries();
  newPosition = {random().Float(box.min_x, box.max_x), ground::kMarkerHeight, random().Float(box.min_z, box.max_z)};
}

void WanderingSpot::SetLocked(bool locked) {
  Stop_ = locked;
  for (Object* look : object().children()) look->SetActive(locked);
}

PitchBox MoveTargetSpotRandomly::GetBoundaries() const {
  return BoxFor(links->bowling_->BowlerKinds_, links->manager_->StrikerHand());
}

}  // namespace wickora

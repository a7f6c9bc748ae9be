#pragma once

#include "core/ground.h"
#include "core/words.h"
#include "platform/scene/component.h"

namespace wickora {

class InningsManager;
class MatchBowler;

// A patch of the pitch, in world x and z.
struct PitchBox {
  float min_x, max_x, min_z, max_z;

  // The nearest point inside, at the same height.
  Vec3 Clamp(Vec3 point) const {
    return {glm::clamp(point.x, min_x, max_x), point.y, glm::clamp(point.z, min_z, max_z)};
  }
};

// Where a computer bowler of that kind pitches to a batsman of that hand.
PitchBox BoxFor(BowlerTypes_ kind, BattingHand striker);

// A computer bowler's pitching spot: a marker that wanders unseen inside a box until the run-up fixes it. Its looks
// are its children.
class WanderingSpot : public Component {
 public:
  float Speed_ = ground::kMarkerWanderRate;
  bool Stop_ = false;

  // Freezes and shows the marker; hides it and lets it wander.
  void Lock() { SetLocked(true); }
  void Release() { SetLocked(false); }
  // Jumps to a random point of the box.
  void GetPointRandom();

  void OnCreate() override;
  void OnFrame() override;

 protected:
  explicit WanderingSpot(float arrival_distance = 0.01f) : arrival_distance_(arrival_distance) {}
  virtual PitchBox GetBoundaries() const = 0;

 private:
  void SetLocked(bool locked);
  void DrawDestination();

  float arrival_distance_;
  Vec3 newPosition{0};
};

// The batting scene's spot, whose box follows the bowler's kind and the striker's hand.
class MoveTargetSpotRandomly final : public WanderingSpot {
 public:
  struct Links {
    Link<MatchBowler> bowling_;
    Link<InningsManager> manager_;
  };
  Wiring<Links> links{this};

 private:
  PitchBox GetBoundaries() const override;
};

// The older VR batting scene's spot.
class MoveTargetSpotRandomlyOld final : public WanderingSpot {
  PitchBox GetBoundaries() const override { return {-1.5f, 0, 0, 7}; }
};

// Batting practice's spot.
class SetBowlingSpot final : public WanderingSpot {
  PitchBox GetBoundaries() const override { return {-1.3f, 0, 0, 7}; }
};

}  // namespace wickora

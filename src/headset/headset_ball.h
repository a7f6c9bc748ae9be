#pragma once

#include "bowling/ball.h"
#include "bowling/random_spot.h"

namespace wickora {

class GameManagerHTC;

// A ball of the headset match. It decides nothing: the client says what each ball was worth.
class BallScript_ final : public BallScript {
 public:
  enum class Kind {
    Delivered,
    Played,  // Takes the delivery's place at the bat.
    Replay,  // Shows a dot ball again, and stops where the keeper took it.
  };

  BallScript_(GameManagerHTC& manager, Kind kind);

  const Kind kind;
  bool OnlyOnceTrailRenderer_ = false;  // It is clear of the bat, and the trail has been started afresh for it.

  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnContact(const Contact& contact) override;
  void OnTrigger(const Contact& contact) override;

 private:
  void NoteSide(bool went_left) override;
  void LeaveBat();
  void StopAtKeepersGloves();
  void VanishBehindKeeper();
  void ShowStroke();

  Link<GameManagerHTC> manager_;
  float StartTimeForball_ = 0;  // Seconds spent behind the keeper.
  bool TraceCameraOnce_ = false;
};

// The ball of the object tagged "Ball", or null.
BallScript_* HeadsetBallInPlay(Scene& scene);

// The headset match's pitching spot, whose box also follows the difficulty and the delivery's variations.
class MoveTargetSpotRandomly_ final : public WanderingSpot {
 public:
  explicit MoveTargetSpotRandomly_(GameManagerHTC& manager);

 private:
  PitchBox GetBoundaries() const override;

  Link<GameManagerHTC> manager_;
};

}  // namespace wickora

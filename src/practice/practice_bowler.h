#pragma once

#include "bowling/release.h"
#include "core/words.h"
#include "platform/scene/scene.h"

namespace wickora {

class Animator;
class AudioSource;
class Batsman;

// What the bowlers of both practices do: run in, release the ball at the marker, turn it if they spin it, and be
// ready for the next one a fixed time later, whatever became of it.
class PracticeBowler : public Component {
 public:
  struct Rig {
    Link<Animator> anim_;
    BowlingEnd end;
    Template Ball_;
    Link<Object> FakeBall_;     // The ball shown in his hand.
    Link<AudioSource> source_;  // Holds the sound of the release.
    Link<Object> Target_;
    Link<Batsman> Batsman_;
    Link<Animator> Stumps_;
  };
  Wiring<Rig> rig{this};

  BowlerTypes_ BowlerKinds_ = BowlerTypes_::RightMedium;

  enum class Stage { Waiting, RunningUp, Bowled };
  Stage stage() const { return stage_; }
  bool waiting() const { return stage_ == Stage::Waiting; }

  // Clip events.
  virtual void LockMovingSpot() { SpeedAdjustBeforeBall(); }
  virtual void ThrowBall() = 0;

  void OnPhysicsStep() override;

 protected:
  void TakeMark();
  void RunUp();
  void ReleaseTheBall();
  // Clears the last ball away and stands everybody and everything up again.
  void ClearPitch();

 private:
  void SpeedAdjustBeforeBall();

  Stage stage_ = Stage::Waiting;
  float SpeedOfBall_ = 0;
  bool only_once = false;  // The ball has had its turn.
};

}  // namespace wickora

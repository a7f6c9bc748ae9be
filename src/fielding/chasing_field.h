#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "batting/band.h"
#include "platform/math.h"
#include "platform/scene/component.h"

// The simpler way of fielding, which the earlier match set and the game-pad match's share: only the man nearest to the
// ball moves, and he runs straight at it.
namespace wickora {

class Animator;
class BallScript;

// A row of a table of clips, by height or by angle.
struct BandedTrigger {
  Band band;
  std::string_view trigger;
};
// That of the first row that holds the value; empty when none does.
std::string_view TriggerFor(std::span<const BandedTrigger> table, float value);

// One man of such a field. His animator is on his own object.
class ChasingFielder : public Component {
 public:
  float rotationSpeed_ = 2;  // Of the remaining turn, a second.
  float MovingSpeed_ = 3;    // Units a second, where no clip carries him.
  bool Stop_ = true;         // He may not run for a catch.
  bool stop2_ = true;        // He may not chase a ball that has bounced.

  Animator& anim() const;
  // Back on his spot, with nothing left pending.
  virtual void Reset();
  // One frame's turn to a point, and one frame's run to the ground beneath it.
  void RotateTowardsTarget(Vec3 point);
  void MoveTowardsTarget(Vec3 point);
  void ThrowFunc();
  void OnCreate() override;

 protected:
  // How far off the ball is along each axis.
  Vec3 GapTo(const BallScript& ball) const;
  // He is within a stride of the point beneath it.
  bool IsUnder(const BallScript& ball) const;
  // True the first time in a ball.
  bool StartsCelebrating();
  // His flags free him for this ball: to pick it up once it has bounced, or to catch it off the bat.
  bool MayChase(const BallScript& ball) const;
  // Goes for the ball as far as his flags free him.
  void Chase(BallScript& ball);
  virtual void ChaseOnTheGround(BallScript& ball) = 0;
  virtual void ChaseInTheAir(BallScript& ball) = 0;

 private:
  Vec3 InitialPosition_{0};
  bool Celebrate_ = false;
};

// Frees the nearest of its children to chase, and stops the others.
class ChasingField : public Component {
 public:
  // Somebody else is dealing with the ball. The man who was freed last stays stopped while he is still the nearest;
  // whoever becomes the nearest instead is freed as usual.
  void StopAllFielders();
  // Whoever stopped them has let the ball go by: the nearest man chases it again, even if he is the one who was
  // stopped, or nobody would fetch it.
  void ResumeChase() { prevIndex_ = kNobody; }
  virtual void ResetPositionsOfFielders();

  void OnCreate() override;
  void OnFrame() override;

 private:
  static constexpr int kNobody = -1;

  int NearestTo(Vec3 point) const;
  // For the chase on the ground, and for the catch.
  void MakeAllOthersStop(int index) { FreeOnly(index, &ChasingFielder::stop2_); }
  void MakeAllOthersStop2(int index) { FreeOnly(index, &ChasingFielder::Stop_); }
  void FreeOnly(int index, bool ChasingFielder::*stopped);

  std::vector<Ref<ChasingFielder>> fielders_;
  int prevIndex_ = kNobody;
  int prevIndex2_ = kNobody;
};

}  // namespace wickora

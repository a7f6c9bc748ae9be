#pragma once

#include <vector>

#include "core/words.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class BallScript;
class Body;

// Whoever keeps the score of a scene hears from the ball what it did. Practice has no judge.
class BallJudge {
 public:
  virtual ~BallJudge() = default;

  virtual bool StumpsMayBreak() const { return true; }
  // On every contact with the striker's stumps, which the ball has already broken.
  virtual void StumpsHit(BallScript& ball) = 0;
  // Once per ball: 6 runs on the full, else 4.
  virtual void BoundaryReached(BallScript& ball, int runs) = 0;
  virtual BattingHand StrikerHand() const = 0;
  // When the ground points are ready. Left is +x, whichever hand the striker bats with.
  virtual void BallWentLeft(bool /*left*/) {}
};

// The ball in play, delivered or struck: it measures its flight, notes what it touches and predicts its path for the
// fielders. Its flags only ever turn on.
class BallScript : public Component {
 public:
  // The judge is a component of the scene, and so outlives the ball.
  explicit BallScript(BallJudge* judge = nullptr) : judge_(judge) {}

  bool Hitted_ = false;  // It struck the batsman's body.
  bool Hitted_with_Pitch = false;
  bool HittedWithBat_ = false;
  bool HittedWithWicket_ = false;
  bool GotBoundry_ = false;
  int countBallBounces_ = 0;  // The ground and the batsman's body both count.

  float DistanceTraveled_ = 0;  // In a straight line from where it was made.
  float Distance_ = 0;          // From the batsman.
  float CurrentSpeed_ = 0;

  // Ten points on the ground along its path, nearest first, and whether it went to the striker's leg side.
  std::vector<Vec3> dir_;
  bool LeftSide_ = false;
  bool PointFound_ = false;

  // Told when the ball first lands, unless it has touched the batsman before.
  std::function<void()> on_first_bounce;

  Body& body() const;
  Vec3 position() const;

  // Predicts the path of a ball that was not struck, from where it goes in the next moment. A struck ball does so
  // itself.
  void FindPointsOfBall();

  void OnCreate() override;
  void OnFrame() override;
  void OnContact(const Contact& contact) override;

 protected:
  void Measure();
  // Has the ground points found after that many seconds, once.
  void SchedulePrediction(float delay);
  // The ground points are ready. Left is +x.
  virtual void NoteSide(bool went_left);
  void Bounce();

 private:
  void FindNewPoint();
  void HitStumps(Object& stumps);
  void ReachBoundary();
  void HitBatsman();

  BallJudge* judge_;
  Vec3 RealInitialPos_{0};
  Vec3 InititalPos_{0};    // Where the predicted direction is measured from.
  bool OnlyOnce_ = false;  // The prediction has been scheduled.
};

// The ball of the object tagged "Ball", or null.
BallScript* BallInPlay(Scene& scene);
// A fielder has caught the ball or thrown it: it keeps moving, but nobody plays it.
bool LeftPlay(const BallScript& ball);

// Clears the field for the next delivery, also of balls that are hidden, held or being thrown.
void RemoveAllBalls(Scene& scene);

}  // namespace wickora

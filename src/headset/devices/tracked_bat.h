#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace wickora {

inline constexpr int kDefaultController = 1;

// The stored controller setting, or the default in place of one that names no controller.
int StoredController(Engine& engine);
void PutBatInHand(Object& bat, int controller);

// Rides on a ball, and has the bat device vibrate where the ball first touches the bat.
class BatPartsScript final : public Component {
 public:
  void OnContact(const Contact& contact) override;
  void OnTrigger(const Contact& contact) override { OnContact(contact); }

 private:
  bool OnlyOnce_ = false;
};

// The test bench for the tracked bat: serves a ball, launches it when the bat touches it, and serves the next.
class BatViberationTest final : public Component {
 public:
  struct Links {
    Template NewFakeBall_;
    Template HittedBall_;
    Link<Object> CreateBallPos_;
    Link<Object> BAT_;
    Link<Object> ContactPoint_;  // A struck ball leaves against this object's up axis.
  };
  Wiring<Links> links{this};

  bool testingOnHTC = false;  // Holds the bat as "BAT 2", whatever is stored.
  float ForceAmount_ = 9;
  float magnitude_ = 1;
  Vec3 ForceSubtractor{0, 0.45f, 0};
  float NewBallInitTime_ = 5;

  void InstantiateBall();
  void ControlSelectionOculus(int index_);
  void CreateNewBall(Vec3 contactPoint_);

  // The slope from one point to another, seen along z.
  static float AngleInRad(Vec3 vec1, Vec3 vec2);
  // Logs that from the ball to the bat's face, in degrees.
  void getTheAngle(Vec3 bal_, Vec3 face_) const;

  void OnStart() override;

 private:
  void RemoveBall();
  Routine ReleaseBall(Ref<Object> bal_);

  bool OnlyOnce_ = false;  // The ball has been struck, and the next is due.
};

// A part of the bench's bat, which reports the ball's touch.
class BenchBatPart final : public Component {
 public:
  explicit BenchBatPart(BatViberationTest& bench) : bench_(bench) {}
  void OnTrigger(const Contact& contact) override;

 private:
  Link<BatViberationTest> bench_;
};

}  // namespace wickora

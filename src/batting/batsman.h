#pragma once

#include "core/words.h"
#include "platform/math.h"
#include "platform/scene/scene.h"

namespace wickora {

class Animator;
class AudioSource;
class BallScript;
class OneCommonScript;

// What every batsman at the crease has, in a match or in practice: his measures of the ball, and the stroke that
// replaces the delivered ball with a struck one.
class Batsman : public Component {
 public:
  struct Rig {
    Link<Animator> anim_;
    Link<Object> Bat_;
    Link<OneCommonScript> CommonScript_;
    Link<AudioSource> source_;  // Holds the crack of the bat.
    Template NewFakeBall_;
  };
  Wiring<Rig> rig{this};

  Animator& anim() const { return *rig->anim_; }

  // Clip events: the bat meets the ball, with the stroke's direction index; the stroke is over.
  virtual void AdFakeForceOverBall(int direction_index) = 0;
  void ManageSpeedOfBatsmanAnimator();
  // The soft, middling or hard sound of the bat; for any other index, the last one again.
  void PlaybatSound(int index_);

  // Readies him for the next ball.
  virtual void CallResetFunction() = 0;

  // Where he takes guard.
  Vec3 OrigionalPositionBatsman_{0};
  // Bat minus ball across the pitch (as a right-hander sees it) and in height; batsman minus ball along the pitch.
  float DistanceX_ = 0;
  float DistanceY_ = 0;
  float DistanceZ_ = 0;
  // A stroke is going to connect, or has.
  bool CreateFakeBall_ = false;
  ShotName ShotName_ = ShotName::None;
  // A computer batsman's next stroke is only a block.
  bool DefensiveMode_ = false;

  void OnCreate() override;

 protected:
  static constexpr float kBatReach = 1.2f;

  bool IsLeftHanded() const;
  // 1 for a right-hander and -1 for a left-hander: the sign of x on his leg side.
  float LegSide() const { return IsLeftHanded() ? -1.0f : 1.0f; }
  bool BallWithinReach() const { return DistanceX_ >= -kBatReach && DistanceX_ <= kBatReach; }

  // The ball that he is watching, which he keeps in mind even while it is hidden; null when there is none. A ball
  // that a fielder has caught or thrown is no longer his, though a throw may pass within reach of his bat.
  BallScript* WatchBall();
  void MeasureBall(const BallScript& ball);
  // Takes most of the force out of a block.
  void SoftenIfDefending();
  // Plays the stroke's clip. None plays nothing.
  void PlayStroke(ShotName stroke);
  // One frame of a stroke that is going to connect. The timing table paces strokes for a medium-paced ball; for a
  // slower one he holds back, so that the bat does not get there first.
  void WaitForBall(const BallScript& ball);
  // Replaces the delivered ball with a struck one, driven by ForceAmount_.
  BallScript& StrikeBall(int direction_index, bool lofted);
  // The same, from a given place with a given impulse.
  BallScript& LaunchBall(Vec3 from, Vec3 impulse);
  void TakeGuard();

  Ref<BallScript> ball_;
  float ForceAmount_ = 20;

 private:
  Quat InitalRotation_ = kNoRotation;
};

}  // namespace wickora

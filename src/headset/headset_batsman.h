#pragma once

#include <string_view>

#include "platform/scene/scene.h"

namespace wickora {

class Animator;
class AudioSource;
class BallScript_;
class GameManagerHTC;

// The batsman of the headset match, on the object "Bat". The client's player swings it: this turns his strokes into
// struck balls, and makes the bat's sounds.
class HTCBatsman final : public Component {
 public:
  struct Links {
    Link<GameManagerHTC> manager_;
    Link<AudioSource> source_;
    Link<Animator> Stumps_;
    Link<Object> ContactPoint_;  // On the bat's face, with its up axis into the wood.
    Link<Object> toe;
    Link<Object> PlayerBody_;  // What the ball hits if it beats the bat.
    Template NewFakeBall_;
  };
  Wiring<Links> links{this};

  Vec3 ForceSubtractor{0};  // Added to the direction of every stroke.
  float magnitude_ = 0;     // How hard the bat is being swung.

  // This ball.
  float DistanceZ_ = 0;          // Between bat and ball, along the pitch.
  bool CreateFakeBall_ = false;  // It has been struck.
  bool WideBall_ = false;

  // A stroke that the client measured: the ball leaves `contact_point` against the up axis of those Euler angles.
  void CreateMyNewBall(Vec3 contact_point, Vec3 BatContactRot, float Famount_);
  // A stroke measured on this device.
  void CreateNewBall(Vec3 contact_point);

  // A wide; `side` is "LS" or "OS" for the leg or the off side.
  void WideBallRemote(std::string_view side);
  void DotBallCommentary();
  void ResetFunction();

  void OnFrame() override;

 private:
  void Strike(const Pose& contact, float force);
  Routine ReleaseBallNew(float force);
  void WatchBall(BallScript_& ball);
  void KnockOnGround();
  void StandForHand();
  // Takes a wide back from the counts of balls.
  void MinusBall();

  Ref<BallScript_> struck_ball_;
  float StoreMagnitude_ = 0;  // The hardest swing at this ball.
  bool onlyOnce2_ = false;    // The ball that bowled him is about to go.
  bool dotBallPlayedAlready_ = false;
  bool toe_grounded_ = false;
  double next_knock_at_ = 0;  // By the real-time clock.
};

}  // namespace wickora

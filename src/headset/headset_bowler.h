#pragma once

#include <array>
#include <string_view>

#include "bowling/release.h"

namespace wickora {

class Animator;
class AudioSource;
class BallScript_;
class GameManagerHTC;
class HeadsetBowlerFielding;

// The bowler of the headset match. The client chooses each delivery, and he turns it into a real ball.
class BallThrowScript_ final : public Component {
 public:
  struct Links {
    Link<GameManagerHTC> manager_;
    Link<Animator> anim_;
    Link<HeadsetBowlerFielding> fielding;
    Link<AudioSource> source_;
    Link<Object> FakeBall_;  // The ball in his hand.
    Template Ball_;
    Template ReplayBall_;
    BowlingEnd end;
    Link<Animator> NonStrikerBatsman_;
    std::array<Vec3, 2> NonStrikerBatsmanPos_;  // Beside a left-armer, beside a right-armer.
    Link<Animator> NonStrikerStumps_;
  };
  Wiring<Links> links{this};

  BowlerTypes_ BowlerKinds_ = BowlerTypes_::RightFast;

  // The next delivery, as the client last told it.
  float SpeedOfBall_ = 2;
  bool Inswing_ = false;

  Ref<BallScript_> bal_;  // The last ball seen in play.

  // Takes his kind from a team sheet's style word; an unknown word changes nothing.
  void BowlingTypeSelctionButton(std::string_view style);
  void SetSpeedOfBall(float speed_factor);

  // Puts him on his mark; the second also puts the non-striker on the other side of the stumps.
  void AdjustBowlerPosition();
  void StartForNewBall() { BowlerSelectionAI(); }
  // Takes his mark with the ball in hand, sets the swing, and runs in with the sound of his strides.
  void StartRunUp();
  void HideMarker() { ShowMarker(false); }

  // Bowls the last delivery again with a replay ball. He is hidden meanwhile, so its owner bends it each physics step.
  BallScript_& LaunchReplayBall();
  void BendReplayBall(BallScript_& ball) { BendDelivery(ball, OnlyOnceReply_); }

  // The client's verdicts: bowled, and caught and bowled.
  void WicketOutFunction();
  void OutFunc();
  // Any wicket: he stops fielding or walking back, and celebrates.
  void CelebrateWicket();

  void ResetFunc();
  // From a reset until the next run-up has fixed the spot.
  bool between_balls() const { return AlreadyReset_; }

  // Animation events.
  void LockMovingSpot();
  void ThrowBall();
  void KeeperSit();
  void ShowStats();   // Presents a dot ball.
  void SmallReset();  // Back to his mark, with the ball still in play.
  void SelecttCelebrationAnimation();

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  static constexpr float kRestingSwing = 8;

  struct ThisBall {
    bool BallThrows_ = false;
    bool only_once = false;  // The ball has had its one impulse off the pitch.
    float CountTimeOfPreviousBallBowled_ = 0;
    float swingThreshohld_ = kRestingSwing;
  };

  GameManagerHTC& manager() const { return *links->manager_; }
  Vec3 spot() const;
  void ShowMarker(bool shown);

  void BowlerSelectionAI();
  Vec3 NonStrikerStand() const;
  void SettleNonStriker();
  void MoveNonStrikerFunc();

  void SetAmountOfSwing();
  void SpeedAdjustBeforeBall();
  BallScript_& Release(const Template& ball) const;
  void BendDelivery(BallScript_& ball, bool& turned);
  void BallSwing(BallScript_& ball);
  // The one impulse off the pitch: a spinner's turn, and the grip of a pace bowler's slower ball.
  void AddSpinOverBall(BallScript_& ball);
  void AddSlownessOnBall(BallScript_& ball);
  void TurnOffPitch(BallScript_& ball);
  void TakeWicket(DismissalKind kind);
  // Keeps remarks from piling up over a ball that the client never ends.
  void checkNextBallReset();

  ThisBall this_ball_;
  bool AlreadyReset_ = false;
  bool MoveNonStriker_ = false;
  bool OnlyOnceReply_ = false;  // As `only_once`, for the replay ball.
  Vec3 StoreBallTargetPrevPos_{0};
};

}  // namespace wickora

#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "bowling/release.h"
#include "core/words.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;
class AudioSource;
class BowlerFielding;
class InningsManager;
class NewFieldManager;
class NonStrikerBatsman;
class OneCommonScript;
class Striker;
class WicketKeeperScript;

// The bowler of a match, the computer's or the player's: he takes his mark, releases the ball and, at the end of each
// ball, resets every actor. His fielding is a component of its own.
class MatchBowler : public Component {
 public:
  struct Links {
    Link<Animator> anim_;
    Link<BowlerFielding> fielding;
    Link<InningsManager> manager_;
    Link<Striker> BatsmanScript_;
    Link<NonStrikerBatsman> striker_runner;
    Link<NonStrikerBatsman> NonStrikerBatsman_;
    Link<WicketKeeperScript> KeeperScript_;
    Link<NewFieldManager> fieldManager_;
    Link<OneCommonScript> commonScript_;
    Link<Animator> NonStrikerStumps_;
    Link<Object> Target_;  // The pitching marker.
    Template Ball_;
    Link<Object> FakeBall_;  // The ball shown in his hand.
    BowlingEnd end;
    std::array<Vec3, 2> NonStrikerBatsmanPos_;  // For a left-arm bowler, and for a right-arm one.
    Link<AudioSource> source_;
  };
  Wiring<Links> links{this};

  BowlerTypes_ BowlerKinds_ = BowlerTypes_::RightMedium;
  BattingHand handofBowler_ = BattingHand::Right;
  // The current ball's slot in the strip of this over.
  int ballIndex_ = 0;
  // In a two-device match both devices bowl with the speed factor that one of them has drawn.
  std::optional<float> agreed_speed;

  Animator& anim() const { return *links->anim_; }

  // Takes kind and hand from a team sheet's style word, and tells the keeper where to stand. Other words do nothing.
  void BowlingTypeSelctionButton(std::string_view style);

  // Takes his mark for the current kind, with the non-striker and the play camera.
  void StartForNewBall();
  // Runs in with the ball in hand, and sets the play camera going. The clip's events do the rest.
  void StartRunUp();

  // Ends the ball, once per delivery: the umpire signals a wide if there was one, and then everything is reset.
  void SkipBtnFunc();

  // For the field and the keeper.
  bool IsRunning() const;
  // Someone else has the ball, or a wicket fell: he stops and stands.
  void StopFielding();
  // A fielder has got to the ball, so he goes to his stumps instead.
  void FielderReached();
  // One frame's turn toward a point.
  void RotateTowardsTarget(Vec3 point);
  // Puts his hands up for the keeper's return; once per ball.
  void GetReadyForCatch();
  // A throw has arrived: the ball shows in his hand, with the sound of the take.
  void ReceiveThrow();
  // A run-out at his end: he turns to his stumps and breaks them.
  void BreakWicket();

  // Clip events.
  virtual void LockMovingSpot();
  void ThrowBall();
  // His hand closes on the ball.
  void BallUthao();
  void RemoveTheBails();
  void SetNonStrikerAgain();
  void SelecttCelebrationAnimation();

  void OnStart() override { StartForNewBall(); }
  void OnPhysicsStep() override;

 protected:
  InningsManager& manager() const { return *links->manager_; }
  Vec3 spot() const { return links->Target_->position(); }

  // What the two bowlers do differently: at the mark, as the run-up starts, and as the ball leaves the hand.
  virtual void OnMarkTaken() = 0;
  virtual void OnRunUp() = 0;
  virtual void OnRelease() = 0;
  virtual void UseReleaseTable(Object& BallPos_, float& speed);
  // The force on this ball in the air, and the impulse on it off the pitch.
  virtual float Swing() const { return 0; }
  virtual float Turn() = 0;

 private:
  struct ThisBall {
    bool only_once = false;  // The ball has had its turn.
    bool OnlyOnceForCatchTheBall_ = false;
  };

  // The non-striker, the play camera and the commentators get ready for this bowler.
  void BowlerSelectionAI();
  void NonStrikerTakingLeftPosition();
  void NonStrikerTakingRightPosition();
  void PlaceNonStriker(Vec3 stand, std::string_view trigger);
  void SpeedAdjustBeforeBall();
  Routine ResetAfterAudio();
  void ResetFunc();
  void ResetOtherActors();

  float SpeedOfBall_ = 0;
  ThisBall this_ball_;
};

}  // namespace wickora

#pragma once

#include <string_view>

#include "core/words.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

class Animator;

// The bowler of a match, the computer's or the player's: he takes his mark, releases the ball, fields what comes back
// to him and, at the end of each ball, resets every actor.
class MatchBowler : public Component {
 public:
  BowlerTypes_ BowlerKinds_ = BowlerTypes_::RightMedium;
  BattingHand handofBowler_ = BattingHand::Right;
  // The current ball's slot in the strip of this over.
  int ballIndex_ = 0;

  Animator& anim() const;

  // Takes kind and hand from a team sheet's style word, and tells the keeper where to stand. Other words do nothing.
  void BowlingTypeSelctionButton(std::string_view style);

  // Takes his mark for the current kind, with the non-striker and the play camera.
  void StartForNewBall();
  // Runs in with the ball in hand, and sets the play camera going. The clip's events do the rest.
  virtual void StartRunUp();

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
};

}  // namespace wickora

#pragma once

#include <functional>
#include <string_view>

#include "core/words.h"
#include "driver/spectator.h"

namespace wickora {

enum class BowlingControls { Touch, Sticks, Remote };
enum class Swing { Straight, Right, Left };

// A ball as one would bowl it to a right-hander; to a left-hander it is mirrored.
struct BallPlan {
  float line = 0;
  float length = 4;
  Swing swing = Swing::Straight;
};

struct BowlingMatch {
  BowlingControls controls = BowlingControls::Touch;
  BowlerTypes_ bowler = BowlerTypes_::RightMedium;
  int overs = 10;
  std::uint64_t seed = 1;
};

// A player who bowls an innings with only the driver's hands and eyes.
class ScriptedBowler {
 public:
  // Opens the bowling scene as the menus would, with a bowler of that kind.
  explicit ScriptedBowler(const BowlingMatch& match);

  Driver& game() { return game_; }

  // Waits for the bowl button, skipping the opening scenes. False once the innings is over.
  bool AwaitBall();
  void Aim(BallPlan plan);
  void PressBowl();
  // Watches until the next ball is awaited or the innings is over, and leaves any out scene alone.
  BallReport Watch();
  BallReport Bowl(const BallPlan& plan);

  // Called after every frame of Watch.
  std::function<void()> each_frame;

 private:
  bool CanBowl();
  void DragMarker(Vec3 spot);
  void SteerMarker(Vec3 spot);
  void ChooseSwing(Swing swing);
  void Nudge(std::string_view stick, Vec2 direction, const std::function<bool()>& until);

  BowlingControls controls_;
  Driver game_;
};

// Ways of bowling.
using BowlingPlan = std::function<BallPlan(Random&)>;
BallPlan VariedBall(Random& random);
// Full, and at the stumps.
BallPlan GoodBall(Random& random);
// Short, or sprayed about.
BallPlan BadBall(Random& random);

// Bowls innings after innings, from the match's seed upward, until that many balls have been added to the tally.
void BowlSpell(BowlingMatch match, const BowlingPlan& plan, int balls, MatchTally& tally);

}  // namespace wickora

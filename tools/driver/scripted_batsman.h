#pragma once

#include <functional>
#include <optional>

#include "core/words.h"
#include "driver/spectator.h"

namespace wickora {

enum class BattingControls { Swipe, SecondScheme, Remote };

// How to play one ball.
struct StrokePlan {
  bool leave = false;
  bool leg_side = false;
  // He lets it go if it is this far to either side when he would play.
  float too_wide = 9;
  // He plays when the ball is this near.
  float distance = 6.5f;
  // He sets off for a run while the ball rolls on this far from the bat; for each further run it must be farther.
  float run_beyond = 20;
  bool turns_back = false;
  bool dives = false;
};

struct BattingMatch {
  BattingControls controls = BattingControls::Swipe;
  int overs = 10;
  std::uint64_t seed = 1;
  // Otherwise as the team sheets have them.
  std::optional<BattingHand> hand;
  std::optional<BowlerTypes_> bowler;
};

// A player who bats an innings with only the driver's hands and eyes.
class ScriptedBatsman {
 public:
  // Opens the batting scene as the menus would.
  explicit ScriptedBatsman(const BattingMatch& match);

  Driver& game() { return game_; }

  // Waits for the bowler to be at his mark, skipping the opening scenes. False once the innings is over.
  bool AwaitBall();
  // Plays the ball and watches until the bowler is back at his mark or the innings is over.
  BallReport Face(const StrokePlan& plan);

  // Between balls: pauses, checks both scorecards against the total, and plays on.
  bool CheckScorecards();

  // Called after every frame of Face.
  std::function<void()> each_frame;

 private:
  struct Running {
    int runs_called = 0;
    Vec3 ball_last_seen{0};
  };

  bool BowlerAtMark();
  void AimArrow(bool right);
  void PlayStroke(bool leg_side, bool right);
  void CallRuns(const StrokePlan& plan, Running& running);
  void Press(std::string_view button);
  Vec2 OnScreen(float across, float down);

  BattingControls controls_;
  Driver game_;
};

// A decent player: he mostly times it, hits to both sides and takes some risks between the wickets.
StrokePlan VariedStroke(Random& random);

// Bats innings after innings, from the match's seed upward, and tells of that many balls.
void BatSpell(BattingMatch match, int balls, MatchTally& tally,
              const std::function<void(const BallReport&)>& each = {});

}  // namespace wickora

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"

// Following a match from what shows on the screen.
namespace wickora {

// What a spectator saw of one ball.
struct BallReport {
  Vec3 marker{0};
  // Frame by frame: the delivered ball, and the struck one.
  std::vector<View::Ball> flight;
  std::vector<Vec3> stroke;
  int runs = 0;
  bool legal = true;
  std::string how_out;  // The out card's word; empty if no wicket fell.
  int out_scenes = 0;
  bool watchdog = false;
  bool board_adds_up = true;

  bool struck() const { return !stroke.empty(); }
  std::optional<Vec3> PitchedAt() const;
  // Where the stroke went: 0 to 7, clockwise from behind the keeper.
  std::optional<int> EighthOfGround() const;
};

struct MatchTally {
  int balls = 0, legal_balls = 0, runs = 0;
  int dots = 0, singles = 0, twos = 0, threes = 0, fours = 0, sixes = 0, wides = 0;
  int wickets = 0, bowled = 0, caught = 0, run_out = 0;
  int watchdogs = 0, bad_boards = 0, errors = 0;

  void Add(const BallReport& ball);
  float RunsAnOver() const { return 6.0f * runs / legal_balls; }
  std::string Summary() const;
};

// The score bar, as read off the screen.
struct Board {
  int runs = 0, wickets = 0, legal_balls = 0;
  int batsmens_runs = 0, balls_faced = 0, stars = 0;
  std::string batsmen;
};

// Watches one ball, from before its run-up.
class Spectator {
 public:
  static constexpr int kFramesBetweenLooks = 6;

  explicit Spectator(Driver& game);

  // Call it after every frame. He reads the screen only now and then, and answers whether he just has.
  bool SeeFrame();
  BallReport Report() const;

 private:
  Driver& game_;
  View view_;
  int watchdogs_before_;
  Board before_;
  Board after_;
  BallReport report_;
  int frames_ = 0;
  bool out_card_showing_ = false;
};

// Throws unless an object of that name is showing.
Vec3 PlaceOf(Driver& game, std::string_view object);
// With the pause panel showing the batsmen's card: whether that card, and the bowlers' once `turn_to_bowlers` has
// brought it up, agree with the total.
bool ScorecardsAddUp(Driver& game, const std::function<void()>& turn_to_bowlers);
// The innings break or the result is showing.
bool InningsOver(Driver& game);

}  // namespace wickora

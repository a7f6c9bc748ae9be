// Bowls many balls in each way and prints what came of them, for tuning the field and the speeds.
#include <cstdlib>

#include "driver/scripted_bowler.h"

int main(int argc, char** argv) {
  using namespace wickora;
  const int balls = argc > 1 ? std::atoi(argv[1]) : 300;
  const std::pair<const char*, BowlingPlan> plans[] = {{"varied", VariedBall}, {"good", GoodBall}, {"bad", BadBall}};
  for (const BowlerTypes_ bowler : {BowlerTypes_::RightMedium, BowlerTypes_::RightOffSpinner}) {
    for (const auto& [name, plan] : plans) {
      MatchTally tally;
      BowlSpell({.bowler = bowler}, plan, balls, tally);
      fmt::print("{}, {}: {}\n", StyleWord(bowler), name, tally.Summary());
    }
  }
}

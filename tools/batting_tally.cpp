// Bats many balls with each control scheme and prints what came of them, for tuning the field and the speeds.
#include <array>
#include <cstdlib>

#include "driver/scripted_batsman.h"

int main(int argc, char** argv) {
  using namespace wickora;
  const int balls = argc > 1 ? std::atoi(argv[1]) : 300;
  const std::pair<const char*, BattingControls> schemes[] = {
      {"swipe", BattingControls::Swipe}, {"zones", BattingControls::SecondScheme}, {"remote", BattingControls::Remote}};
  for (std::uint64_t seed = 1; const auto& [name, controls] : schemes) {
    MatchTally tally;
    std::array<int, 8> wagon_wheel{};
    BatSpell({.controls = controls, .seed = std::exchange(seed, seed + 100)}, balls, tally,
             [&](const BallReport& ball) {
               if (const std::optional<int> eighth = ball.EighthOfGround()) ++wagon_wheel[*eighth];
             });
    fmt::print("{}: {}\n  strokes, clockwise from behind the keeper: {}\n", name, tally.Summary(),
               fmt::join(wagon_wheel, " "));
  }
}

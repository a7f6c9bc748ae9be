#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"

namespace wickora {

// A sitting: a random player keeps at one game until enough matches have reached their result.
struct SoakPlan {
  Edition edition = Edition::Phone;
  std::uint64_t seed = 1;  // Also chooses the overs and the control scheme.
  int matches = 1;
  int pictures_per_second = Driver::kFramesPerSecond;
  std::string address = "127.0.0.1";
};

struct SoakResult {
  int matches = 0;
  int balls = 0;
  int launches = 0;  // The first, and each after the game was closed.
  int watchdogs = 0;
  double game_seconds = 0;
  // Logged errors, boards that do not add up, and hangs. The first ends the sitting.
  std::vector<std::string> faults;
};

SoakResult Soak(const SoakPlan& plan);

}  // namespace wickora

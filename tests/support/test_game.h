#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"

namespace wickora {

// A driven game that fails its test if it logs an error: `TestGame game({.scene = "Batting", .seed = 3});`.
// Without a data folder its settings and saves stay in memory.
class TestGame : public Driver {
 public:
  using Driver::Driver;

  // In a scene of the test's own.
  explicit TestGame(std::function<void(Scene&)> build, Options options = {})
      : Driver((options.scene = "Test", options), {{"Test", std::move(build)}}) {}

  ~TestGame() { EXPECT_EQ(errors(), expected_errors); }

  int expected_errors = 0;
};

}  // namespace wickora

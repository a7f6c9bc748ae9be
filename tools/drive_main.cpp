/*
 * Reads commands from standard input until it closes or the game ends, and answers each before
 * reading the next.
 */
#include <cstdlib>
#include <iostream>

#include "driver/commands.h"
#include "driver/driver.h"
#include "support/temporary_folder.h"

int main(int argc, char** argv) {
  using namespace wickora;
  Options options;
  StayOnLoopback(options.config);
  const char* description = "Plays Wickora without a window: one command a line in, one line of JSON out";
  if (const auto status = ParseOptions(argc, argv, description, options)) return *status;
  try {
    std::optional<TemporaryFolder> scratch;
    // Declared before the driver and so destroyed after it: the game is gone before its folder is.
    if (options.data_folder.empty()) options.data_folder = scratch.emplace().path();
    Driver driver(options);
    for (std::string line; !driver.ended() && std::getline(std::cin, line);) {
      // std::endl flushes, so a caller that waits for each answer gets it at once.
      std::cout << Execute(driver, line) << std::endl;
    }
    driver.Quit();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wickora: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

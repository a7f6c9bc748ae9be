#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace wickora::baker {

// The body of a baker's `main`: given the arguments SCRIPT and FOLDER, calls `bake(line, folder)` for each line of
// the script that is not blank or a comment. A failure is reported with its line, as a compiler would.
template <typename Bake>
int BakeScript(int argc, char** argv, Bake bake) {
  std::ifstream script(argc == 3 ? argv[1] : "");
  if (!script) {
    std::fprintf(stderr, "usage: %s SCRIPT FOLDER\n", argv[0]);
    return 2;
  }
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    if (line.empty() || line.front() == '#') continue;
    try {
      bake(line, std::filesystem::path(argv[2]));
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s:%d: %s\n", argv[1], number, error.what());
      return 1;
    }
  }
  return 0;
}

}  // namespace wickora::baker

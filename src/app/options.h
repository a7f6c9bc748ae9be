#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/edition.h"

namespace wickora {

// Everything that the command line and the configuration file can say.
struct Options {
  Edition edition = Edition::Phone;
  std::string scene;  // Where to start in place of the splash.
  std::filesystem::path data_folder;
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool verbose = false;
  GameConfig config;
  // What each UDP port asks the system to keep of datagrams waiting, if not the engine's usual.
  std::optional<int> receive_buffer_bytes;
};

// Changes `options` as the arguments say. Answers an exit status when the program is to end at once, having printed
// the help, the version or one line on what is wrong.
std::optional<int> ParseOptions(int argc, const char* const* argv, const std::string& description, Options& options);

// Where an edition keeps its settings and saves unless told otherwise.
std::filesystem::path DefaultDataFolder(Edition edition);

}  // namespace wickora

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wickora {

class Engine;

// A sound as the game knows it: only the sound device ever reads its samples. The default clip is silent and over at
// once.
struct AudioClip {
  std::string path;  // such as "Anthem/India"
  float length = 0;  // Seconds.
};

// A missing or damaged clip is logged as an error, and gives the default one.
AudioClip LoadClip(Engine& engine, std::string_view path);

std::filesystem::path ClipFile(std::string_view path);

}  // namespace wickora

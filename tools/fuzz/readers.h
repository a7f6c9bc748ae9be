#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wickora::fuzz {

class Rig;

// One way in which bytes from outside reach the game.
struct Reader {
  std::string_view name;
  // Hands any bytes to a running game and plays on. Throws std::runtime_error if the game comes to harm.
  void (*read)(Rig& rig, std::string_view input);
  // Sound inputs that between them go everywhere this reader leads.
  std::vector<std::string> (*seeds)();
};

std::span<const Reader> Readers();
// Throws std::runtime_error if there is none of that name.
const Reader& ReaderNamed(std::string_view name);

}  // namespace wickora::fuzz

#pragma once

#include <string>

#include "platform/random.h"

namespace wickora::fuzz {

// Changes a few numbers, quoted values or whole lines. The text mostly stays well-formed, and so gets past the parsers
// to the game, which changes of single bytes seldom do.
std::string Mutated(std::string text, Random& random);

}  // namespace wickora::fuzz

#pragma once

#include <string>
#include <vector>

#include "samples.h"

// The finished sounds. Their levels are set against the commentary's, so that every source can play at one volume.
namespace wickora::baker {

struct Clip {
  std::string path;  // as the game asks for it
  Channels channels;
};

// Bat, ball, stumps, feet and the interface.
std::vector<Clip> Effects();
// The murmur of the ground, and its cheers.
std::vector<Clip> Crowd();
Clip MenuMusic();
// The fanfare that one line of the anthems' score describes. Throws when the line makes no sense.
Clip Fanfare(const std::string& line);

}  // namespace wickora::baker

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/state_machine.h"

namespace wickora::figure {

struct ClipFile {
  std::string name;
  std::string text;
};

// The figure's clips and state machines by name. The text they are written in is described in docs/clips.md.
struct ClipLibrary {
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips;
  std::map<std::string, std::shared_ptr<const StateMachine>, std::less<>> machines;
};

// Any file may use any other's names. Throws std::runtime_error with the file and line of a mistake.
ClipLibrary ParseClips(const std::vector<ClipFile>& files);

// All of assets/clips, read once.
const ClipLibrary& GameClips();

}  // namespace wickora::figure

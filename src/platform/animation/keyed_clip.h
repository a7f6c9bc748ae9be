#pragma once

#include <memory>
#include <vector>

#include "platform/animation/clip.h"

namespace wickora {

struct PoseKey {
  float time = 0;
  Vec3 position{0};
  Vec3 euler{0};  // degrees, not wrapped: key 0 and 720 for two turns
};

// Local poses over time for the objects that an animator drives: one track each, in the order of Animator::Drive.
struct KeyedClip {
  std::vector<std::vector<PoseKey>> tracks;  // an empty track leaves its object at rest
  std::vector<ClipEvent> events{};
  bool loops = false;
  bool eases = true;  // starts and ends at rest, as a camera does; otherwise at full speed, as a struck stump does
};

std::shared_ptr<const Clip> MakeClip(KeyedClip keys);

}  // namespace wickora

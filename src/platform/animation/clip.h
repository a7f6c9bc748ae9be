#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/math.h"

namespace wickora {

// How far a clip has carried its figure since its start, in the figure's axes at that start.
struct RootPose {
  Vec3 position{0};
  float yaw = 0;  // degrees
};

struct ClipEvent {
  float time = 0;  // seconds of clip time
  std::string name;
  int argument = 0;
};

// A movement of a skeleton over time. Clips are immutable and shared by every animator that plays them.
class Clip {
 public:
  virtual ~Clip() = default;

  // Writes the bones that the clip moves, each relative to its parent.
  virtual void Sample(float time, std::span<Pose> bones) const = 0;
  virtual RootPose Root(float /*time*/) const { return {}; }

  float length = 0;  // seconds
  bool loops = false;
  bool travels = false;           // whether Root ever leaves the origin
  std::vector<ClipEvent> events;  // in order of time
};

}  // namespace wickora

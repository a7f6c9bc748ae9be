#pragma once

#include <map>
#include <memory>
#include <vector>

#include "art/figure/controls.h"

namespace wickora::figure {

// A control's value as it is written. A hand can be given in three ways.
struct Setting {
  enum class Form { Plain, ArmAngles, HandPoint, BatMiddle };
  ControlValues values{};
  Form form = Form::Plain;
};

// The controls that one key, or one named pose, sets.
using KeyPose = std::map<Control, Setting>;

KeyPose Mirrored(const KeyPose& pose);

// A clip as it is written.
struct ClipScript {
  float length = 0;
  bool loops = false;
  std::map<float, KeyPose> keys;
  std::vector<ClipEvent> events;
};

ClipScript Mirrored(ClipScript script);

std::shared_ptr<const Clip> Compile(ClipScript script);

}  // namespace wickora::figure

#pragma once

#include "scenes/stadium.h"

// Under the developer setting these add their aids to a scene; otherwise they do nothing.
namespace wickora {

// The three frame-rate displays.
void AddFrameRateAids(Scene& scene);

// Markers on the field's fixed points, a probe down the pitch, and switches for the parts of the picture.
void AddFieldAids(const Stadium& stadium, Object& top_interface, Object& bottom_interface);

}  // namespace wickora

#pragma once

#include "platform/math.h"

namespace wickora {

// Darker below 1 and lighter above, at the same opacity.
inline Color Shaded(Color color, float brightness) { return {Vec3(color) * brightness, color.a}; }

inline Color Faded(Color color, float opacity) { return {Vec3(color), color.a * opacity}; }

}  // namespace wickora

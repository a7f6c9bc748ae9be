#pragma once

#include "art/stadium_style.h"

namespace wickora {

// The mown outfield, the pitch, the white lines and the rope, as children of `ground`.
void AddFieldLook(Object& ground, const StadiumStyle& style);

}  // namespace wickora

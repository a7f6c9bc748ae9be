#pragma once

#include "platform/math.h"

namespace wickora {

// -1 to 1, the same whenever it is asked for the same cell.
float Speckle(int x, int y);

// Smooth mottling from -1 to 1, with about one blotch per unit. It repeats after `period` units, a power of two.
float Mottle(Vec2 point, int period = 1024);

}  // namespace wickora

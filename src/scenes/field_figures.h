#pragma once

#include "art/figure.h"
#include "core/ground.h"
#include "fielding/steering.h"

namespace wickora {

// Stands a figure on the grass, looking at the striker.
inline Figure PlaceFigure(Object& body, float scale, const FigureSetup& setup) {
  body.SetLocalScale(Vec3(scale));
  Face(body, {0, 0, ground::kCreaseZ});
  return MakeFigure(body, setup);
}

}  // namespace wickora

#pragma once

#include "platform/scene/scene.h"

namespace wickora {

// The lettering that pops up with an umpire's signal: about 3 wide and 1.2 high, always turned to the camera.
enum class DecisionProp { Six, Four, Out, Wide };
Template DecisionPropTemplate(DecisionProp prop);

}  // namespace wickora

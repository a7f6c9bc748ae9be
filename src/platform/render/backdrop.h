#pragma once

#include "platform/scene/component.h"

namespace wickora {

// Marks its object's mesh as one that hides nothing, like the sky and the turf. Backdrops are drawn first, in the order
// in which their meshes were added, without the depth test that is a quarter of their cost to a software renderer.
class Backdrop final : public Component {};

}  // namespace wickora

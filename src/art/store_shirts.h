#pragma once

#include "core/teams.h"
#include "platform/render/texture.h"

namespace wickora {

// The kit store's picture of a shirt in a team's colours: 0 plain, 1 with hoops, 2 with a sash, 3 with stripes.
// Square.
TextureRef StoreShirtTexture(const KitColours& colours, int pattern);

}  // namespace wickora

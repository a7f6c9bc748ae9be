#pragma once

#include "core/teams.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace wickora {

inline constexpr float kHeldBatLength = 0.96f;

// A bat's grain, with its grip and stickers in a side's colours.
TextureRef HeldBatTexture(const KitColours& colours);

// The bat in a headset player's own hand: the top of the handle at the object's origin, the blade toward -y and its
// face toward +z. Answers its material.
MaterialRef AddHeldBatLook(Object& bat, const KitColours& colours);

}  // namespace wickora

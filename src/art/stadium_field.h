#pragma once

#include "art/stadium_style.h"
#include "platform/render/texture.h"

namespace wickora {

TextureRef GrassTexture();
TextureRef PitchTexture(const StadiumStyle& style);

// The mown outfield, the pitch, the white lines and the rope, as children of `ground`.
void AddFieldLook(Object& ground, const StadiumStyle& style, const TextureRef& grass, const TextureRef& pitch);

}  // namespace wickora

#pragma once

#include "art/stadium_style.h"
#include "platform/render/texture.h"

namespace wickora {

TextureRef CloudTexture();

// The sky, and the parkland and town beneath it, as children of `parent`. Answers the clouds, which may be turned.
Object& AddSkyLook(Object& parent, const StadiumStyle& style, const TextureRef& clouds);

}  // namespace wickora

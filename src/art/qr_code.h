#pragma once

#include <string>

#include "platform/render/texture.h"

namespace wickora {

// The smallest QR code, with its white margin. It holds up to 25 digits, capitals and " $%*+-./:"; making the picture
// of any other text throws std::invalid_argument.
TextureRef QrCodeTexture(std::string text);

}  // namespace wickora

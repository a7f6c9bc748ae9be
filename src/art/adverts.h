#pragma once

#include <string>
#include <vector>

#include "platform/render/texture.h"

// Advertisements for firms that do not exist.
namespace wickora {

// A board's texture holds this many advertisements, one above the other, each eight times as wide as it is high.
inline constexpr int kAdvertsOnBoard = 4;

// The textures that the boards show in turn.
std::vector<TextureRef> BoardTextures();

// Posters are 16 by 9.
inline constexpr int kPosterCount = 5;
Image PaintPoster(int index, int width);

// Where the build leaves a poster among the assets.
inline std::string PosterAsset(int index) { return "posters/" + std::to_string(index) + ".png"; }

}  // namespace wickora

#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace wickora {

// Textures that a material will change to. They are painted with their scene, so that the change stalls no picture.
class SpareTextures final : public Component {
 public:
  explicit SpareTextures(std::vector<TextureRef> textures) : textures(std::move(textures)) {}

  std::vector<TextureRef> textures;
};

}  // namespace wickora

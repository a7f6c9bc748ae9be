#pragma once

#include <glm/gtc/type_precision.hpp>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/lazy.h"

namespace wickora {

// Pixels in rows from the top, with straight (not premultiplied) opacity.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<glm::u8vec4> pixels;

  std::size_t area() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
  // Where the pixel at column x of row y lies in `pixels`.
  std::size_t IndexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

// A picture for the GPU, painted when first drawn. Texture coordinate (0, 0) is its top left.
struct Texture {
  Lazy<Image> image;
  bool repeats = false;
};
using TextureRef = std::shared_ptr<const Texture>;

inline TextureRef MakeTexture(std::function<Image()> paint, bool repeats = false) {
  return std::make_shared<const Texture>(Texture{Lazy<Image>(std::move(paint)), repeats});
}

}  // namespace wickora

#pragma once

#include <memory>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace wickora {

enum class Opacity { Solid, Cutout, Blended };

// A surface: vertex colour times `color` times the texture. Changing a material changes everything that shares it.
struct Material {
  TextureRef texture;
  Color color = kWhite;
  Vec2 uv_offset{0};
  Vec2 uv_scale{1};
  Opacity opacity = Opacity::Solid;
  bool lit = true;
  bool two_sided = false;
};
using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(Material material = {}) { return std::make_shared<Material>(std::move(material)); }

}  // namespace wickora

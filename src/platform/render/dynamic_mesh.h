#pragma once

#include <functional>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace wickora {

class MeshBuilder;

// Draws a see-through shape that is made anew, in world space, for every camera that pictures it.
class DynamicMesh final : public Component {
 public:
  using Build = std::function<void(MeshBuilder&, const Pose& eye)>;

  explicit DynamicMesh(Build build, TextureRef texture = {})
      : build(std::move(build)),
        material{.texture = std::move(texture), .opacity = Opacity::Blended, .lit = false, .two_sided = true} {}

  Build build;
  Material material;
};

}  // namespace wickora

#pragma once

#include <functional>
#include <string>

#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

// What the builders of the stadium and the props share.
namespace wickora {

// A child of `parent` that draws a shape of its own, in a material of its own.
MeshRenderer& AddShape(Object& parent, std::string name, std::function<void(MeshBuilder&)> build,
                       Material material = {});

// A soft white spot, for glare, sparks and flames.
TextureRef GlowTexture();

// The point at a bearing (0 along +z, 90 along +x) and a (radius, height) from the middle of the ground.
Vec3 AroundGround(float bearing, Vec2 radius_and_height);

// A stretch of the circle round the ground, drawn as so many straight pieces.
struct Arc {
  float from = 0;
  float to = 360;
  int pieces = 64;

  float At(float share) const { return from + (to - from) * share; }
};

// A line between two (radius, height) points, swept along an arc. It faces the middle when `top` is above `bottom`, and
// up when `top` is farther out.
struct SweptBand {
  Vec2 bottom;
  Vec2 top;
  Color color = kWhite;
  float top_brightness = 1;
  Rect uv{{0, 0}, {1, 1}};
};
void Sweep(MeshBuilder& mesh, const Arc& arc, const SweptBand& band);

}  // namespace wickora

#pragma once

#include <functional>
#include <span>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace wickora {

// Draws a mesh at its object while live. Disabling it hides the mesh and nothing else.
class MeshRenderer final : public Component {
 public:
  MeshRenderer(MeshRef mesh, MaterialRef material) : mesh(std::move(mesh)), material(std::move(material)) {}

  MeshRef mesh;
  MaterialRef material;
  // Drawn instead of `mesh` when it is small on the screen, and for its shadow. Optional.
  MeshRef simple_mesh;
  // Drawn instead of `mesh` when it is of a middling size on the screen. Optional.
  MeshRef middle_mesh;
  // For a skinned mesh: one matrix per bone, from the mesh's rest pose to the current one, in the object's space.
  std::function<std::span<const Mat4>()> skin;
  bool casts_shadow = false;
  // Drawn larger where it would take up less than this share of the view's height.
  float least_screen_share = 0;
  // Drawn as if its parent were turned like the camera.
  bool faces_camera = false;
};

// The material of an object's MeshRenderer, which it must have.
Material& MaterialOf(const Object& object);

}  // namespace wickora

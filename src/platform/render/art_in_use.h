#pragma once

#include "platform/render/dynamic_mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/spare_textures.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/scene.h"

namespace wickora {

// Every mesh and texture that a picture of the scene may need, also those hidden for now, which would otherwise stall
// the picture in which they first show. `visit` takes a MeshRef and a TextureRef, either of which may be empty.
template <class Visit>
void ForEachArt(const Scene& scene, const UiDrawList& interface, Visit&& visit) {
  scene.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
    visit(renderer.mesh);
    visit(renderer.simple_mesh);
    visit(renderer.middle_mesh);
    if (renderer.material) visit(renderer.material->texture);
  });
  scene.ForEach<DynamicMesh>([&](const DynamicMesh& dynamic) { visit(dynamic.material.texture); });
  scene.ForEach<SpareTextures>([&](const SpareTextures& spares) {
    for (const TextureRef& texture : spares.textures) visit(texture);
  });
  for (const UiItem& item : interface) {
    if (const auto* box = std::get_if<UiBox>(&item.shape)) visit(box->texture);
  }
}

}  // namespace wickora

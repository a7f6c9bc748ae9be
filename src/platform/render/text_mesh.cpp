/*
 * Draws the text as two cards sharing one texture, a translucent shadow behind the coloured
 * letters, laid afresh from the current fields whenever DynamicMesh calls Build.
 */
#include "platform/render/text_mesh.h"

#include "platform/render/dynamic_mesh.h"
#include "platform/render/fonts.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/object.h"

namespace wickora {
namespace {

constexpr float kPixelsPerEm = 160;
constexpr Vec3 kShadowOffset{0.025f, -0.035f, 0.02f};  // In ems.

}  // namespace

void TextMesh::OnCreate() {
  card_ = object().Add<DynamicMesh>([this](MeshBuilder& mesh, const Pose&) { Build(mesh); });
}

void TextMesh::Build(MeshBuilder& mesh) {
  if (!live() || text.empty()) return;
  // Only a changed text is rasterised again; size, colour and pose take effect without it. An
  // image 320 pixels wide makes a card 2 ems wide.
  if (std::exchange(painted_text_, text) != text) {
    const Image letters = Fonts().Rasterise(text, kPixelsPerEm, FontWeight::Black);
    painted_ems_ = Vec2(letters.width, letters.height) / kPixelsPerEm;
    card_->material.texture = MakeTexture([letters] { return letters; });
  }
  mesh.Place(object().drawn_position(), object().rotation(), glm::abs(object().scale()) * size);
  mesh.SetColor({0, 0, 0, color.a * 0.6f}).Card(kShadowOffset, painted_ems_);
  mesh.SetColor(color).Card({}, painted_ems_);
}

}  // namespace wickora

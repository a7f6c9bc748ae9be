/*
 * Wraps shape functions as drawn child objects, and supplies a glow picture and the geometry of
 * circles round the ground. AddShape runs a shape's function on a fresh builder inside the mesh's
 * callback. Sweep serves such functions with curved walls, floors and slopes, placing positions
 * and normals alike through AroundGround.
 */
#include "art/scenery.h"

#include "art/shading.h"
#include "platform/render/painter.h"
#include "platform/scene/object.h"

namespace wickora {

MeshRenderer& AddShape(Object& parent, std::string name, std::function<void(MeshBuilder&)> build, Material material) {
  MeshRef mesh = MakeMesh([build = std::move(build)] {
    MeshBuilder builder;
    build(builder);
    return builder.Finish();
  });
  Object& child = parent.CreateChild(std::move(name));
  child.layer = parent.layer;
  return child.Add<MeshRenderer>(std::move(mesh), MakeMaterial(std::move(material)));
}

TextureRef GlowTexture() {
  return MakeTexture([] {
    Painter painter(64, 64);
    // Solid white out to 6.25 pixels from the middle and clear from 31.25, just short of the edge
    // at 32, so no square outline shows.
    painter.Fill(
        Paint([](Vec2 at) { return Faded(kWhite, std::pow(Clamp01(1.25f - glm::length(at - 32.0f) / 25), 2.0f)); }));
    return painter.Finish();
  });
}

Vec3 AroundGround(float bearing, Vec2 radius_and_height) {
  const float angle = glm::radians(bearing);
  return {std::sin(angle) * radius_and_height.x, radius_and_height.y, std::cos(angle) * radius_and_height.x};
}

void Sweep(MeshBuilder& mesh, const Arc& arc, const SweptBand& band) {
  // The normal is this turned a quarter: a wall's (0, 1) becomes (-1, 0), toward the middle. `top`
  // and `bottom` must differ, as a zero length cannot be normalised.
  const Vec2 rise = glm::normalize(band.top - band.bottom);
  mesh.Sheet(arc.pieces, 1, [&](Vec2 at) {
    return Vertex{AroundGround(arc.At(at.x), Lerp(band.top, band.bottom, at.y)),
                  AroundGround(arc.At(at.x), {-rise.y, rise.x}), band.uv.min + band.uv.size() * at,
                  Shaded(band.color, Lerp(band.top_brightness, 1.0f, at.y))};
  });
}

}  // namespace wickora

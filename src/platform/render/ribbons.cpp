/*
 * Draws lines and trails as flat strips turned toward the eye. Each component adds a DynamicMesh
 * whose callback makes RibbonPoints for BuildRibbon, which lays a Sheet one cell high along them.
 * A trail's path is recorded in OnLateFrame, oldest point first.
 */
#include "platform/render/ribbons.h"

#include <algorithm>
#include <cmath>

#include "platform/render/dynamic_mesh.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

struct RibbonPoint {
  Vec3 position;
  float width;
  float opacity = 1;
};

void BuildRibbon(MeshBuilder& mesh, const std::vector<RibbonPoint>& points, Color color, Vec3 eye) {
  const int last = static_cast<int>(points.size()) - 1;
  if (last < 1) return;
  // Clamped, so that the end points take their direction from their one neighbour.
  const auto point = [&](int index) { return points[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
  mesh.SetColor(color).Sheet(last, 1, [&](Vec2 at) {
    // Rounding recovers the point's index from Sheet's fraction: with `last` 4, 0.75 gives 3.
    const int index = static_cast<int>(std::lround(at.x * static_cast<float>(last)));
    const RibbonPoint here = point(index);
    const Vec3 along = point(index + 1).position - point(index - 1).position;
    // Square to both the path and the line of sight, so the strip shows its full width.
    const Vec3 across = Normalized(glm::cross(along, eye - here.position));
    return Vertex{.position = here.position + across * here.width * (at.y - 0.5f), .color = {1, 1, 1, here.opacity}};
  });
}

}  // namespace

void LineRenderer::OnCreate() {
  object().Add<DynamicMesh>([this](MeshBuilder& mesh, const Pose& eye) {
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : points) ribbon.push_back({point, width});
    // The DynamicMesh is a component of its own, so the line's own state is checked here.
    if (live()) BuildRibbon(mesh, ribbon, color, eye.position);
  });
}

void TrailRenderer::OnCreate() {
  object().Add<DynamicMesh>([this](MeshBuilder& mesh, const Pose& eye) {
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : path_) {
      // From 1 when new to 0 at `seconds`. At a quarter, the width is 0.475 of the full one and
      // the opacity 0.25.
      const float freshness = 1 - static_cast<float>(engine().time() - point.time) / seconds;
      ribbon.push_back({point.position, width * Lerp(0.3f, 1.0f, freshness), Clamp01(freshness)});
    }
    BuildRibbon(mesh, ribbon, color, eye.position);
  });
}

void TrailRenderer::OnLateFrame() {
  const double now = engine().time();
  while (!path_.empty() && now - path_.front().time > seconds) path_.pop_front();
  const Vec3 position = object().drawn_position();
  // Standing still adds no points, so neighbours differ and the old trail runs out.
  if (path_.empty() || path_.back().position != position) path_.push_back({position, now});
}

}  // namespace wickora

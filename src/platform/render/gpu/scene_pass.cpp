#include "platform/render/gpu/scene_pass.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <thread>

#include "platform/render/backdrop.h"
#include "platform/render/camera.h"
#include "platform/render/dynamic_mesh.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace wickora {
namespace {

// Below these shares of the view's height a mesh gives way to its middle form, then to its simple one. A middle
// figure differs from a fine one by a pixel at most.
constexpr float kFullDetailShare = 0.45f;
constexpr float kDetailShare = 0.16f;
// A software renderer poses and tiles triangles on one thread and paints them on one a core. Once the figures in view
// have this many triangles for every core, posing them takes longer than painting the backdrops.
constexpr std::size_t kManyPosedTrianglesTimesCores = 225'000;
// How far a posed figure may reach, in radii of its rest pose.
constexpr float kPosedReach = 2.5f;
// See-through things centred below this height are markings on the ground, and shadows fall on them.
constexpr float kDecalHeight = 0.02f;

bool Shows(const Camera& camera, const Component& drawn) {
  return drawn.live() && (camera.layers >> drawn.object().layer & 1);
}

float LargestScale(const Mat4& model) {
  return std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
}

// Confines drawing to the camera's part of the window, clears it and answers its aspect.
float OpenViewport(const Camera& camera, glm::ivec2 window_size) {
  const glm::ivec2 corner(glm::round(Vec2(camera.viewport.min.x, 1 - camera.viewport.max.y) * Vec2(window_size)));
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(camera.viewport.size() * Vec2(window_size))), 1);
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
  gl::Switch(GL_SCISSOR_TEST, size != window_size);
  glDepthMask(GL_TRUE);
  glClearColor(camera.clear_color.r, camera.clear_color.g, camera.clear_color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  return static_cast<float>(size.x) / static_cast<float>(size.y);
}

}  // namespace

ScenePass::View::View(const Camera& camera, float aspect)
    : eye{camera.object().drawn_position(), camera.object().rotation()},
      half_height_at_one(std::tan(glm::radians(camera.field_of_view) / 2)) {
  view_projection =
      glm::perspectiveLH_NO(glm::radians(camera.field_of_view), aspect, camera.near_distance, camera.far_distance) *
      glm::translate(glm::mat4_cast(glm::conjugate(eye.rotation)), -eye.position);
  const auto row = [this](int index) { return glm::row(view_projection, index); };
  planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2)};
  for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

bool ScenePass::View::Sees(Vec3 centre, float radius) const {
  return std::ranges::all_of(planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(centre, 1)) > -radius; });
}

float ScenePass::View::ScreenShare(Vec3 centre, float radius) const {
  return radius / (half_height_at_one * std::max(glm::distance(centre, eye.position), 1e-3f));
}

void ScenePass::Draw(const Scene& scene, const Camera& camera, glm::ivec2 window_size) {
  view_ = View(camera, OpenViewport(camera, window_size));
  const Sunlight* sunlight = scene.Find<Sunlight>();
  lighting_ = sunlight ? sunlight->lighting : Lighting{};
  lighting_.to_sun = glm::normalize(lighting_.to_sun);
  shadow_material_.color = lighting_.shadow;

  for (std::vector<Item>* items : {&backdrops_, &solids_, &shadows_, &decals_, &see_through_}) items->clear();
  scene.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
    if (renderer.mesh && renderer.material && Shows(camera, renderer)) Collect(renderer);
  });

  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  DrawSorted(backdrops_);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  DrawSolids();
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  DrawSorted(decals_);
  DrawShadows();
  DrawSorted(see_through_);
  DrawDynamicMeshes(scene, camera);
}

Mat4 ScenePass::ModelMatrix(const MeshRenderer& renderer, const GpuMesh& mesh) const {
  Mat4 model = renderer.object().DrawMatrix();
  const Vec3 position(model[3]);
  if (renderer.faces_camera) {
    model = glm::scale(glm::mat4_cast(view_.eye.rotation * renderer.object().local_rotation()),
                       glm::abs(renderer.object().scale()));
    model[3] = Vec4(position, 1);
  }
  if (renderer.least_screen_share > 0) {
    const float radius = mesh.bounds.radius * LargestScale(model);
    const float growth = std::max(1.0f, renderer.least_screen_share / view_.ScreenShare(position, radius));
    model = glm::scale(model, Vec3(growth));
    // What has grown must not sink into the grass.
    if (position.y >= 0) model[3].y = std::max(position.y, radius * (growth - 1) + std::min(position.y, radius));
  }
  return model;
}

void ScenePass::Collect(const MeshRenderer& renderer) {
  const GpuMesh& simple = art_.Get(renderer.simple_mesh ? renderer.simple_mesh : renderer.mesh);
  const Mat4 model = ModelMatrix(renderer, simple);
  const Vec3 centre(model * Vec4(simple.bounds.centre, 1));
  const float radius = simple.bounds.radius * LargestScale(model);
  const float reach = renderer.skin ? radius * kPosedReach : radius;

  const bool seen = view_.Sees(centre, reach);
  const Vec3 shadow_centre = centre - lighting_.to_sun * (centre.y / lighting_.to_sun.y);
  const bool shadow_seen = renderer.casts_shadow && view_.Sees(shadow_centre, reach / lighting_.to_sun.y);
  if (!seen && !shadow_seen) return;

  const std::span<const Mat4> bones = renderer.skin ? renderer.skin() : std::span<const Mat4>();
  if (shadow_seen) shadows_.push_back({&simple, &shadow_material_, model, bones});
  if (!seen) return;

  const float share = view_.ScreenShare(centre, radius);
  const MeshRef& detailed = share > kFullDetailShare || !renderer.middle_mesh ? renderer.mesh : renderer.middle_mesh;
  Item item{share > kDetailShare ? &art_.Get(detailed) : &simple, renderer.material.get(), model, bones};
  if (renderer.object().Get<Backdrop>()) {
    backdrops_.push_back(item);
  } else if (item.material->opacity != Opacity::Blended) {
    // Small things hide large ones, and a hidden pixel costs less.
    item.order = radius;
    solids_.push_back(item);
  } else if (std::abs(centre.y) < kDecalHeight) {
    item.order = centre.y;
    decals_.push_back(item);
  } else {
    item.order = -glm::distance(centre, view_.eye.position);
    see_through_.push_back(item);
  }
}

void ScenePass::DrawSolids() {
  // A software renderer's other threads paint what has been handed to them while this one poses the figures and cuts
  // their corners into tiles. When many figures keep it busy for longer than the backdrops keep them, the still things
  // are handed over with the backdrops.
  std::size_t posed_triangles = 0;
  for (const Item& item : solids_) posed_triangles += item.bones.empty() ? 0 : item.mesh->geometry.index_count() / 3;
  std::span<Item> rest = solids_;
  static const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
  if (posed_triangles * cores >= kManyPosedTrianglesTimesCores) {
    const auto figures = std::ranges::stable_partition(solids_, [](const Item& item) { return item.bones.empty(); });
    DrawSorted({solids_.begin(), figures.begin()});
    rest = {figures.begin(), figures.end()};
  }
  glFlush();
  DrawSorted(rest);
}

void ScenePass::DrawSorted(std::span<Item> items) {
  std::ranges::stable_sort(items, {}, &Item::order);
  for (const Item& item : items) DrawItem(item);
}

// Each caster is flattened onto the ground. The stencil lets every pixel darken only once.
void ScenePass::DrawShadows() {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  for (const Item& item : shadows_) DrawItem(item, SceneShader::kShadow);
  glDisable(GL_STENCIL_TEST);
}

void ScenePass::DrawDynamicMeshes(const Scene& scene, const Camera& camera) {
  scene.ForEach<DynamicMesh>([&](const DynamicMesh& dynamic) {
    if (!Shows(camera, dynamic)) return;
    MeshBuilder builder;
    dynamic.build(builder, view_.eye);
    const MeshData shape = builder.Finish();
    if (shape.indices.empty()) return;
    dynamic_mesh_.Fill(shape, GL_STREAM_DRAW);
    DrawItem({&dynamic_mesh_, &dynamic.material});
  });
}

void ScenePass::DrawItem(const Item& item, int features) {
  const Material& material = *item.material;
  if (!item.bones.empty()) features |= SceneShader::kSkinned;
  if (material.texture) features |= SceneShader::kTextured;
  if (material.opacity == Opacity::Cutout) features |= SceneShader::kCutout;
  if (material.lit) features |= SceneShader::kLit;
  const SceneShader& shader = shaders_.try_emplace(features, features).first->second;

  const std::array light{lighting_.to_sun, lighting_.sun, lighting_.sky, lighting_.ground, view_.eye.position};
  shader.program.Use();
  glUniformMatrix4fv(shader.view_projection, 1, GL_FALSE, glm::value_ptr(view_.view_projection));
  glUniformMatrix4fv(shader.model, 1, GL_FALSE, glm::value_ptr(item.model));
  glUniform3fv(shader.light, light.size(), glm::value_ptr(light[0]));
  glUniform4fv(shader.tint, 1, glm::value_ptr(material.color));
  glUniform4f(shader.uv_transform, material.uv_scale.x, material.uv_scale.y, material.uv_offset.x,
              material.uv_offset.y);
  if (!item.bones.empty()) {
    glUniformMatrix4fv(shader.bones, static_cast<GLsizei>(item.bones.size()), GL_FALSE, glm::value_ptr(item.bones[0]));
  }
  if (material.texture) glBindTexture(GL_TEXTURE_2D, art_.Get(material.texture));

  gl::Switch(GL_CULL_FACE, !material.two_sided);
  glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
  DrawTriangles(item);
}

// Neighbouring sectors that are in view go in one call.
void ScenePass::DrawTriangles(const Item& item) {
  const auto draw = [&](std::size_t first, std::size_t end) {
    if (first == end) return;
    item.mesh->geometry.Draw(first, end - first);
    ++counts_.calls;
    counts_.triangles += static_cast<int>((end - first) / 3);
  };
  std::size_t first = 0;
  for (const auto& [first_index, index_count, bounds] : item.mesh->sectors) {
    if (view_.Sees(item.model * Vec4(bounds.centre, 1), bounds.radius * LargestScale(item.model))) continue;
    draw(std::exchange(first, first_index + index_count), first_index);
  }
  draw(first, item.mesh->geometry.index_count());
}

}  // namespace wickora

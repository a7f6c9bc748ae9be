/*
 * Rebuilds a particle effect from its style, a seed and the time since its start, keeping no state
 * for single particles. OnStart fixes the time and the seed and adds a DynamicMesh that calls
 * Build, which finds each particle's age, skips the unborn and the spent, and adds a Card for the
 * rest.
 */
#include "platform/render/particles.h"

#include <cmath>

#include "platform/render/dynamic_mesh.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

// Evenly over the cap of a sphere round the forward axis.
Vec3 SomeDirection(float spread, Random& random) {
  // Equal steps along the axis cut equal areas from a sphere, so a uniform pick is even; 180
  // degrees gives -1 to 1, the whole sphere.
  const float ahead = random.Float(std::cos(glm::radians(spread)), 1);
  const float round = glm::radians(random.Float(0, 360));
  return {Vec2(std::cos(round), std::sin(round)) * std::sqrt(std::max(0.0f, 1 - ahead * ahead)), ahead};
}

}  // namespace

void Particles::OnStart() {
  start_time_ = engine().time() + style_.delay;
  seed_ = static_cast<std::uint64_t>(engine().decoration_random().Int(0, 1 << 30));
  object().Add<DynamicMesh>([this](MeshBuilder& mesh, const Pose& eye) { Build(mesh, eye); }, style_.texture);
}

void Particles::Build(MeshBuilder& mesh, const Pose& eye) const {
  const Vec3 origin = object().ToWorld(style_.origin);
  const Quat rotation = object().rotation();
  const float scale = std::abs(object().scale().y);
  const float period = style_.stream ? style_.life : style_.repeat;
  for (int index = 0; index < style_.count; ++index) {
    // With 60 particles and a life of 1, number 30 starts half a second late.
    const float lag = style_.stream ? style_.life * static_cast<float>(index) / static_cast<float>(style_.count) : 0;
    const float elapsed = static_cast<float>(engine().time() - start_time_) - lag;
    // With a period of 2, an elapsed 5 is generation 2 at age 1. Without a period the age just
    // grows, so the burst comes once.
    const float generation = period > 0 ? std::floor(elapsed / period) : 0;
    const float age = elapsed - generation * period;
    if (elapsed < 0 || age > style_.life) continue;

    // The same seed on each call keeps a particle on its course; a new generation draws afresh.
    Random random(seed_ + static_cast<std::uint64_t>(static_cast<int>(generation) * style_.count + index));
    const Vec3 velocity =
        rotation * SomeDirection(style_.spread, random) * random.Float(style_.least_speed, style_.speed);
    // The integral of a speed that decays exponentially, hence a drag above 0.
    const float coasted = (1 - std::exp(-style_.drag * age)) / style_.drag;
    const Vec3 travel = velocity * coasted - kUp * style_.gravity * (age - coasted) / style_.drag;
    const float spent = age / style_.life;
    // Squaring holds the tint back: halfway through life it is a quarter in.
    mesh.SetColor(random.Pick(style_.colors) * Lerp(kWhite, style_.final_tint, spent * spent));
    mesh.Place(origin + travel * scale,
               eye.rotation * FromEuler(Vec3(1, 0, 0.6f) * random.Float(-1, 1) * style_.spin * age));
    mesh.Card({}, Vec2(Lerp(style_.size, style_.final_size, spent) * scale));
  }
}

}  // namespace wickora

#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace wickora {

class MeshBuilder;

struct ParticleStyle {
  TextureRef texture;  // Without one they are plain squares.
  std::vector<Color> colors{kWhite};
  Color final_tint{1, 1, 1, 0};
  int count = 60;
  float life = 1;  // Seconds.
  float size = 0.2f;
  float final_size = 0.2f;
  Vec3 origin{0};      // In its object's space.
  float spread = 180;  // Degrees from the object's forward axis.
  float least_speed = 1;
  float speed = 3;
  float drag = 0.01f;  // The share of its speed lost each second; above 0.
  float gravity = 0;
  float spin = 0;  // Degrees a second, at most.
  // A stream is let out evenly and for ever. Otherwise all burst out together, once or every `repeat` seconds.
  bool stream = false;
  float delay = 0;
  float repeat = 0;
};

// Sparks, flames or confetti. Where each one is follows from the effect's age, so an undrawn effect costs nothing.
class Particles final : public Component {
 public:
  explicit Particles(ParticleStyle style) : style_(std::move(style)) {}

  void OnStart() override;

 private:
  void Build(MeshBuilder& mesh, const Pose& eye) const;

  ParticleStyle style_;
  double start_time_ = 0;
  std::uint64_t seed_ = 0;
};

}  // namespace wickora

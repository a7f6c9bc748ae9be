#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

// A sun, and the light that the sky and the ground throw into the shade.
struct Lighting {
  Vec3 to_sun{-0.52f, 0.76f, -0.39f};
  Vec3 sun{0.48f, 0.45f, 0.38f};
  Vec3 sky{0.64f, 0.67f, 0.73f};
  Vec3 ground{0.50f, 0.53f, 0.46f};
  Color shadow = Rgb(0x06180f, 0.40f);
};

// Lights the whole scene while it shows. A scene without one has the default lighting.
class Sunlight final : public Component {
 public:
  explicit Sunlight(const Lighting& lighting) : lighting(lighting) {}

  Lighting lighting;
};

}  // namespace wickora

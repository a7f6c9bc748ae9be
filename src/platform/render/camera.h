#pragma once

#include <cstdint>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace wickora {

// Looks along its object's forward axis. Of the live cameras that fill the window, only the one with the highest
// `order` (the last added among equals) is drawn; live cameras with a smaller viewport are drawn over it.
class Camera final : public Component {
 public:
  explicit Camera(float field_of_view = 60) : field_of_view(field_of_view) {}

  float field_of_view;  // Vertical, in degrees.
  float near_distance = 0.3f;
  float far_distance = 600;
  Color clear_color = Rgb(0x8ec5f0);
  Rect viewport{{0, 0}, {1, 1}};  // In fractions of the window, from its top left.
  int order = 0;
  std::uint32_t layers = ~0u;  // One bit for each object layer that it sees.
};

}  // namespace wickora

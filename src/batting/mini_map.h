#pragma once

#include <array>

#include "platform/scene/component.h"

namespace wickora {

class NonStrikerBatsman;
class Widget;

// A plan of the pitch that shows where the batsmen are, from their first run until the ball ends.
class MiniMap final : public Component {
 public:
  // Canvas units for one unit along the pitch, and across it.
  static constexpr float kScaleAlong = 11;
  static constexpr float kScaleAcross = 9;

  struct Runner {
    Link<NonStrikerBatsman> runner;
    Link<Widget> dot;
  };
  struct Links {
    Link<Widget> MiniMap_;
    std::array<Runner, 2> runners;
  };
  Wiring<Links> links{this};

  void OnLateFrame() override;
};

}  // namespace wickora

#pragma once

#include "platform/scene/component.h"

namespace wickora {

class Widget;

// The bar on which a marker shows how a stroke was timed: early at the bottom, late at the top.
class TimingBar final : public Component {
 public:
  struct Links {
    Link<Widget> AccuracyImage_;
  };
  Wiring<Links> links{this};

  // Shows the bar with the marker where it was, or at a height from the bar's middle.
  void Show();
  void ShowAt(float marker_y);
  void Hide();
};

}  // namespace wickora

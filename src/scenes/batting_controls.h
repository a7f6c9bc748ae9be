#pragma once

#include "art/theme.h"
#include "batting/timing_bar.h"
#include "batting/touch_controls.h"
#include "scenes/hint_card.h"

// The batting controls that a match and practice share.
namespace wickora {

// Hidden, at the screen's left edge.
TimingBar& AddTimingBar(theme::Parent screen);

// The second touch scheme: three zones side by side, behind everything else on the screen, and the aiming arrow.
struct SecondScheme {
  Widget& zones;
  TouchControls& controls;

  void Show(bool show) const;
};
// The zones' captions stand `caption_height` above the screen's bottom edge.
SecondScheme AddSecondScheme(theme::Parent screen, Object& batsman, float caption_height);

// How to play at a ball that is on its way.
Hint SwipeHint();
Hint SecondSchemeHint();

}  // namespace wickora

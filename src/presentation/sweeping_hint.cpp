/*
 * Shifts a widget about its starting offsets by a sine of real time; moving both corners alike
 * keeps its size.
 */
#include "presentation/sweeping_hint.h"

#include <cmath>

#include "platform/scene/engine.h"
#include "platform/ui/widget.h"

namespace wickora {

void SweepingHint::OnStart() { rest_ = object().Get<Widget>()->place.offsets; }

void SweepingHint::OnFrame() {
  const Vec2 shift = reach_ * static_cast<float>(std::sin(engine().real_time() * 3.5));
  object().Get<Widget>()->place.offsets = {rest_.min + shift, rest_.max + shift};
}

}  // namespace wickora

/*
 * Each late frame shows or hides the map by the first runner's has_run, and moves both dots while
 * it shows.
 */
#include "batting/mini_map.h"

#include "batting/runner.h"
#include "platform/scene/object.h"
#include "platform/ui/widget.h"

namespace wickora {

void MiniMap::OnLateFrame() {
  const bool running = links->runners[0].runner->has_run();
  links->MiniMap_->Show(running);
  if (!running) return;
  for (const auto& [runner, dot] : links->runners) {
    const Vec3 position = runner->object().position();
    const Vec2 size = dot->place.offsets.size();
    // A runner at x 1, z 5 puts his dot at 9, -55.
    dot->place = At(anchor::kCentre, position.x * kScaleAcross, -position.z * kScaleAlong, size.x, size.y);
  }
}

}  // namespace wickora

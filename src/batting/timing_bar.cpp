/*
 * Switches the timing bar on and off and places its marker.
 */
#include "batting/timing_bar.h"

#include "platform/scene/object.h"
#include "platform/ui/widget.h"

namespace wickora {

void TimingBar::Show() { object().SetActive(true); }

void TimingBar::ShowAt(float marker_y) {
  Place& place = links->AccuracyImage_->place;
  const Vec2 size = place.offsets.size();
  // The sign flips because early belongs at the bottom: -110 becomes an offset of 110.
  place = At(anchor::kCentre, place.offsets.centre().x, -marker_y, size.x, size.y);
  Show();
}

void TimingBar::Hide() { object().SetActive(false); }

}  // namespace wickora

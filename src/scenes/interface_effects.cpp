/*
 * Adds a poster carousel and a blink to widgets by attaching scripts to their objects.
 */
#include "scenes/interface_effects.h"

#include "art/adverts.h"
#include "frontend/interface_effects.h"

namespace wickora {

Widget& AddPosterCarousel(theme::Parent parent, const Place& place) {
  constexpr float kSecondsEach = 3;
  Picture& frame = theme::Box(parent, "Carousel", place, theme::kNight, 12);
  std::vector<swipeImage::Slide> slides;
  for (int poster = 0; poster < kPosterCount; ++poster) {
    slides.push_back({theme::Box(frame, "Poster", Inset(3), kWhite, 9), PosterAsset(poster)});
    // The posters all fill the same inset, so they start disabled; otherwise the last would cover
    // the rest.
    slides.back().adsImage_->SetEnabled(false);
  }
  frame.object().Add<swipeImage>(std::move(slides), kSecondsEach);
  return frame;
}

// The script goes on the parent, so the widget must already have one.
void MakeBlink(Widget& widget) { widget.object().parent()->Add<textAnimator>().links = {.text_ = widget.object()}; }

}  // namespace wickora

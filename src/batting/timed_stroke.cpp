/*
 * Grades a stroke by the ball's distance, moves the bar's marker to match and sets the speed of
 * the batsman's animation.
 */
#include "batting/timed_stroke.h"

#include "batting/timing_bar.h"
#include "bowling/ball.h"
#include "platform/animation/animator.h"

namespace wickora {

StrokeTiming TimeStroke(const BallScript& ball, float distance, TimingBar& bar, Animator& batsman) {
  const bool touched = ball.Hitted_ || ball.HittedWithBat_ || ball.HittedWithWicket_;
  if (touched || !InHittingWindow(distance)) {
    // A touched ball is marked too late however far off it is.
    bar.ShowAt(!touched && distance > kHittingWindowFar ? kMarkerTooEarly : kMarkerTooLate);
    return {};
  }
  const std::optional<TimingBand> band = TimingBandAt(distance);
  bar.Show();
  if (band) {
    bar.ShowAt(band->marker_y);
    batsman.speed = band->stroke_speed;
  }
  // A ball inside the window but in no band still counts as in time, with the animation speed
  // unchanged.
  return {.in_time = true, .band = band};
}

}  // namespace wickora

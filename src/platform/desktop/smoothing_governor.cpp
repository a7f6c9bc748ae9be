/*
 * Weighs slow pictures against quick ones, and gives up smoothing for a while once the slow ones
 * lead by enough.
 */
#include "platform/desktop/smoothing_governor.h"

#include <algorithm>
#include <utility>

namespace wickora {
namespace {

constexpr int kSlowPicturesBorne = 30;
constexpr float kWaitGrowth = 4;

}  // namespace

bool SmoothingGovernor::AllowsSmoothing(float picture_seconds) {
  const bool slow = picture_seconds > slow_picture_seconds_;
  if (wait_ > 0) {
    // A slow picture does not shorten the wait.
    if (!slow) wait_ -= picture_seconds;
  } else {
    // Stops at zero, so a long quick spell earns no credit against later slow pictures.
    slow_pictures_ = std::max(0, slow_pictures_ + (slow ? 1 : -1));
    if (slow_pictures_ >= kSlowPicturesBorne) {
      slow_pictures_ = 0;
      // The waits grow from 20 to 80 to 320 seconds.
      wait_ = std::exchange(next_wait_, next_wait_ * kWaitGrowth);
    }
  }
  return wait_ <= 0;
}

}  // namespace wickora

/*
 * Moves between open and shut once per poll, by the caller's clock alone.
 */
#include "platform/net/call_door.h"

#include <algorithm>

namespace wickora {

void CallDoor::Hear(double now, int calls) {
  if (!open_) {
    if (calls > 0) last_call_ = now;
    open_ = now >= shut_until_ || now - last_call_ >= kQuietSecondsToOpen;
    return;
  }
  if (calls <= kMostCallsInAPoll) {
    shut_for_ = 0;
    return;
  }
  // Floods at every reopening give 2, 4, 8, 16, then 30 seconds.
  shut_for_ = shut_for_ > 0 ? std::min(2 * shut_for_, kLongestSecondsShut) : kFirstSecondsShut;
  shut_until_ = now + shut_for_;
  last_call_ = now;
  open_ = false;
}

}  // namespace wickora

/*
 * Records an over's balls by slot and copies its opening marks.
 */
#include "presentation/over_ball_strip.h"

namespace wickora {

void OverBallStrip::Mark(int slot, std::string_view text, StripColour colour) {
  if (slot < 0 || slot >= std::ssize(slots)) return;
  Slot& marked = slots[static_cast<std::size_t>(slot)];
  // Empty text clears the label but keeps the dot; "0" sets the dot but keeps the label.
  if (!text.empty()) marked.dot = text == "0";
  if (text != "0") marked.label = text;
  marked.colour = colour;
}

OverBallStrip OverBallStrip::After(int deliveries) const {
  OverBallStrip strip;
  for (int i = 0; i < deliveries && i < std::ssize(slots); ++i) strip.slots[i] = slots[i];
  return strip;
}

}  // namespace wickora

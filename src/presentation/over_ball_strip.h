#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wickora {

enum class StripColour { Red, Blue, Black };

// What each ball of this over produced. The score bar shows it.
struct OverBallStrip {
  // A slot that has both a label and the dot is shown as its label.
  struct Slot {
    std::string label;  // "1" to "4", "6", "w", "Wide", "1Wide" or "4Wide"; empty for none
    bool dot = false;
    StripColour colour = StripColour::Black;

    bool operator==(const Slot&) const = default;
  };

  // "0" is the dot, and any other text the label. There is no room for a ball past the seventh.
  void Mark(int slot, std::string_view text, StripColour colour);

  // The marks of the over's first deliveries only.
  OverBallStrip After(int deliveries) const;

  bool operator==(const OverBallStrip&) const = default;

  std::array<Slot, 7> slots;
  bool seventh_shown = false;  // An over with a wide has a seventh ball.
};

}  // namespace wickora

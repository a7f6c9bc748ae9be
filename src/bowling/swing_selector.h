#pragma once

#include <array>
#include <optional>

#include "platform/scene/component.h"

namespace wickora {

class Button;
class MarkerDraggerScript;
class PitchingSpotControls;

// The three arrows with which a bowling player chooses the swing, by touch or by stick, and the hold on the marker
// while the ball is bowled. The match and practice each add their own bowl button.
class SwingSelector : public Component {
 public:
  enum Arrow { kStraightArrow, kRightArrow, kLeftArrow };

  struct Layout {
    Link<Object> parent;
    std::array<Ref<Button>, 3> arrows;  // By Arrow.
  };
  struct Controls {
    Layout touch_layout;
    Layout stick_layout;
    Link<MarkerDraggerScript> Drag_;
    // If it is enabled, it moves the marker and the stick layout is used.
    Link<PitchingSpotControls> controls_;
  };
  Wiring<Controls> controls{this};

  float arrowNextMoveTime_ = 0.15f;  // Seconds between two choices by stick.

  // Highlights an arrow, unless the choice is frozen.
  virtual void ArrowButton(int index_);
  void ShowArrows(bool show);
  bool UsesStick() const;

  void OnFrame() override;

 protected:
  // The swing value of the highlighted arrow, if there is one.
  std::optional<float> ChosenSwing() const;
  // Freezes the choice and the marker, or frees both.
  void SetFrozen(bool frozen);
  void ResetArrows();

 private:
  void Highlight(std::optional<int> index);
  std::optional<int> StickChoice() const;

  std::optional<int> choice_;
  bool StopSwingBar_ = false;
  float TimeCounting_ = 0;
};

}  // namespace wickora

#pragma once

#include <vector>

#include "batting/touch_controls.h"
#include "platform/scene/scene.h"

namespace wickora {

class BattingPracticeGameManager;
class Instructions;
class Picture;
class PracticeBowler;
class SwipePractice;
class Text;

// The stroke drill. Between deliveries each swipe plays the stroke of its direction and ticks it off a list: first the
// ten along the ground, then the eleven lofted ones.
class SwipeScriptWithoutBowler final : public Component {
 public:
  struct StrokeList {
    Link<Object> panel;
    std::vector<Ref<Text>> entries;
  };
  struct Links {
    Link<BattingPracticeGameManager> PracticeManager_;
    Link<SwipePractice> batsman;
    Link<PracticeBowler> bowler;
    Link<Instructions> instructions;
    // For the scheme in use.
    Link<Object> InstructionWithoutLoft_;
    Link<Object> InstructionWithLoft_;
    Link<Object> board;  // Holds the lists and the bar.
    StrokeList AllTextsWithoutLoft_;
    StrokeList AllTextsWithLoft_;
    Template ShotPlayedText_;
    Link<Object> PracticeWithBowlerText_;
    Link<Picture> SwipeBarFill_;
    Link<Object> SwipeBar_;
  };
  Wiring<Links> links{this};

  // The loft button waits for the first swipe, unless the instructions are off.
  bool offers_loft() const;

  // The lofted instruction's button.
  void HideInstructions();
  // With the second scheme the drill only instructs: the arrow first, and then the shot swipe.
  void FollowSecondScheme(TouchControls::Zone zone);

  void OnStart() override;
  void OnFrame() override;

 private:
  Routine InstructionShow(Ref<Object> picture, float delay);
  void ReadSwipe();
  void PlaySector(float angle, bool lofted);
  void CheckProgress();
  void BowlerModeActivated();
  void ShowLists(bool drilling);

  // Strokes ticked off along the ground, and lofted.
  int Count_ = 0;
  int Count1_ = 0;
  float CountTime_ = 0;
  bool has_swiped_ = false;
};

}  // namespace wickora

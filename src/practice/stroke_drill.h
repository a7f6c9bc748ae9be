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

  // The swipe scheme's lofted instruction shows, and its button is the way on.
  bool teaches_loft() const;
  // Repaints the list in use as a count of progress: red for so many strokes, and yellow for the next. It has no
  // button.
  void HideTexts();
  // The lofted instruction's button.
  void HideInstructions();
  // With the second scheme the drill only instructs: the arrow first, and then the shot swipe.
  void FollowSecondScheme(TouchControls::Zone zone);

  void OnStart() override;
  void OnFrame() override;

 private:
  Routine InstructionShow(Ref<Object> picture, float delay);
  void ReadSwipe();
  void ShowSecondInstruction();
  void UnLoftedShots(float angle) { PlaySector(angle, false); }
  void LoftedShots(float angle) { PlaySector(angle, true); }
  void PlaySector(float angle, bool lofted);
  const StrokeList& ListOf(bool lofted) const {
    return lofted ? links->AllTextsWithLoft_ : links->AllTextsWithoutLoft_;
  }
  void CheckProgress();
  void BowlerModeActivated();
  void ShowLists(bool drilling);

  // Strokes ticked off along the ground, and lofted.
  int Count_ = 0;
  int Count1_ = 0;
  float CountTime_ = 0;
  bool has_swiped_ = false;
  bool onlyOnce_ = false;  // The lofted instruction has had its turn.
  bool finished_ = false;
};

}  // namespace wickora

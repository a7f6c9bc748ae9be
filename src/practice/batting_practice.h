#pragma once

#include "platform/scene/component.h"

namespace wickora {

class BowlerPractice;
class Button;
class Camera;
class Instructions;
class PracticeMenu;
class SwipePractice;
class SwipeScriptWithoutBowler;

enum class GameModes_ { VR, NonVR };

// Batting practice: brings the bowler in, and shows each control and hint while it is of use.
class BattingPracticeGameManager final : public Component {
 public:
  struct Links {
    Link<BowlerPractice> bowler_;
    Link<SwipePractice> SwipePractice_;
    Ref<SwipeScriptWithoutBowler> drill;
    Link<Instructions> instructions;
    Link<PracticeMenu> menu;
    Link<Camera> Camera_;
    Link<Button> ReadyBtn_;
    Link<Object> ReadyBtnInstruction_;
    Link<Button> LoftBtn_;
    Link<Object> LoftBtnInstructions_;
    Link<Button> Skipbtn_;
  };
  Wiring<Links> links{this};

  // In NonVR the bowler is there from the start; otherwise he joins after the drill.
  GameModes_ ModeOfTheGame_ = GameModes_::NonVR;
  // The swipe scheme is in use, not the second one.
  bool SwipeControl_ = true;

  void ChangeModeWithBowler();
  // Goes on to bowling practice.
  void SkipBtnFunc() { MoveTONextScene(); }
  void MoveTONextScene();

  void OnStart() override;
  void OnLateFrame() override;
};

}  // namespace wickora

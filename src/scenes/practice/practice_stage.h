#pragma once

#include <string>

#include "art/theme.h"
#include "bowling/ball_templates.h"
#include "practice/instructions.h"
#include "practice/practice_bowler.h"
#include "practice/practice_menu.h"
#include "scenes/batting_end.h"
#include "scenes/stadium.h"

namespace wickora {

// What both kinds of practice are set in: the ground with its two players' figures, and the screen's fixed controls.
struct PracticeStage {
  Stadium stadium;
  BallTemplates balls;
  Object& marker;
  Object& bowler;
  Figure bowler_figure;
  BattingEnd batting_end;
  // For the scene's own controls, which lie under the switch and the pause panel.
  Object& screen;
  Instructions& instructions;
  PracticeMenu& menu;
};

PracticeStage BuildPracticeStage(Scene& scene, std::string instructions_toggle, std::string instructions_setting);

// Gives the two players' components their figures, ball, marker and stumps.
void EquipPlayers(const PracticeStage& stage, PracticeBowler& bowler, Batsman& batsman);

Button& AddSkipButton(const PracticeStage& stage, std::string name, theme::Action on_click);

// A few words on a pill, over the button they are about.
Object& AddButtonHint(Button& button, std::string name, std::string words);

}  // namespace wickora

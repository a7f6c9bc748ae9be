#pragma once

#include <string>

#include "art/theme.h"
#include "older_vr/older_innings.h"

// The interface of the game-pad match's two innings.
namespace wickora {

// The score bar, the reminder of the keys and the hidden result.
OlderInnings::Board AddOlderBoard(Scene& scene, int batting_team, int bowling_team);

// A line above the score bar that says how to start the next ball.
Object& AddReadyPrompt(theme::Parent screen, std::string words);

// The bowling player's choices, at the screen's right edge.
struct BowlingDesk {
  std::array<Link<Button>, 2> type_buttons;
  Slider& speed;
  Text& speed_text;
  Slider& swing;
};
BowlingDesk AddBowlingDesk(theme::Parent screen);

}  // namespace wickora

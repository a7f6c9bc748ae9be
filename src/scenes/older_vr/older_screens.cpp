/*
 * Builds the canvas widgets for the two innings: a score bar with a target line, a covered result,
 * a ready prompt and the bowling controls. Each builder makes its widgets under the parent it is
 * given and hands back references to those that change during play, so many texts start empty and
 * wait for the caller to fill them. No state is kept here between calls.
 */
#include "scenes/older_vr/older_screens.h"

#include <fmt/format.h>

#include "core/teams.h"

namespace wickora {
namespace {

using namespace theme;

constexpr int kOlderBoardOrder = 1;

struct ResultParts {
  Picture& root;
  Text& words;
};

// The veil fills the screen and takes touches, so widgets under it get none while the result
// shows. The heading is made after the veil is hidden, but it sits inside the panel and so stays
// out of sight with it. To show a result, set the words and then show the root.
ResultParts AddOlderResult(Parent screen) {
  Picture& veil = Box(screen, "Result", Inset(), Rgb(0x071230, 0.55f));
  veil.takes_touches = true;
  Picture& panel = Panel(veil, "ResultPanel", At(anchor::kCentre, 0, -40, 600, 290));
  Symbol(panel, "Emblem", Icon::Stumps, At(anchor::kTop, 0, 30, 72, 72), kGold);
  Label(panel, "ResultHint", "Press Esc or Back for the menu", Strip(216, 36, 24), {.size = 22, .color = kMuted});
  veil.Hide();
  return {veil, Title(panel, "YouWonText_", "", Strip(112, 90, 24), 68)};
}

}  // namespace

// Places inside the 640-wide bar are worked out by hand: the score box covers 178 to 318, the
// overs 330 to 440 in two labels, the divider stands at 452, and the team names run from 464 to
// 628, which leaves 12 at the right edge. Widening one item means moving those after it.
OlderInnings::Board AddOlderBoard(Scene& scene, int batting_team, int bowling_team) {
  Canvas& screen = Screen(scene, "Board", kOlderBoardOrder);
  Prompt(screen, "KeysText", "A / 1: view   ·   Back / Esc: menu", At(18, 18, 310, 38)).size = 17;
  const ResultParts result = AddOlderResult(screen);

  const Team& batting = TeamAt(batting_team);
  Picture& bar = Panel(screen, "ScoreBar", At(anchor::kBottom, 0, -10, 640, 68));
  bar.corner_radius = 14;
  Flag(bar, "PlayingCountryFlag_", batting_team, At(12, 13, 56, 42));
  Label(bar, "PlayingCountryName_", std::string(batting.short_name), At(78, 12, 90, 44), {.size = 28});
  Picture& score = Box(bar, "Score", At(178, 8, 140, 52), kGold, 10);
  Box(bar, "Divider", At(452, 12, 2, 44), Color(1, 1, 1, 0.14f));
  Label(bar, "TeamText_", fmt::format("{} vs {}", TeamAt(bowling_team).short_name, batting.short_name),
        At(464, 12, 164, 44), {.size = 22, .color = kMuted});
  Text& target = Prompt(screen, "TargetText_", "", At(anchor::kTop, 0, 16, 230, 44));
  target.color = kGold;

  // The target's parent is handed over as well as its text, so that the backing can be hidden with
  // the words.
  return {.TotalScore_ = Label(score, "TotalScore_", "", Inset(4), {.size = 36, .color = kNight}),
          .OversBowledText_ = Label(bar, "OversBowledText_", "", At(330, 12, 62, 44), {.size = 28}),
          .totalOversText_ = Label(bar, "totalOversText_", "", At(392, 12, 48, 44), {.size = 22, .color = kMuted}),
          .TargetBar_ = *target.object().parent(),
          .TargetText_ = target,
          .result_panel = result.root.object(),
          .YouWonText_ = result.words};
}

// Returns the prompt's backing, not its text, so switching the result off hides both. Its lower
// edge is 88 above the screen's bottom, 10 clear of the score bar, which ends at 10 + 68 = 78.
Object& AddReadyPrompt(Parent screen, std::string words) {
  return *Prompt(screen, "ReadyPrompt", std::move(words), At(anchor::kBottom, 0, -88, 520, 42)).object().parent();
}

// The buttons are returned with pace at index 0 and spin at index 1, and are made with an empty
// action, so the desk's user has to handle the press. Both sliders start at the middle, 0.5, while
// the speed text starts empty.
BowlingDesk AddBowlingDesk(Parent screen) {
  Picture& desk = Panel(screen, "BowlingDesk", At(anchor::kBottomRight, -14, -10, 280, 300));
  desk.corner_radius = 14;
  Caption(desk, "SPEED", At(18, 82, 90, 26));
  Caption(desk, "SWING / TURN", At(18, 160, 200, 26));
  Label(desk, "DeskKeys", "Y / 4: pace or spin\nRight stick / 3 + arrows: sliders", Strip(236, 52, 12),
        {.size = 16, .color = kMuted, .weight = FontWeight::Regular, .wraps = true});
  return {.type_buttons = {PushButton(desk, "FastBowlerFunc", "PACE", At(14, 14, 122, 54), {}, Tone::Quiet),
                           PushButton(desk, "SpinBowlerFunc", "SPIN", At(144, 14, 122, 54), {}, Tone::Quiet)},
          .speed = SliderBar(desk, "slider_", Strip(112, 36, 18), 0.5f),
          .speed_text = Label(desk, "SpeedValueText_", "", At(112, 80, 150, 28),
                              {.size = 22, .color = kGold, .align = TextAlign::Right}),
          .swing = SliderBar(desk, "SwingSlider_", Strip(190, 36, 18), 0.5f)};
}

}  // namespace wickora

/*
 * Lays out the bar along the bottom of the match screen and hands its pieces to the components
 * that fill them in. AddScoreBar makes the panel, then the score box, dividers and over strip, and
 * last the flags and texts that go straight into ScoreBar's links. The texts start empty, and
 * positions are fixed offsets within the bar, so widening one block means shifting its neighbours.
 */
#include <fmt/format.h>

#include "art/theme.h"
#include "match/innings_manager.h"
#include "match/score_bar.h"
#include "presentation/commentary.h"
#include "scenes/match/match_screens.h"

namespace wickora {
namespace {

using namespace theme;

constexpr float kBarHeight = 68;
constexpr float kLineHeight = 26;
// Two lines of 26 fill the height evenly: 8 to 34 and 34 to 60, which leaves 8 below in a bar of
// 68.
constexpr float kLineTops[] = {8, 34};

constexpr Lettering kName{.size = 20, .align = TextAlign::Left};
constexpr Lettering kFigure{.size = 20, .align = TextAlign::Right};
constexpr Lettering kDetail{.size = 16, .color = kMuted, .align = TextAlign::Left};

// The line number indexes kLineTops, so it must be 0 or 1.
Text& Line(Parent bar, std::string name, int line, float x, float width, const Lettering& style) {
  return Label(bar, std::move(name), "", At(x, kLineTops[line], width, kLineHeight), style);
}

void AddDivider(Parent bar, float x) { Box(bar, "Divider", At(x, 12, 2, kBarHeight - 24), Color(1, 1, 1, 0.14f)); }

// The slot picks the line and, plus one, the number in the names: slot 0 gives Batsman1Text_ on
// the upper line. The name ends at 474 + 156 = 630, just where the score begins.
ScoreBar::BatsmanLine AddBatsmanLine(Parent bar, int slot) {
  return {Line(bar, fmt::format("Batsman{}Text_", slot + 1), slot, 474, 156, kName),
          Line(bar, fmt::format("Player{}ScoreText_", slot + 1), slot, 630, 70, kFigure)};
}

void AddOverStrip(MatchCast& cast, Parent bar, float x) {
  constexpr float kDisc = 32;
  constexpr float kPitch = 34;
  // The width allows for seven slots, 7 * 34 = 238, so the strip ends at 948 + 238 = 1186, short
  // of the flag at 1198. The loop below takes its count from OverBallStrip, so a change there
  // needs a change here.
  Widget& strip = Group(bar, "OverBallStrip", At(x, 0, 7 * kPitch, kBarHeight));
  Label(strip, "ThisOver", "THIS OVER", At(2, 5, 100, 18), {.size = 12, .color = kMuted, .align = TextAlign::Left});
  std::vector<OverStripDisplay::Slot> slots;
  for (std::size_t i = 0; i < OverBallStrip{}.slots.size(); ++i) {
    Picture& disc = Box(strip, fmt::format("ExtraBalls{}", i), At(i * kPitch, 26, kDisc, kDisc), kWhite, kRound);
    // The mark and the dot are both children of the disc, so they move with it.
    slots.push_back({disc, Label(disc, fmt::format("BallMark{}", i), "", Inset(1), {.size = 19}),
                     Box(disc, "Dot", At(anchor::kCentre, 0, 0, 8, 8), kBlack, kRound)});
  }
  strip.object().Add<OverStripDisplay>().links = {cast.commentary, std::move(slots)};
}

}  // namespace

Object& AddScoreBar(MatchCast& cast, Object& screen) {
  Picture& bar = Panel(screen, "scorebar_", At(anchor::kBottom, 0, -10, 1256, kBarHeight));
  bar.corner_radius = 14;
  bar.takes_touches = false;
  Picture& score = Box(bar, "Score", At(268, 8, 124, kBarHeight - 16), kGold, 10);
  // Each divider stands in a gap between blocks: the overs end at 398 + 56 = 454, the line is at
  // 460, and the batsmen start at 474.
  for (float x : {460.0f, 714.0f, 936.0f}) AddDivider(bar, x);
  AddOverStrip(cast, bar, 948);
  // Only the object's name depends on whether there is a bowling manager; the label goes into the
  // same link either way.
  const char* bowling_team = cast.bowling_manager ? "BowlingCountryName_" : "BowlingTeamNameMP_";

  bar.object().Add<ScoreBar>().links = {
      .manager = cast.manager,
      .PlayingCountryFlag_ = Flag(bar, "PlayingCountryFlag_", 0, At(12, 13, 56, 42)),
      .PlayingCountryName_ = Line(bar, "PlayingCountryName_", 0, 78, 184, {.size = 22, .align = TextAlign::Left}),
      .OpponentTeamFlag_ = Flag(bar, "OpponentTeamFlag_", 0, At(1198, 9, 44, 33)),
      .BowlingCountryName_ = Label(bar, bowling_team, "", At(1190, 44, 60, 18), {.size = 14, .color = kMuted}),
      .TotalScore_ = Label(score, "TotalScore_", "", Inset(4), {.size = 36, .color = kNight}),
      .OversBowledText_ = Line(bar, "OversBowledText_", 0, 398, 56, {.size = 24}),
      .totalOversText_ = Line(bar, "totalOversText_", 1, 398, 56, {.size = 16, .color = kMuted}),
      .TargetText_ = Line(bar, "TargetText_", 1, 78, 184, {.size = 16, .color = kGold, .align = TextAlign::Left}),
      .batsmen = {AddBatsmanLine(bar, 0), AddBatsmanLine(bar, 1)},
      .BowlerNameText_ = Line(bar, "BowlerNameText_", 0, 728, 152, kName),
      .BowlerRunConcText_ = Line(bar, "BowlerRunConcText_", 1, 728, 196, kDetail),
      .BowlerOversText_ = Line(bar, "BowlerOversText_", 0, 880, 44, kFigure),
  };
  bar.Hide();
  return bar.object();
}

}  // namespace wickora

/*
 * Draws the scoreboard and the marks of the current over by comparing state in each late frame.
 * Both displays keep a copy of what they last showed and leave their widgets alone while it still
 * matches; the copy starts empty, so the first frame draws everything.
 */
#include "match/score_bar.h"

#include <fmt/format.h>

#include "core/teams.h"
#include "match/innings_manager.h"
#include "match/innings_rules.h"
#include "platform/ui/widget.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

constexpr Color kDismissedGrey = Rgb(0x808080);
constexpr Color kMarkColours[] = {Rgb(0xd81f35), Rgb(0x1548c9), kBlack};  // By StripColour.
constexpr float kEmptySlotOpacity = 0.16f;

}  // namespace

void ScoreBar::OnLateFrame() {
  const InningsFigures& figures = links->manager->figures();
  if (shown_ == figures) return;
  // The copy is empty only until the first draw, so flags, names and the target are written once
  // and later changes redraw just the figures. The test has to come before the assignment below.
  if (!shown_) ShowSides();
  shown_ = figures;
  ShowFigures(figures);
}

void ScoreBar::ShowSides() {
  const InningsManager& manager = *links->manager;
  const Team& batting = TeamAt(manager.batting_side().team);
  const Team& bowling = TeamAt(manager.bowling_side().team);
  links->PlayingCountryFlag_->texture = manager.batting_side().flag;
  links->PlayingCountryName_->text = fmt::format("{} :", batting.full_name);
  links->OpponentTeamFlag_->texture = manager.bowling_side().flag;
  links->BowlingCountryName_->text = fmt::format("{} V", bowling.short_name);
  links->totalOversText_->text = fmt::format("({})", manager.total_overs());
  links->TargetText_->text = manager.IsChase() ? fmt::format("{}{}{}", manager.rules().target_prefix,
                                                             manager.TargetScore(), manager.rules().target_suffix)
                                               : fmt::format("{} : Yet to bat", bowling.full_name);
  // Runs last because it overwrites the flags and names set above, which put the batting side
  // first.
  if (manager.rules().two_devices) SetFlagAndNameMP(manager.my_side(), manager.their_side());
}

void ScoreBar::SetFlagAndNameMP(const Side& mine, const Side& theirs) {
  links->PlayingCountryFlag_->texture = mine.flag;
  links->PlayingCountryName_->text = TeamAt(mine.team).short_name;
  links->OpponentTeamFlag_->texture = theirs.flag;
  links->BowlingCountryName_->text = TeamAt(theirs.team).short_name;
}

void ScoreBar::ShowFigures(const InningsFigures& figures) {
  links->TotalScore_->text = figures.ScoreText();
  links->OversBowledText_->text = figures.RoundTheScore();
  for (int slot = 0; slot < 2; ++slot) {
    const auto& [name, score] = links->batsmen[slot];
    const BattingFigures& line = figures.InSlot(slot);
    name->text = (slot == figures.CurrentlyPlayingPlayerIndex_ ? "*" : "") +
                 links->manager->batting_side().Player(figures.at_crease[slot]).Name_;
    score->text = fmt::format("{}({})", line.runs, line.balls);
    name->color = score->color = line.out() ? kDismissedGrey : kWhite;
  }
  links->BowlerNameText_->text = links->manager->CurrentBowler().Name_;
  links->BowlerRunConcText_->text =
      fmt::format("{} Runs With {} Wickets", figures.ThisOver().runs, figures.bowlers_wickets_this_over);
  // CountBalls_ adds the over in progress to the bowler's complete ones. With six balls an over, 2
  // overs and 4 balls make 16, shown as 2.4; a sixth ball not yet credited as an over makes 18,
  // shown as 3.0.
  const int balls = figures.bowling[figures.bowler].overs * kBallsInAnOver + figures.CountBalls_;
  links->BowlerOversText_->text = fmt::format("{}.{}", balls / kBallsInAnOver, balls % kBallsInAnOver);
}

void OverStripDisplay::OnLateFrame() {
  const OverBallStrip& strip = links->commentary->ExtraBalls;
  if (shown_ == strip) return;
  shown_ = strip;
  for (std::size_t i = 0; i < strip.slots.size(); ++i) {
    const OverBallStrip::Slot& mark = strip.slots[i];
    // The display needs an entry for each slot of the strip, since both are indexed by i.
    const auto& [disc, label, dot] = links->ExtraBalls[i];
    // Slots past kBallsInAnOver appear only when the strip asks for them.
    disc->Show(i < kBallsInAnOver || strip.seventh_shown);
    disc->opacity = mark.dot || !mark.label.empty() ? 1 : kEmptySlotOpacity;
    label->Show(!mark.label.empty());
    label->text = mark.label;
    label->color = kMarkColours[static_cast<int>(mark.colour)];
    // A label takes precedence over the dot, so the two never show together.
    dot->Show(mark.dot && mark.label.empty());
  }
}

}  // namespace wickora

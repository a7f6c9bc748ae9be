/*
 * Lays out the pause panel and the result panel of a match and returns their parts for MatchPanels
 * to work with. Both dialogs are built once and hidden, and their buttons call back into
 * MatchPanels. Labels start empty and flags start at index 0; the components added beside them
 * hold links to these widgets and to the manager. Whether the innings is a chase is settled while
 * building, and it changes both the number of scorecards and the arrangement of the target card.
 */
#include "art/theme.h"
#include "core/edition.h"
#include "match/innings_manager.h"
#include "match/scorecards.h"
#include "platform/scene/engine.h"
#include "scenes/match/match_screens.h"

namespace wickora {
namespace {

using namespace theme;
using CardKind = ScoreCardScript::Kind;

constexpr float kSideWidth = 356;
// The cards start 24 to the right of the side column, at 380.
constexpr float kCardLeft = kSideWidth + 24;
constexpr float kCardWidth = 732;
// Distance from one row's top to the next. The rows themselves are 2 shorter, which leaves a thin
// gap between them.
constexpr float kRowHeight = 35;

// The numbers are left edge and width. The last column ends at 596 + 120 = 716, as far from the
// right edge of a 732-wide card as the first is from the left.
const Column kBattingColumns[] = {{"BATSMAN", 16, 290, TextAlign::Left},
                                  {"HOW OUT", 316, 270, TextAlign::Left},
                                  {"RUNS", 596, 120, TextAlign::Right}};
// The last column ends at 716 here too, so both kinds of card keep the same margins.
const Column kBowlingColumns[] = {{"BOWLER", 16, 290, TextAlign::Left},
                                  {"OVERS", 316, 90},
                                  {"RUNS", 410, 90},
                                  {"WICKETS", 504, 100},
                                  {"ECONOMY", 606, 110, TextAlign::Right}};

// A target of 0 stands for no target, that is, the first innings.
bool IsChase(const MatchCast& cast) { return cast.scene.engine().Shared<FirstInnings>().TargetScore_ != 0; }

ScoreCardScript& AddScorecard(MatchCast& cast, Parent body, CardKind kind, bool first_innings) {
  const bool batting = kind == CardKind::Batting;
  // The two tables have different lengths and so different types. Turning one into a span gives
  // both branches a common type.
  const auto columns = batting ? std::span<const Column>(kBattingColumns) : kBowlingColumns;
  // Starts at 58, below the tabs, which are 48 high.
  Widget& root = Group(body, batting ? "BattingScoreCard" : "BowlingScoreCard", Inset(kCardLeft, 58, 0, 0));
  TableHeader(root, columns, Strip(48, 30));
  std::vector<ScoreCardScript::Row> rows;
  for (int i = 0; i < kPlayersPerSide; ++i) {
    // The header ends at 78 and the rows begin at 82. Row 2 starts at 82 + 70 = 152 and, being 33
    // high, ends at 185, 2 above row 3.
    RowParts row = TableRow(root, fmt::format("Row{}", i), columns, i, Strip(82 + i * kRowHeight, kRowHeight - 2));
    rows.push_back({row.back.object(), std::move(row.cells)});
  }
  auto& card = root.object().Add<ScoreCardScript>(kind, first_innings);
  card.links = {
      .manager = cast.manager,
      .FlagOfBattingTeam_ = Flag(root, "FlagOfBattingTeam_", 0, At(16, 4, 48, 36)),
      .NameOfBattingTeam_ =
          Label(root, "NameOfBattingTeam_", "", At(78, 4, 500, 36), {.size = 26, .align = TextAlign::Left}),
      .AllPlayers_ = std::move(rows),
  };
  return card;
}

// This innings' two cards and, in a chase, the first innings' two, each behind its tab.
std::vector<MatchPanels::CardTab> AddScorecards(MatchCast& cast, Parent body, MatchPanels& panels) {
  std::vector<std::string> labels{"BATTING", "BOWLING"};
  // Added at the end, so the current innings keeps tabs 0 and 1 whether or not there is a chase.
  if (IsChase(cast)) labels.insert(labels.end(), {"1ST BATTING", "1ST BOWLING"});
  // A tap reports the tab's index, so the list returned below has to keep the order of the labels.
  const auto tabs = Choices(body, "ScoreCardBtn", labels, At(kCardLeft, 0, kCardWidth, 48),
                            [&panels](int index) { panels.ShowScorecard(index); });
  std::vector<MatchPanels::CardTab> cards;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // Even tabs are batting cards and odd ones bowling, and from 2 on they belong to the first
    // innings. Tab 3, for example, is the first innings' bowling.
    cards.push_back({tabs[i], AddScorecard(cast, body, i % 2 == 0 ? CardKind::Batting : CardKind::Bowling, i >= 2)});
  }
  return cards;
}

CopyValues& AddTargetCard(MatchCast& cast, Parent body) {
  constexpr Lettering kTeam{.size = 24, .align = TextAlign::Left};
  constexpr Lettering kStanding{.size = 24, .color = kGold, .align = TextAlign::Left};
  Picture& card = Card(body, "TargetCard", At(0, 0, kSideWidth, 224));
  // The target stands with the side that is to chase it.
  const bool chase = IsChase(cast);
  // The side with the target needs room for three lines. In a chase that is the upper one, whose
  // last line ends at 84 + 32 = 116, so the divider drops to 129. Otherwise the upper side has two
  // lines, ending at 90, and the divider sits at 111 with the target beneath it.
  Box(card, "Divider", Strip(chase ? 129 : 111, 2, 16), Color(1, 1, 1, 0.14f));
  auto& values = card.object().Add<CopyValues>();
  values.links = {
      .manager = cast.manager,
      .ScoreWithOvers_ = Label(card, "ScoreWithOvers_", "", At(110, chase ? 50 : 58, 234, 32), kStanding),
      .PlayingCountryName_ = Label(card, "PlayingCountryName_", "", At(110, chase ? 14 : 22, 234, 32), kTeam),
      .BowlingTeamName_ = Label(card, "BowlingTeamName_", "", At(110, chase ? 161 : 134, 234, 32), kTeam),
      .Target_ = Label(card, "Target_", "", At(110, chase ? 84 : 170, 234, 32), kStanding),
      .MyTeamFlag_ = Flag(card, "MyTeamFlag_", 0, At(16, chase ? 34 : 26, 80, 60)),
      .OpponentTeamFlag_ = Flag(card, "OpponentTeamFlag_", 0, At(16, chase ? 147 : 138, 80, 60)),
  };
  return values;
}

// A line of small print that does what it says when tapped.
void AddTapPrompt(Parent body, const char* button, const char* name, const char* words, const Place& place,
                  Action action) {
  // The button has no words of its own and a clear tone, so it is just the area to tap. The label
  // fills it and can wrap, which a long prompt needs.
  Button& area = PushButton(body, button, "", place, std::move(action), Tone::Clear);
  Label(area, name, words, Inset(), {.size = 18, .color = kMuted, .wraps = true});
}

}  // namespace

MatchPanels::PausePanel AddPausePanel(MatchCast& cast, Object& screen, MatchPanels& panels) {
  const bool tv = IsTvEdition(cast.scene.engine());
  // The dialog's object name depends on the scene: PanelPause_ when the player bowls, PausePanel_
  // otherwise.
  const DialogParts dialog =
      Dialog(screen, cast.bowling_manager ? "PanelPause_" : "PausePanel_", "Match Paused", 1160, 644);
  dialog.title.object().SetName("MainTextOnPausePanel_");
  dialog.root.Hide();
  const auto add_button = [&](const char* name, Icon icon, const char* label, int row, Action action,
                              Tone tone) -> Button& {
    // The buttons stand at 244, 318 and 392: 20 below the target card, which is 224 high, and 12
    // apart.
    return MenuButton(dialog.body, name, icon, label, At(0, 244 + row * 74.0f, kSideWidth, 62), std::move(action),
                      tone);
  };
  // Kept by name because both the CONTINUE button and the prompt under the menu use it.
  const Action resume = [&panels] { panels.ContinueBtn(); };
  const MatchPanels::PausePanel panel{
      .PausePanel_ = dialog.root.object(),
      .MainTextOnPausePanel_ = dialog.title,
      .copy_ = AddTargetCard(cast, dialog.body),
      .scorecards = AddScorecards(cast, dialog.body, panels),
      .ContinueBtnPausePanel_ = add_button("ContinueBtnPausePanel_", Icon::Play, "CONTINUE", 0, resume, Tone::Primary),
      .RestartBtnOnPausePanel_ = add_button(
          "RestartBtnOnPausePanel_", Icon::Restart, "RESTART", 1, [&panels] { panels.RestartBtn(); }, Tone::Quiet),
      .mainMenuBtn_ = add_button(
          "mainMenuBtn_", Icon::Home, "MAIN MENU", 2, [&panels] { panels.ExitBtn(); }, Tone::Quiet),
  };
  // Still built on a television so that the link is filled, but not shown. There the prompt names
  // the 'Back' key for leaving.
  panel.mainMenuBtn_->Show(!tv);
  // Inset by 30 on both sides of the 356-wide column, which centres the prompt under the buttons.
  AddTapPrompt(dialog.body, "ContinueBtn", "PauseSkipText_",
               tv ? "Press 'OK' to Resume And Press 'Back' to Exit " : "Tap to Continue",
               At(anchor::kBottomLeft, 30, 0, kSideWidth - 60, 64), resume);
  return panel;
}

MatchPanels::ResultPanel AddResultPanel(MatchCast& cast, Object& screen, MatchPanels& panels) {
  const DialogParts dialog = Dialog(screen, "GameOverPanel", "", 860, 560);
  // The title has the same object name as the pause panel's, so a search by name must start inside
  // the right dialog.
  dialog.title.object().SetName("MainTextOnPausePanel_");
  dialog.root.Hide();
  const Action leave = [&panels] { panels.ExitBtn(); };
  Button& home = MenuButton(dialog.body, "homebutton", Icon::Home, "MAIN MENU", At(anchor::kBottom, 0, -48, 232, 62),
                            leave, Tone::Primary);
  // Only the television edition starts with this button focused.
  home.focused = IsTvEdition(cast.scene.engine());
  AddTapPrompt(dialog.body, "quickPanelEnd", "MatchEndText", ContinuePrompt(cast.scene.engine()),
               At(anchor::kBottom, 0, 0, 400, 36), leave);

  // The winner's flag covers the stumps, which show for a tie, and two trophies flank it.
  Symbol(dialog.body, "Stumps", Icon::Stumps, At(anchor::kTop, 0, 20, 120, 120), kGold);
  // The trophies stand at the two ends of a 460-wide group, leaving 252 between them. The flag is
  // 176 wide, so 38 stays free on each side.
  Widget& trophies = Group(dialog.body, "WinningTrophy", At(anchor::kTop, 0, 28, 460, 104));
  for (const Vec2& side : {anchor::kLeft, anchor::kRight}) {
    Symbol(trophies, "Trophy", Icon::Trophy, At(side, 0, 0, 104, 104), kGold);
  }
  // The flag has to be made after the stumps to lie over them. It reaches from 14 to 146 and the
  // stumps from 20 to 140, so it hides them completely when shown.
  auto& card = dialog.body.object().Add<SecondInningData>();
  card.links = {
      .manager = cast.manager,
      .countryFlag_ = Flag(dialog.body, "countryFlag_", 0, At(anchor::kTop, 0, 14, 176, 132)),
      .scorewithover_ = Label(dialog.body, "scorewithover_", "", Strip(226, 36), {.size = 26, .color = kMuted}),
      .WinningText = Label(dialog.body, "YouWonText_", "", Strip(166, 56), {.size = 40}),
  };
  // The coins line starts at 274, 12 below the score, which ends at 226 + 36 = 262.
  return {.GameOverPanel = dialog.root.object(),
          .heading = dialog.title,
          .card = card,
          .WinningTrophy = trophies.object(),
          .CoinsText_ = Label(dialog.body, "CoinsText_", "", Strip(274, 38), {.size = 26, .color = kGold})};
}

}  // namespace wickora

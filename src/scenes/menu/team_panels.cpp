/*
 * Builds the dialog for choosing teams, the squad editor reached from it, and the statistics
 * table. Headings join the shared list of badges and refresh functions join the list of followers,
 * so that they can be brought up to date together. The team dialog and the squad editor take turns
 * on the screen: opening the editor hides the dialog, and closing it refreshes the boards and
 * brings the dialog back.
 */
#include "frontend/squad_editor.h"
#include "frontend/team_statistics.h"
#include "scenes/menu/menu_cast.h"

namespace wickora {
namespace {

using namespace theme;

constexpr int kFlagsInRow = 7;
// Sets both the number of bench rows and the height of their board, so the two stay in step.
constexpr int kBenchRows = 6;

// The flag starts as number 0 and the text as empty. The badge's side tells which team's flag and
// name belong in them.
void AddTeamHeading(MenuCast& cast, Parent parent, WhichTeam side, const std::string& flag_name,
                    const std::string& text_name) {
  cast.teams.badges.push_back({
      .side = side,
      .flag = Flag(parent, flag_name, 0, At(2, 2, 48, 36)),
      .full_name = Label(parent, text_name, "", At(62, 0, 260, 40),
                         {.size = 28, .weight = FontWeight::Black, .align = TextAlign::Left}),
  });
}

// The scroller has to exist before its links, because the grid's click handler refers to it. It
// lives on the column's own object, so the follower added below may refer to it as long as the
// column exists.
void AddFlagScroller(MenuCast& cast, Parent column, WhichTeam side) {
  auto& scroller = column.object.Add<FlagScroller>(side);
  scroller.links = {
      .teams = cast.teams.menu,
      .FlagsBtn_ = AddFlagGrid(column, side == WhichTeam::My ? "FlagsBtn_" : "OtherFlagBtns_", Strip(47, 234, -2),
                               kFlagsInRow, [&scroller](int team) { scroller.FlagBtnCLick(team); })};
  cast.teams.followers.push_back([&scroller] { scroller.MarkFlags(); });
}

// Adds the heading, the caption and the flags but no player board. The caller puts that into the
// returned column, as the board goes into the links of another script.
Widget& AddTeamColumn(MenuCast& cast, Parent body, WhichTeam side) {
  const bool mine = side == WhichTeam::My;
  Widget& column =
      Group(body, mine ? "MySide" : "VersusSide", At(mine ? anchor::kTopLeft : anchor::kTopRight, 0, -6, 578, 510));
  AddTeamHeading(cast, column, side, mine ? "MyTeamFlagQP_" : "OppoTeamFlagQP_",
                 mine ? "MyTeamTextQP_" : "OppoTeamTextQP_");
  Caption(column, mine ? "YOUR TEAM" : "OPPONENT", At(anchor::kTopRight, -4, 8, 200, 26), TextAlign::Right);
  AddFlagScroller(cast, column, side);
  return column;
}

// The closing action comes from the caller, because leaving the editor must also refresh and show
// the team dialog, which this function does not know.
ChangePlayingXI& AddSquadEditor(MenuCast& cast, const Action& on_close) {
  const DialogParts dialog =
      ClosableDialog(cast, "ChangeSquadPanel_", "CHANGE SQUAD", {900, 680}, "BackBtnChangeSquad", on_close);
  auto& editor = dialog.root.object().Add<ChangePlayingXI>();
  Widget& left = Group(dialog.body, "PlayingXI", Share(0, 0, 0.485f, 1));
  Widget& right = Group(dialog.body, "Bench", Share(0.515f, 0, 1, 1));
  AddTeamHeading(cast, left, WhichTeam::My, "CountryFlag_", "TeamName_");
  Caption(left, "PLAYING XI", At(anchor::kTopRight, -4, 8, 110, 26), TextAlign::Right);
  Caption(right, "BENCH", At(4, 8, 200, 26));
  Picture& error = Box(right, "ErrorBg_", At(anchor::kBottom, 0, -128, 410, 84), Rgb(0xa81c30), 12);
  Label(right, "SwapHint", "Choose one player from each list.", At(anchor::kBottom, 0, -82, 410, 30),
        {.size = 18, .color = kMuted, .weight = FontWeight::Regular});
  PushButton(
      right, "ChangeButton", "SWAP", At(anchor::kBottom, 0, -2, 410, 70), [&editor] { editor.ChangeButton(); },
      Tone::Primary);
  // The bench board's height is scaled by its number of rows, which keeps its rows as high as
  // those of the playing side. With 11 to a side it is 520 * 6 / 11, or about 284. The float
  // 520.0f avoids a whole-number division.
  editor.links = {
      .teamSelection_ = cast.teams.settings,
      .playing_xi = AddPlayerBoard(left, "PlayingXIButtonClick", Strip(48, 520), {},
                                   [&editor](int row) { editor.PlayingXIButtonClick(row); }),
      .bench = AddPlayerBoard(right, "BenchedButtonClick", Strip(48, 520.0f * kBenchRows / kPlayersPerSide),
                              {.rows = kBenchRows}, [&editor](int row) { editor.BenchedButtonClick(row); }),
      .ErrorBg_ = error,
      .ErrorText = Label(error, "ErrorText", "", Inset(16, 8, 16, 8), {.size = 20, .wraps = true}),
  };
  return editor;
}

}  // namespace

Action BuildTeamPanels(MenuCast& cast) {
  const DialogParts dialog =
      ClosableDialog(cast, "TeamSelectionPanel_", "CHOOSE THE TEAMS", {1240, 690}, "BackBtnTeamSelection");
  Picture& panel = dialog.root;
  auto& boards = panel.object().Add<ReadTeamsNameFromXML>();
  // The same refresh runs when the squad editor closes, so the boards are redrawn in one way only.
  cast.teams.followers.push_back([&boards] { boards.TeamBarSelection(); });
  // The editor is still being made by this very call, so the closing action cannot capture it and
  // reaches it through boards.links instead. Those links are filled further down, which is early
  // enough because the action runs only when the editor is closed.
  ChangePlayingXI& editor = AddSquadEditor(cast, [&panel, &boards] {
    boards.links->editor->object().SetActive(false);
    // Refreshes the boards while the dialog is still hidden, so it does not come back with the old
    // line-up.
    boards.TeamBarSelection();
    panel.Show();
  });
  MenuButton(
      dialog.body, "ChangeSquadBtn", Icon::Swap, "CHANGE SQUAD", At(anchor::kBottomLeft, 2, 0, 285, 58),
      [&panel, &editor] {
        // The dialog steps aside for the editor, and the closing action above undoes both steps.
        // Hiding without activating the editor would leave neither on the screen.
        panel.Hide();
        editor.object().SetActive(true);
      },
      Tone::Normal);
  // Only hides the dialog, so there is no separate step of saving or confirming behind DONE.
  PushButton(
      dialog.body, "NextBtnOnTeamSelection", "DONE", At(anchor::kBottomRight, -2, 0, 285, 58),
      [&panel] { panel.Hide(); }, Tone::Primary);

  // Shared by both columns so that the boards line up. The flags end at 47 + 234 = 281, which
  // leaves a small gap above 292.
  const Place board = Strip(292, 216);
  // Initialisers run from top to bottom, so the player's column is created before the opponent's.
  // Only the player's board is given a row handler; the opponent's is there to be read.
  boards.links = {
      .teamSelection_ = cast.teams.settings,
      .editor = editor,
      .TeamBoardTexts_ = AddPlayerBoard(AddTeamColumn(cast, dialog.body, WhichTeam::My), "TeamBoardTexts_", board,
                                        {.columns = 2}, [&boards](int row) { boards.PlayerSelectedBtn(row); }),
      .TeamBoardTexts2_ = AddPlayerBoard(AddTeamColumn(cast, dialog.body, WhichTeam::Versus), "TeamBoardTexts2_", board,
                                         {.columns = 2}),
      .SelectedPlayerName_ =
          Label(dialog.body, "SelectedPlayerName_", "", At(anchor::kBottomLeft, 304, -8, 274, 42), {.color = kGold}),
  };
  return [&panel] { panel.Show(); };
}

Action BuildStatisticsPanel(MenuCast& cast) {
  constexpr int kRowsInTable = 10;
  // The header and the rows use the same columns. The flag covers 8 to 48, so the team name starts
  // at 58 to clear it.
  const Column columns[] = {{"TEAM", 58, 150, TextAlign::Left},
                            {"PLAYED", 208, 70},
                            {"WON", 278, 54},
                            {"LOST", 332, 54},
                            {"TIED", 386, 54},
                            {"NR", 440, 46},
                            {"WIN %", 490, 80, TextAlign::Right}};
  const DialogParts dialog = ClosableDialog(cast, "StatsPanel_", "STATISTICS", {1240, 650}, "TeamStatsBackBtn");
  auto& statistics = dialog.root.object().Add<TeamStatistics>();
  std::vector<std::vector<Ref<Text>>> cells;
  for (int team = 0; team < kTeamCount; ++team) {
    const int column = team / kRowsInTable;
    const float left = column * 608.0f;
    const int line = team % kRowsInTable;
    // The first line of a table also brings its header, so a table appears only if there is a team
    // to go in it.
    if (line == 0) TableHeader(dialog.body, columns, At(left, 0, 584, 32));
    const RowParts row = TableRow(dialog.body, "AllTeams_Stats" + std::to_string(team), columns, line,
                                  At(left, 38 + line * 50, 584, 46));
    Flag(row.back, "Flag", team, At(anchor::kLeft, 8, 0, 40, 30));
    row.cells.back()->color = kGold;
    // Stored in team order, so the first index is the team and the second is the column.
    cells.push_back(row.cells);
  }
  statistics.links = {.AllTeams_Stats = std::move(cells)};
  return [&statistics] { statistics.TeamStatsFunc(); };
}

}  // namespace wickora

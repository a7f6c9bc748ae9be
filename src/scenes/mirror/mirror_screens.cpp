/*
 * Builds the flat panels of the headset match: score bar, over card, event card, statistics board
 * and start prompt. Each builder lays out its widgets, most with empty text, and hands references
 * to the component that is to fill them. AddMirrorScreens runs the builders in the order their
 * results are needed, because the event card takes over texts made with the score bar and the over
 * card. Flags and team names are registered in MenuTeams::badges as they are made, so the panels
 * need no code of their own for them.
 */
#include "core/edition.h"
#include "headset/headset_match.h"
#include "headset/screen_effects.h"
#include "platform/scene/engine.h"
#include "scenes/decision_props.h"
#include "scenes/mirror/mirror_parts.h"

namespace wickora {
namespace {

using namespace theme;

// The values run 1, 2, 3, 4. The play panel and the start prompt share order 1, and the other
// three canvases have one each.
enum ScreenOrder { kPlayOrder = 1, kEffectOrder, kOverCardOrder, kBoardOrder };

// Used for the score bar and for the strip's frame inside it, so that the two stay equally high.
constexpr float kMirrorBarHeight = 72;
// Six rows fill the board. The last one ends at 202 + 34 + 39 * 5 + 37 = 468, and the banner below
// starts at 580 - 24 - 72 = 484. A seventh would end at 507 and run into it.
constexpr int kBoardRows = 6;

// A flag with the team's short name under it.
void AddSideBadge(MenuTeams& teams, Parent parent, WhichTeam side, const Place& place) {
  const bool mine = side == WhichTeam::My;
  Widget& badge = Group(parent, "Side", place);
  // The label starts empty and the flag at index 0. The entry remembers its side, so that whoever
  // goes through the badges can tell which team to show.
  teams.badges.push_back({
      .side = side,
      .flag = Flag(badge, mine ? "MyTeamFlag" : "OppoTeamFlag", 0, Share(0, 0, 1, 0.68f)),
      .short_name = Label(badge, mine ? "MyTeamName_" : "OppoTeamName_", "", Share(0, 0.7f, 1, 1), {.size = 20}),
  });
}

// The second badge is anchored at the right with its x margin negated, which makes it the mirror
// image of the first. In the score bar a width of 52 gives a height of about 57, which with a
// margin of 9 ends at 66 of the bar's 72.
void AddBothSides(MenuTeams& teams, Parent parent, Vec2 margin, float width) {
  AddSideBadge(teams, parent, WhichTeam::My, At(margin.x, margin.y, width, width * 1.1f));
  AddSideBadge(teams, parent, WhichTeam::Versus, At(anchor::kTopRight, -margin.x, margin.y, width, width * 1.1f));
}

// This over's balls, under a heading that the overlay writes.
struct OverStrip {
  // The two members part ways in AddMirrorScreens: the strip goes into its result, the heading to
  // ScreenEffects.
  BallStrip& strip;
  Text& txtThisOver;
};

// Lays the discs out 36 apart and 33 wide, which leaves 3 between neighbours, and returns the
// heading beside the strip because another component writes it.
OverStrip AddBallStrip(Parent bar, float x) {
  constexpr float kPitch = 36;
  Widget& frame = Group(bar, "BallStrip", At(x, 0, 430, kMirrorBarHeight));
  Text& heading =
      Label(frame, "txtThisOver", "", At(2, 6, 100, 20), {.size = 14, .color = kMuted, .align = TextAlign::Left});
  std::vector<BallStrip::Disc> discs;
  // There are discs for the over's regular entries and then for the most extras that can be
  // marked. Both limits come from BallStrip, so the widgets cannot fall short when a limit changes
  // there.
  for (int i = 0; i < BallStrip::kEntries + BallStrip::kExtraMarkers; ++i) {
    Picture& face = Box(frame, "EachBall_", At(i * kPitch, 30, 33, 33), kWhite, kRound);
    discs.push_back({face, Label(face, fmt::format("BallMark{}", i), "", Inset(3), {.size = 19}),
                     Box(face, "Dot", At(anchor::kCentre, 0, 0, 9, 9), kBlack, kRound)});
  }
  auto& strip = frame.object().Add<BallStrip>();
  // The list is moved in, so it must be complete here. A disc pushed afterwards would not reach
  // the strip.
  strip.links = {std::move(discs)};
  return {strip, heading};
}

// Answers the strip in it.
OverStrip AddHeadsetScoreBar(Canvas& screen, SetDataOnUI& displays, MirrorCast& cast, MenuTeams& teams,
                             const MirrorViews& views) {
  // The bar is divided by hand: overs up to 366, bowler from 390 to 590, speed from 606 to 720,
  // and the strip from 738 to 1168. The right-hand badge starts at 1256 - 16 - 52 = 1188, so a
  // wider strip would soon touch it.
  Picture& bar = Panel(screen, "ScoreBar", At(anchor::kBottom, 0, -10, 1256, kMirrorBarHeight));
  AddBothSides(teams, bar, {16, 9}, 52);
  Picture& score = Box(bar, "Score", At(84, 9, 140, 54), kGold, 10);
  // The dividers stand in the gaps between those sections, so they have to move along with the
  // labels beside them.
  for (const float x : {374.0f, 600.0f, 724.0f}) Box(bar, "Divider", At(x, 12, 2, 48), Color(1, 1, 1, 0.14f));
  Label(bar, "SpeedCaption", "SPEED", At(606, 10, 114, 20), {.size = 14, .color = kMuted});

  // The signals go in as wide, out, six, four, with nothing but their places to tell them apart.
  // The older umpire's list holds six, four, out, so the two are not interchangeable.
  // HighScoreText_ hangs from the screen itself and not from the bar, as it appears at the top.
  displays.links = {
      .manager_ = cast.manager,
      .BallSpeed_ = Label(bar, "BallSpeed_", "", At(608, 32, 110, 30), {.size = 22}),
      .HighScoreText_ = Prompt(screen, "HighScoreText_", "", At(anchor::kTop, 0, 24, 520, 44)),
      .BowlerName_ = Label(bar, "BowlerName_", "", At(390, 8, 200, 28), {.size = 21, .align = TextAlign::Left}),
      .TotalScore_ = Label(score, "TotalScore_", "", Inset(4), {.size = 36, .color = kNight}),
      .TotalOversText = Label(bar, "TotalOversText", "", At(232, 18, 134, 36), {.size = 22}),
      .BowlerScoreText_ = Label(bar, "BowlerScoreText_", "", At(390, 37, 100, 26),
                                {.size = 21, .color = kGold, .align = TextAlign::Left}),
      .BowlerOversText_ = Label(bar, "BowlerOversText_", "", At(490, 37, 96, 26),
                                {.size = 19, .color = kMuted, .align = TextAlign::Right}),
      .SignalTextPoint = views.SignalTextPoint,
      .signals_ = {DecisionPropTemplate(DecisionProp::Wide), DecisionPropTemplate(DecisionProp::Out),
                   DecisionPropTemplate(DecisionProp::Six), DecisionPropTemplate(DecisionProp::Four)},
      .Cameras_ = views.cameras,
  };
  return AddBallStrip(bar, 738);
}

// The cells are taken by index, so the order of the columns here must match the order of the
// fields in BowlerRow. `top` is where the header goes, and the rows begin 34 below it.
std::vector<StatsScript::BowlerRow> AddBowlersTable(Parent panel, float top) {
  const Column columns[] = {{"BOWLER", 16, 270, TextAlign::Left},
                            {"OVERS", 290, 84},
                            {"RUNS", 376, 76},
                            {"WICKETS", 454, 94},
                            {"RR", 550, 70}};
  TableHeader(panel, columns, Strip(top, 32, 24));
  std::vector<StatsScript::BowlerRow> rows;
  for (int i = 0; i < kBoardRows; ++i) {
    const RowParts row = TableRow(panel, fmt::format("Bowler{}", i), columns, i, Strip(top + 34 + 39 * i, 37, 24));
    // Rows start hidden, so that a match with fewer than six bowlers leaves no empty stripes. The
    // back is stored with its cells, which lets the board show the row again.
    row.back.Hide();
    rows.push_back({row.back, row.cells[0], row.cells[1], row.cells[2], row.cells[3], row.cells[4]});
  }
  return rows;
}

// Adds the component to the canvas object, which is the object that the headset match lists among
// its GamePlayPanels_.
StatsScript& AddStatisticsBoard(MirrorCast& cast, MenuTeams& teams) {
  Canvas& screen = Screen(cast.GamePlayThings_, "MatchFinishedCard_", kBoardOrder);
  Picture& panel = Panel(screen, "Board", At(anchor::kRight, -40, 0, 680, 580));
  AddBothSides(teams, panel, {28, 30}, 88);
  Picture& banner = Box(panel, "Banner", At(anchor::kBottom, 0, -24, 632, 72), kGold, 12);
  auto& board = screen.object().Add<StatsScript>();
  board.links = {
      .manager_ = cast.manager,
      .ScoreText_ = Title(panel, "ScoreText_", "", Strip(30, 54, 132), 40),
      .WicketsinHandText = Label(panel, "WicketsinHandText", "", Strip(86, 32, 132), {.size = 22, .color = kMuted}),
      .BoundariesText =
          Label(Card(panel, "Boundaries", Strip(142, 46, 24)), "BoundariesText", "", Inset(8), {.size = 22}),
      .BelowMessageText_ =
          Label(banner, "BelowMessageText_", "", Inset(10), {.size = 34, .color = kNight, .weight = FontWeight::Black}),
      .opponentBowlersData_ = AddBowlersTable(panel, 202),
  };
  // Hidden after its widgets are in place. The canvas hangs from GamePlayThings_, so without this
  // it would appear together with the match.
  screen.Hide();
  return board;
}

// A centred row of the over's extra marks, each hidden until an extra is bowled. `add` puts one mark in the row.
template <typename Mark, typename AddMark>
std::vector<Ref<Mark>> AddExtraMarks(Parent parent, const char* name, Place place, AddMark add) {
  // Mark appears in the result and in no plain parameter, so callers have to name it, as in
  // AddExtraMarks<Text>. The place given to each mark supplies its size, and the centred row is
  // what sets the marks side by side.
  Row& row = Add<Row>(parent, name, place);
  row.gap = 6;
  row.centred = true;
  std::vector<Ref<Mark>> marks;
  for (int i = 0; i < BallStrip::kExtraMarkers; ++i) {
    Mark& mark = add(row);
    marks.emplace_back(mark);
    mark.Hide();
  }
  return marks;
}

// The over's extras on the over card, in a row above the next bowler.
std::vector<Ref<Text>> AddScoreCardExtras(Parent panel) {
  // The row covers 146 to 176, between the total, which ends at 148, and the bowler's card, which
  // begins at 182.
  return AddExtraMarks<Text>(panel, "ExtraBallsScoreCard", At(anchor::kTop, 0, 146, 230, 30), [](Row& row) -> Text& {
    return Label(row, "ExtraBallScoreCard", "", At(0, 0, 40, 30), {.size = 20, .color = ScreenEffects::kExtraMarkInk});
  });
}

// Low enough that its tab clears the event card, which may flash the over's change above it.
std::vector<Ref<Text>> AddOverCard(MirrorCast& cast, MenuTeams& teams, Object& over_scene) {
  // The canvas belongs to the over scene and not to GamePlayThings_, so it appears and disappears
  // with that scene and needs no Hide of its own.
  Picture& panel = Panel(Screen(over_scene, "OverScreen", kOverCardOrder), "OverEndScoreCard",
                         At(anchor::kRight, -60, 50, 560, 400));
  Label(Box(panel, "Tab", At(anchor::kTop, 0, -20, 250, 42), kGold, kRound), "OverChangedTxt_", "END OF THE OVER",
        Inset(), {.size = 21, .color = kNight, .weight = FontWeight::Black});
  AddBothSides(teams, panel, {36, 50}, 96);
  Picture& card = Card(panel, "NextBowler", Strip(182, 194, 24));
  Caption(card, "NEXT TO BOWL", Strip(14, 24), TextAlign::Centre).color = kGold;
  // Cuts the lower half of the card into three equal cells. Column 1, for example, covers one
  // third to two thirds of the width.
  const auto figure = [&card](int column, const char* name, const char* caption) -> Text& {
    Widget& cell = Group(card, "Figure", Share(column / 3.0f, 0.5f, (column + 1) / 3.0f, 1));
    Caption(cell, caption, Strip(4, 22), TextAlign::Centre);
    return Title(cell, name, "", Strip(30, 50), 40);
  };
  // The column number decides where a figure stands, not the order of these lines: overs at the
  // left, runs in the middle, wickets at the right.
  panel.object().Add<OverEndScoreCard>().links = {
      .GameManager = cast.manager,
      .txtTotalScore = Title(panel, "txtTotalScore", "", Strip(52, 96, 150), 72),
      .txtBowlerName = Title(card, "txtBowlerName", "", Strip(40, 46, 16), 34),
      .txtWickets = figure(2, "txtWickets", "WICKETS"),
      .txtRunsGiven = figure(1, "txtRunsGiven", "RUNS"),
      .txtOversBowled = figure(0, "txtOversBowled", "OVERS"),
  };
  // Returned and not linked here, because ScreenEffects drives these texts together with the ones
  // under its own event card.
  return AddScoreCardExtras(panel);
}

// This over's extras under the event card: yellow words on dark discs.
std::vector<Ref<Picture>> AddStripExtras(Parent card) {
  // What is returned is the disc and not its label, so hiding a mark takes the dark background
  // away with the word.
  return AddExtraMarks<Picture>(card, "ExtraBalls", At(anchor::kBottom, 0, 40, 220, 32), [](Row& row) -> Picture& {
    Picture& disc = Box(row, "ExtraBall", At(0, 0, 34, 32), kNight, kRound);
    disc.border_width = 1.5f;
    disc.border_color = ScreenEffects::kExtraMarkInk;
    Label(disc, "ExtraBallText", "", Inset(2), {.size = 15, .color = ScreenEffects::kExtraMarkInk});
    return disc;
  });
}

// Needs the heading from the score bar and the extras from the over card, so both of those must be
// built first. The extras are taken by value and moved into the links.
ScreenEffects& AddScreenEffects(MirrorCast& cast, MenuTeams& teams, Text& strip_heading,
                                std::vector<Ref<Text>> score_card_extras) {
  Canvas& screen = Screen(cast.GamePlayThings_, "Effect Screen", kEffectOrder);
  // The tint covers the whole screen and fades from an opacity of 0.35 at the top to nothing at
  // the bottom, which leaves the lower view clear.
  Picture& glow = Box(screen, "screenEffect", Inset(), Color(Vec3(kBlue), 0.35f));
  glow.bottom_color = Color(Vec3(kBlue), 0);
  Picture& panel = Panel(glow, "EffectCard", At(anchor::kTop, 0, 78, 520, 96));
  AddBothSides(teams, panel, {18, 14}, 64);
  // Both cards occupy the same strip of the panel, so their words would overlap if they were shown
  // together. Each therefore starts hidden.
  const auto card = [&panel](const char* name, const char* words) -> Text& {
    Text& text =
        Label(panel, name, words, Strip(10, 46, 96), {.size = 36, .color = kGold, .weight = FontWeight::Black});
    text.Hide();
    return text;
  };
  auto& effects = screen.object().Add<ScreenEffects>();
  // EventList_ is told apart by place: the dot ball is first and the over change second.
  effects.links = {
      .GameManager = cast.manager,
      .screenEffect = glow,
      .EventList_ = {card("DotBallCard", "DOT BALL"), card("OverChangeCard", "OVER CHANGE")},
      .txtTotalScore = Label(panel, "EffectScore", "", At(130, 58, 90, 28), {.size = 22}),
      .txtTotalOvers = Label(panel, "txtTotalOvers", "", At(226, 58, 170, 28), {.size = 19, .color = kMuted}),
      .txtThisOver = strip_heading,
      .ExtraBalls = AddStripExtras(panel),
      .ExtraBallsScoreCard = std::move(score_card_extras),
  };
  // Hiding the glow also hides the event card inside it. The canvas stays shown, since the
  // component sits on that object.
  glow.Hide();
  return effects;
}

// Unlike the play panel and the board, this prompt is not hidden after it is built. It is
// therefore there as soon as GamePlayThings_ is made active.
Object& AddStartPrompt(MirrorCast& cast, MenuTeams& teams) {
  Canvas& screen = Screen(cast.GamePlayThings_, "play_game", kPlayOrder);
  Picture& panel = Panel(screen, "StartPanel", At(anchor::kTop, 0, 84, 700, 124));
  AddBothSides(teams, panel, {26, 18}, 82);
  Title(panel, "StartHeading", "READY TO BAT", Strip(18, 50, 130), 38);
  Label(panel, "StartHint", "Press 'OK' to Start", Strip(72, 32, 130), {.size = 22, .color = kGold});
  return screen.object();
}

}  // namespace

// Call this after AddMirrorViews, as it dereferences views.OverChangedScene and passes on the
// cameras and the signal point.
MirrorScreens AddMirrorScreens(MirrorCast& cast, MenuTeams& teams, const MirrorViews& views) {
  auto& displays = cast.GamePlayThings_.CreateChild("Displays").Add<SetDataOnUI>();
  Canvas& play_panel = Screen(cast.GamePlayThings_, "PlayPanel", kPlayOrder);
  const OverStrip strip = AddHeadsetScoreBar(play_panel, displays, cast, teams, views);
  // Placed 90 above the bottom edge to clear the score bar, whose top is at 10 + 72 = 82.
  Text& debugger = Label(play_panel, "DebuggerTxt", "", At(anchor::kBottomLeft, 20, -90, 300, 24),
                         {.size = 16, .align = TextAlign::Left, .shadow = true});
  debugger.Show(cast.scene.engine().Shared<GameConfig>().developer);
  play_panel.Hide();
  std::vector<Ref<Text>> score_card_extras = AddOverCard(cast, teams, *views.OverChangedScene);
  // Braced initialisers are evaluated in the order written, so the board is built before the
  // effects and the start prompt comes last.
  return {.displays = displays,
          .strip = strip.strip,
          .board = AddStatisticsBoard(cast, teams),
          .effects = AddScreenEffects(cast, teams, strip.txtThisOver, std::move(score_card_extras)),
          .play_panel = play_panel.object(),
          .play_game = AddStartPrompt(cast, teams),
          .DebuggerTxt = debugger};
}

}  // namespace wickora

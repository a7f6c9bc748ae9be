/*
 * Builds the classic edition's team, stadium, kit and team-board pages and ties them to one
 * selection component. BuildClassicTeamSelection creates that component first, because the buttons
 * made by the helpers keep its address. The helpers return their widgets as parts of the links
 * structure, which is assigned once the pages exist. Along the way they append to the badge list
 * in the cast, so names and flags on several pages can be filled from one place.
 */
#include "art/scenery.h"
#include "art/stadium_style.h"
#include "frontend/classic/classic_teams.h"
#include "scenes/classic/classic_cast.h"
#include "scenes/stadium.h"

namespace wickora {
namespace {

using namespace theme;
using Selection = TeamSelectionMainMEnu_;

// Stores the selection's address beside the method, so the callback is good for as long as the
// selection lives. Arguments given by the button, such as the chosen index, are passed on after
// it.
template <class Operation>
auto Calls(Selection& selection, Operation operation) {
  return std::bind_front(operation, &selection);
}

// Lays out one side's block: caption, team name, then the flag grid 34 below the top. The player's
// grid runs from 26 to 182, which ends just above the opponent's block at 190.
Selection::Buttons AddSideFlags(const ClassicCast& cast, Parent body, Selection& selection, WhichTeam side) {
  const bool mine = side == WhichTeam::My;
  const float top = mine ? -8 : 190;
  Caption(body, mine ? "YOUR TEAM" : "OPPONENT", At(0, top + 4, 110, 28));
  // This badge has a name and no flag. Although the cast is const, the list it leads to is shared
  // and still grows here.
  cast.teams.badges.push_back({.side = side,
                               .full_name = Label(body, mine ? "MyTeamName" : "OpponentName", "", At(112, top, 300, 34),
                                                  {.size = 22, .color = kGold, .align = TextAlign::Left})});
  // The side is captured by value because the parameter is gone by the time a flag is pressed.
  return AddFlagGrid(body, mine ? "MyTeamContent" : "VersusTeamContent", Strip(top + 34, 156, -3), 10,
                     [&selection, side](int team) { selection.CheckSameTeamCondition(team, side); });
}

// The caption takes the top 24 and the choices start at 28, so a group 82 high leaves 54 for the
// buttons.
Selection::Buttons AddCaptionedChoices(Parent group, std::string caption, const std::string& name,
                                       const std::vector<std::string>& labels, std::function<void(int)> on_choose) {
  Caption(group, std::move(caption), Strip(0, 24));
  return Choices(group, name, labels, Inset(0, 28, 0, 0), std::move(on_choose));
}

// The initializers run in the order written, so the player's badge joins the list before the
// opponent's. The overs and series groups were made by the caller, while the difficulty group is
// made here.
Selection::TeamsPage AddTeamsPage(const ClassicCast& cast, const DialogParts& page, const ClassicTeamsPage& parts,
                                  Selection& selection) {
  Picture& warning =
      Box(page.body, "NotInteractableImages_", At(anchor::kBottomLeft, 0, 0, 476, 64), Rgb(0xa81c30), 12);
  Label(warning, "SameTeamText", "Choose two different teams.", Inset(12), {.size = 22});
  return {
      .TeamSelection_ = page.root,
      .my_flags = AddSideFlags(cast, page.body, selection, WhichTeam::My),
      .versus_flags = AddSideFlags(cast, page.body, selection, WhichTeam::Versus),
      .OversBtn_ = AddCaptionedChoices(parts.overs, "OVERS", "OversBtn_", {"1", "2", "3", "4", "5"},
                                       Calls(selection, &Selection::SelectOvers)),
      .DifficultyLevel_ =
          AddCaptionedChoices(Group(page.body, "Difficulty", At(392, 398, 360, 82)), "DIFFICULTY", "DifficultyLevel_",
                              {"EASY", "HARD", "EXPERT"}, Calls(selection, &Selection::DifficultySelection)),
      .SeriesBtns_ = AddCaptionedChoices(parts.series, "MATCHES", "SeriesBtns_", {"1", "3", "5"},
                                         Calls(selection, &Selection::SelectSeries)),
      .same_team_warning = warning,
      .NextBtnTeamSelection_ = ClassicNextButton(page, "NextBtnTeamSelection_", "NEXT",
                                                 Calls(selection, &Selection::NextBtnOnTeamSelection)),
  };
}

// A ground at its hour of the day, in a few shapes.
void AddStadiumSketch(Parent button, const StadiumStyle& style) {
  Picture& sky = Box(button, "Sky", Inset(8, 8, 8, 48), style.zenith, 6);
  sky.bottom_color = style.horizon;
  // The ground shapes below are wider and taller than the sky, so without clipping they would
  // spill over the button.
  sky.clips_children = true;
  for (const float x : {-84.0f, 84.0f}) {
    Box(sky, "Tower", At(anchor::kTop, x, 26, 3, 50), style.roof);
    Box(sky, "Lamps", At(anchor::kTop, x, 16, 26, 14), Rgb(0xfffbea), 3);
  }
  // Roof, stands and grass are overlapping rounded shapes laid back to front. Their tops at 56, 62
  // and 88 leave a rim of roof 6 deep and a band of stands 26 deep.
  Box(sky, "Roof", At(anchor::kTop, 0, 56, 280, 150), style.roof, kRound);
  Box(sky, "Stands", At(anchor::kTop, 0, 62, 280, 150), style.accent, kRound);
  Box(sky, "Grass", At(anchor::kTop, 0, 88, 250, 150), style.grass, kRound);
  Box(sky, "Pitch", At(anchor::kBottom, 0, -8, 16, 34), Rgb(0xdcc590), 2);
}

// Both halves of the fixture share one set of offsets, mirrored by the sign of inward. The flag
// covers 14 to 86 from its edge and the name starts at 100, measured from the left for the player
// and from the right for the opponent.
void AddFixture(const ClassicCast& cast, Parent card, WhichTeam side) {
  const bool mine = side == WhichTeam::My;
  const Vec2 edge = mine ? anchor::kLeft : anchor::kRight;
  const float inward = mine ? 1 : -1;
  cast.teams.badges.push_back({
      .side = side,
      .flag =
          Flag(card, mine ? "SelectedMyTeamFlag_" : "SelectedOppositeTeamFlag_", 0, At(edge, inward * 14, 0, 72, 54)),
      .full_name = Label(card, mine ? "SelectedTeamName_" : "VersusTeamName_", "", At(edge, inward * 100, 0, 230, 44),
                         {.size = 28, .align = mine ? TextAlign::Left : TextAlign::Right}),
  });
}

Selection::StadiumPage AddStadiumPage(const ClassicCast& cast, Selection& selection) {
  // Keep one name for each stadium: if kStadiumCount grew alone, this would still compile and the
  // new entry would be a null pointer.
  constexpr std::array<const char*, kStadiumCount> kNames{"NOON", "AFTERNOON", "FLOODLIT"};
  const DialogParts page = ClassicPage(cast, "StadiumSelection_", "STADIUM", "BackBtnStadiumSelection",
                                       Calls(selection, &Selection::BackBtnStadiumSelection));
  Picture& fixture = Card(page.body, "Fixture", Strip(0, 80));
  AddFixture(cast, fixture, WhichTeam::My);
  AddFixture(cast, fixture, WhichTeam::Versus);
  Title(fixture, "Versus", "VS", At(anchor::kCentre, 0, 0, 60, 44), 26).color = kGold;

  // Filled in loop order, so the mark at position i belongs to stadium i.
  std::vector<Ref<Widget>> marks;
  for (int i = 0; i < kStadiumCount; ++i) {
    // Buttons 242 wide at steps of 255 leave gaps of 13 and start at 0, 255 and 510. The index is
    // captured by value, since the loop variable does not outlive the loop.
    Button& button = PushButton(
        page.body, "StadiumBtnFunc" + std::to_string(i), kNames[i], At(i * 255.0f, 96, 242, 190),
        [&selection, i] { selection.StadiumBtnFunc(i); }, Tone::Quiet);
    // The label moves down to 146, clear of the sketch, whose sky ends at 142 in a button 190
    // high.
    button.label->place = Strip(146, 36);
    button.label->size = 22;
    AddStadiumSketch(button, kStadiumStyles[i]);
    marks.emplace_back(ClassicChosenMark(button, "SelectedStadiumImages_" + std::to_string(i)));
  }
  ClassicNextButton(page, "NextBtnStadiumSelection", "NEXT", Calls(selection, &Selection::NextBtnStadiumSelection));
  return {
      .StadiumSelection_ = page.root,
      .SelectedStadiumImages_ = std::move(marks),
      .PitchTypes_ = AddCaptionedChoices(Group(page.body, "Pitch", Strip(300, 82)), "PITCH", "PitchTypes_",
                                         {"FLAT", "GREEN", "DUSTY"}, Calls(selection, &Selection::PitchTypeFunc)),
      .WheatherTypes_ =
          AddCaptionedChoices(Group(page.body, "Weather", Strip(398, 82)), "WEATHER", "WheatherTypes_",
                              {"OVERCAST", "CLOUDY", "SUNNY"}, Calls(selection, &Selection::WheatherTypeFunc)),
  };
}

// The choice callback is handed over to the buttons, but picture is only called during the loop,
// so it may refer to the caller's locals.
Selection::Buttons AddVarieties(Parent row, const std::string& name, const std::vector<std::string>& labels,
                                std::function<void(int)> on_choose, const std::function<void(Button&, int)>& picture) {
  const auto buttons = ClassicSpacedChoices(row, name, labels, Inset(), std::move(on_choose));
  for (int i = 0; const Ref<Button>& button : buttons) {
    button->label->place = At(anchor::kBottom, 0, -18, 170, 36);
    picture(*button, i++);
  }
  return buttons;
}

// The four piece groups fill the same strip, from 150 to 410, so they are meant to be seen one at
// a time through KitMat_. Their order follows pieces, and the row numbers further down rely on it:
// 0 is the shirt, 3 the pads.
Selection::KitPage AddKitPage(const ClassicCast& cast, Selection& selection) {
  const DialogParts page = ClassicPage(cast, "CustomizationSelection_", "KIT", "BackBtnOnCustomization",
                                       Calls(selection, &Selection::BackBtnOnCustomization));
  ClassicNextButton(page, "NextBtnCustomiztion", "NEXT", Calls(selection, &Selection::NextBtnCustomiztion));
  const std::vector<std::string> pieces{"SHIRT", "SHOES", "BAT", "PADS"}, colours{"WHITE", "BLUE", "RED"};
  std::vector<Ref<Widget>> rows;
  for (const std::string& piece : pieces) rows.emplace_back(Group(page.body, "KitMat_" + piece, Strip(150, 260)));

  const Place place = At(anchor::kTop, 0, 26, 160, 160);
  const auto shirt = [&](Button& button, int i) { ClassicShirt(cast, button, i, place); };
  // The index is ignored: each bat gets the same icon and the label tells the weights apart.
  const auto bat = [&](Button& button, int) { Symbol(button, "Icon", Icon::Bat, place).takes_ink = true; };
  // The colours must stay in the order of the colours list, so index 1, BLUE, gives kBlue. The
  // circle shares its centre, 106 down, with the 160 square used for shirts and bats.
  const auto swatch = [](Button& button, int i) {
    Box(button, "Swatch", At(anchor::kTop, 0, 46, 120, 120), std::array{kWhite, kBlue, kRed}[i], kRound).border_width =
        4;
  };
  // KitMat_ takes a copy of rows, not a move, because the initializers after it still read rows[0]
  // to rows[3].
  return {
      .CustomizationSelection_ = page.root,
      .KitBtns_ = ClassicSpacedChoices(page.body, "KitBtns_", pieces, Strip(24, 64),
                                       Calls(selection, &Selection::KitSelectionButton)),
      .KitMat_ = rows,
      .ShirtsVarietyBtns_ = AddVarieties(*rows[0], "ShirtsVarietyBtns_", {"CLASSIC", "HOOPS", "SASH"},
                                         Calls(selection, &Selection::ShirtsVarietySelection), shirt),
      .ShoesVarietyBtns_ = AddVarieties(*rows[1], "ShoesVarietyBtns_", colours,
                                        Calls(selection, &Selection::ShoesVarietySelection), swatch),
      .BatVarietyBtns_ = AddVarieties(*rows[2], "BatVarietyBtns_", {"LIGHT", "MEDIUM", "HEAVY"},
                                      Calls(selection, &Selection::BatVarietySelection), bat),
      .PadsVarietyBtns_ = AddVarieties(*rows[3], "PadsVarietyBtns_", colours,
                                       Calls(selection, &Selection::PadVarietySelection), swatch),
  };
}

Widget& AddTeamBoardPage(const ClassicCast& cast, ReadTeamsNameFromXML_& board, Object& models, Selection& selection) {
  const DialogParts page = ClassicPage(cast, "TeamPlayerSelection_", "PLAYING XI");
  ClassicNextButton(page, "NextBtnTeamCardBorad", "TO THE TOSS", Calls(selection, &Selection::NextBtnTeamCardBorad));
  // The two labels start empty, and the loop below registers them as badge names.
  const auto sides = Choices(page.body, "TeamSelectionBtns_", {"", ""}, Strip(6, 60),
                             [&board](int side) { board.TeamBarSelection(side); });
  // This order must match the button order: button 0 is the player's team and button 1 the
  // opponent's.
  for (int i = 0; const WhichTeam side : {WhichTeam::My, WhichTeam::Versus}) {
    Button& button = *sides[i++];
    cast.teams.badges.push_back(
        {.side = side, .flag = Flag(button, "Flag", 0, At(anchor::kLeft, 12, 0, 52, 39)), .full_name = button.label});
  }
  // Leaves out the right-hand 820 of the root, so the selected player's name stands beside the
  // page and not on it.
  Widget& beside_page = Group(page.root, "BesidePage", Inset(0, 0, 820, 0));
  board.links = {
      .temSelection_ = cast.teams.settings,
      .TeamSelectionBtns_ = sides,
      .TeamBoardTexts_ = AddPlayerBoard(page.body, "TeamBoardTexts_", Strip(86, 396, -2), {.columns = 2},
                                        [&board](int row) { board.PlayerSelectedBtn(row); }),
      .SelectedPlayerName_ = Prompt(beside_page, "SelectedPlayerName_", "", At(anchor::kBottom, 0, -20, 350, 48)),
      .MyTeamCharacter_ = ClassicModel(models, "MyTeamCharacter_", cast.teams.my_kit, 5),
      .VersusTeamCharacter_ = ClassicModel(models, "VersusTeamCharacter_", cast.teams.versus_kit, 4),
  };
  return page.root;
}

// A photographer's backcloth, behind the team board's model.
Object& AddBackcloth(Object& stage) {
  // The stripes lie 0.01 off the navy sheet in depth, because surfaces at the same depth would
  // flicker through each other. The gold line sits just under the blue band.
  const auto build = [](MeshBuilder& mesh) {
    mesh.SetColor(kNavy).Card({3, 3, 0.7f}, {24, 6});
    mesh.SetColor(kBlue).Card({3, 1.1f, 0.69f}, {24, 0.7f});
    mesh.SetColor(kGold).Card({3, 0.68f, 0.69f}, {24, 0.05f});
  };
  return AddShape(stage, "BG_", build, {.lit = false}).object().SetActive(false);
}

// Nothing is built here. Each template keeps its own copy of the index and builds that stadium
// when its function is run, so the position in the list is the stadium number.
std::vector<Template> StadiumTemplates() {
  std::vector<Template> stadiums;
  for (int i = 0; i < kStadiumCount; ++i) stadiums.push_back({"Stadium", [i](Object& root) { BuildStadium(root, i); }});
  return stadiums;
}

}  // namespace

ClassicTeamsPage BuildClassicTeamSelection(const ClassicCast& cast, Widget& front_page) {
  Scene& scene = cast.screen.scene();
  // Removes a selection from an earlier build together with its object. It has to come before the
  // new one is created, or the search could find that one instead.
  if (auto* left_over = scene.Find<Selection>()) left_over->object().Destroy();
  auto& selection = scene.Create("ClassicTeamSelection").Add<Selection>();
  auto& board = cast.screen.object().Add<ReadTeamsNameFromXML_>();
  Object& stadiums = scene.Create("ParentOfStadiums_");
  // Stadium 0 stands from the start, under the same parent that the selection receives with the
  // templates.
  BuildStadium(stadiums.CreateChild("Stadium"), 0);
  Object& models = cast.stage.CreateChild("TeamSelectCharacter_").SetActive(false);

  const DialogParts page = ClassicPage(cast, "TeamSelectionPanel_", "", "BackBtnTeamSelection",
                                       Calls(selection, &Selection::BackBtnTeamSelection));
  page.title.object().SetName("MainTextHeader_");
  // The overs and series panels share this place, to the left of the difficulty choices, so just
  // one of them should show at a time.
  const Place length = At(0, 398, 360, 82);
  Widget& overs = Group(page.body, "OversPanel_", length);
  const ClassicTeamsPage parts{page.root, page.title, overs, Caption(overs, "", Strip(0, 24), TextAlign::Right),
                               Group(page.body, "SeriesPanel_", length)};
  // The pages are built while links is still unset. That works because building a button merely
  // stores the selection's address, and the links are in place before the player can press
  // anything.
  selection.links = {
      .settings = cast.teams.settings,
      .team_menu = cast.teams.menu,
      .readTeamNames_ = board,
      .mainMenu_ = front_page,
      .teams = AddTeamsPage(cast, page, parts, selection),
      .stadium = AddStadiumPage(cast, selection),
      .kit = AddKitPage(cast, selection),
      .TeamPlayerSelection_ = AddTeamBoardPage(cast, board, models, selection),
      .Character_ = ClassicModel(cast.stage, "Character_", cast.teams.my_kit, 5),
      .TeamSelectCharacter_ = models,
      .BG_ = AddBackcloth(cast.stage),
      .Stadiums_ = StadiumTemplates(),
      .ParentOfStadiums_ = stadiums,
  };
  return parts;
}

}  // namespace wickora

/*
 * Builds the menu where a player picks batting or bowling first, over a slowly turning view of the
 * stadium. A tile passes its index to the menu component, which has one instruction panel for each
 * mode, and the panel's PLAY button passes on the scene name of that mode. The index into the mode
 * table ties tile, panel and PLAY button together. The menu component is created before the
 * widgets because their callbacks refer to it, and its links are filled once the widgets exist.
 */
#include <span>

#include "art/theme.h"
#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "older_vr/vr_menu.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "presentation/camera_rigs.h"
#include "scenes/camera_props.h"
#include "scenes/older_vr/older_scenes.h"
#include "scenes/sound.h"
#include "scenes/splash.h"
#include "scenes/stadium.h"

namespace wickora {
namespace {

using namespace theme;

// One line of the instruction table. The fields are in the order of the table's columns.
struct ControlRow {
  const char* action;
  const char* pad;
  const char* keys;
};

constexpr ControlRow kBattingControlRows[] = {
    {"Face the next ball", "B", "2"},
    {"Hit to the off side, or the leg side", "Left stick right, left", "Right, Left"},
    {"Loft the stroke", "Hold Y", "Hold 4"},
    {"Move in the crease", "Right stick, or X + left stick", "3 + arrows"},
    {"Change the view", "A", "1"},
    {"Give up a ball after 8 seconds", "B", "2"},
};
constexpr ControlRow kBowlingControlRows[] = {
    {"Move the pitching spot", "Left stick", "Arrows"},
    {"Pace or spin", "Y", "4"},
    {"Set the speed and the swing", "Right stick, or X + left stick", "3 + arrows"},
    {"Bowl", "B", "2 or Space"},
    {"Change the view", "A", "1"},
    {"Give up a ball after 8 seconds", "B", "2"},
};

// What one tile and its instruction panel show, and the scene that PLAY asks for. The span doesn't
// own its rows; it may point at them because both row tables are constants that last as long as
// the program.
struct VrMode {
  const char* title;
  const char* summary;
  Icon icon;
  const char* scene;
  std::span<const ControlRow> controls;
};
// The order matters: index 0 bats first and index 1 bowls first, and the same index picks the
// tile's side, the argument of ModeButton and the place in each array of links. A third mode would
// need more than a new row here, since the layout and those arrays are written for two.
constexpr VrMode kVrModes[] = {
    {"BAT FIRST", "Set a total, then defend it", Icon::Bat, scene_names::kBattingVr, kBattingControlRows},
    {"BOWL FIRST", "Bowl pace or spin, then chase", Icon::Ball, scene_names::kBowlingVr, kBowlingControlRows},
};

// The commentator chats while an object of this name shows.
void AddOpeningShot(Scene& scene) {
  // The menu shows the stadium whose index is in the stored settings.
  BuildStadium(scene, scene.engine().Shared<StoredSettings>().GetInt(keys::kStadiumIndex));
  Object& boom = scene.Create("DiffrentScenes");
  // The camera hangs from the boom, away from its centre, so turning the boom swings the camera
  // round the ground instead of spinning it on the spot.
  AddCamera(boom, "MenuCamera", {14, 5, -24}, {0, 6, 20}, 48);
  boom.Add<RotateArroundOwnAxis>(2.5f);
  AddCrowdSound(boom);
  AddOlderVrCommentary(scene);
}

// The tiles are 348 wide and centred 186 to either side of the page's middle, which leaves a gap
// of 2 * 186 - 348 = 24 between them. Their outer edges are at 186 + 174 = 360, 28 inside the
// 776-wide page, the same margin as below them. The callback copies the index but refers to the
// menu, which must outlive the tile.
Button& AddModeTile(Parent page, VRMainMenuTesting& menu, int index) {
  const VrMode& mode = kVrModes[index];
  Button& tile = PushButton(
      page, "ModeButton" + std::to_string(index), mode.title, At(anchor::kBottom, index ? 186 : -186, -28, 348, 250),
      [&menu, index] { menu.ModeButton(index); }, Tone::Normal);
  // The label moves down to make room for the icon, which covers 30 to 126. The label then takes
  // 138 to 188 and the summary 190 to 222 of the tile's 250.
  tile.label->place = Strip(138, 50, 12);
  tile.label->size = 36;
  Symbol(tile, "Icon", mode.icon, At(anchor::kTop, 0, 30, 96, 96), kGold);
  Label(tile, "Summary", mode.summary, Strip(190, 32, 12), {.size = 19, .weight = FontWeight::Regular});
  return tile;
}

// Returns the tiles in the order of the mode table, so that the pad's links can pair each one with
// the PLAY button at the same index.
std::array<Link<Button>, 2> AddModePage(Parent screen, VRMainMenuTesting& menu) {
  IconButton(screen, "BackButton", Icon::Left, At(28, 28, 62, 62), [&menu] { menu.BackButton(); });
  Picture& page = Panel(screen, "Modes", At(anchor::kCentre, 0, 10, 776, 420));
  Title(page, "Heading", "VR MATCH", Strip(24, 60), 48);
  Label(page, "Format", "Five overs a side, with a game-pad. Hit boundaries to score.", Strip(86, 34, 24),
        {.size = 21, .color = kMuted, .weight = FontWeight::Regular});
  Prompt(screen, "KeysText", "A / 1: choose   ·   Back / Esc: back", At(anchor::kBottom, 0, -24, 400, 42)).size = 19;
  return {AddModeTile(page, menu, 0), AddModeTile(page, menu, 1)};
}

// The root is what gets shown or hidden; the button is kept apart so that the pad can reach it.
struct InstructionPanel {
  Object& root;
  Button& play;
};

// Builds the dialog for one mode and returns it switched off. The callbacks outlive this call, yet
// may hold references: the mode is an element of a constant table, and the panel is an object of
// the scene.
InstructionPanel AddInstructionPanel(Parent screen, VRMainMenuTesting& menu, int index) {
  constexpr float kRowPitch = 46;
  const VrMode& mode = kVrModes[index];
  const DialogParts dialog = Dialog(screen, "Instructions_" + std::to_string(index), mode.title, 960, 536);
  const Column columns[] = {{"TO", 18, 390, TextAlign::Left},
                            {"GAME-PAD", 420, 310, TextAlign::Left},
                            {"KEYBOARD", 744, 156, TextAlign::Left}};
  TableHeader(dialog.body, columns, Strip(0, 36));
  for (int i = 0; const ControlRow& control : mode.controls) {
    // Rows start at 40, just under the 36-high header, and are 46 apart but 44 high, which leaves
    // a gap of 2. The sixth row, i = 5, starts at 40 + 5 * 46 = 270 and ends at 314, so extra rows
    // eat into the space above the buttons.
    const RowParts row = TableRow(dialog.body, "Control", columns, i, Strip(40 + i * kRowPitch, kRowPitch - 2));
    row.cells[0]->text = control.action;
    row.cells[1]->text = control.pad;
    row.cells[2]->text = control.keys;
    row.cells[1]->color = row.cells[2]->color = kGold;
    ++i;
  }
  Object& panel = dialog.root.object();
  PushButton(
      dialog.body, "BackBtnOnInstructions", "BACK", At(anchor::kBottomLeft, 0, 0, 220, 70),
      [&menu, &panel] { menu.BackBtnOnInstructions(panel); }, Tone::Quiet);
  Button& play = PushButton(
      dialog.body, "NextBtnOnInstruction", "PLAY", At(anchor::kBottomRight, 0, 0, 220, 70),
      [&menu, &mode] { menu.NextBtnOnInstruction(mode.scene); }, Tone::Primary);
  return {panel.SetActive(false), play};
}

struct GetReadyPanel {
  Object& root;
  Object& backdrop;
};

// All of it hangs from the veil, so one switch shows or hides the whole panel. The green backdrop
// is returned beside the root so that it can be switched separately.
GetReadyPanel AddGetReadyPanel(Parent screen) {
  Picture& veil = Veil(screen, "LoadingPanel_");
  Picture& backdrop = Box(veil, "GreenBGLoading_", Inset(), Rgb(0x0d4d2b));
  Picture& card = Panel(veil, "GetReady", At(anchor::kCentre, 0, 0, 460, 230));
  Symbol(card, "Icon", Icon::Gamepad, At(anchor::kTop, 0, 30, 90, 90), kGold);
  Title(card, "GetReadyText", "GET READY", Strip(134, 60));
  veil.Hide();
  return {veil.object(), backdrop.object()};
}

}  // namespace

void BuildVrMenu(Scene& scene) {
  auto& menu = scene.Create("VRMenuManager").Add<VRMainMenuTesting>();
  AddOpeningShot(scene);
  Canvas& screen = Screen(scene, "MenuScreen");
  const auto modes = AddModePage(screen, menu);
  const InstructionPanel batting = AddInstructionPanel(screen, menu, 0);
  const InstructionPanel bowling = AddInstructionPanel(screen, menu, 1);
  Text& status = Label(screen, "GamePadStatusText_", "", At(anchor::kCentre, 0, 209, 440, 40),
                       {.size = 19, .color = kMuted, .weight = FontWeight::Regular});
  const GetReadyPanel get_ready = AddGetReadyPanel(screen);
  // The instruction panels go in by mode index, to match what the tiles pass to ModeButton. The
  // first status text is for a connected pad and the second for none.
  menu.links = {.loading_ = BuildLoadingScreen(scene),
                .Instructions_ = {batting.root, bowling.root},
                .LoadingPanel_ = get_ready.root,
                .GreenBGLoading_ = get_ready.backdrop,
                .GamePadStatusText_ = status,
                .GamePadStatuses_ = {"Game-pad connected", "No game-pad connected: use the keyboard"}};
  // The pad component shares the menu's object and gets the same loading panel as the menu, so
  // both see whether it is showing.
  menu.object().Add<VrMenuPad>().links = {
      .modes = modes, .play_buttons = {batting.play, bowling.play}, .loading_panel = get_ready.root};
}

}  // namespace wickora

// The lobby, and the choice of openers between the innings.
#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "duel/lobby_menu.h"
#include "duel/second_innings.h"
#include "frontend/toss.h"
#include "match/side.h"
#include "platform/net/network.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "scenes/duel/duel_scenes.h"
#include "scenes/menu/menu_cast.h"
#include "scenes/splash.h"
#include "scenes/stadium.h"

namespace wickora {
namespace {

using namespace theme;

constexpr int kLossNoticeOrder = 50;  // Over every other screen.
// Seven columns just fill the page: the last starts at 22 + 6 * 69 = 436 and ends at 498, which
// leaves the same 22 free on the right of a page 520 wide.
constexpr int kLobbyFlagsInRow = 7;
constexpr Lettering kSmallPrint{.size = 19, .color = kMuted, .weight = FontWeight::Regular, .wraps = true};

// Its notice travels with it into the match.
LobbyManager& AddLobbyManager(Scene& scene) {
  Object& holder = scene.Create("LobbyManager");
  auto& lobby = holder.Add<LobbyManager>();
  const DialogParts dialog = Dialog(Screen(holder.CreateChild("LocalPlayer"), "Notices", kLossNoticeOrder),
                                    "ConnectionLostPanel", "CONNECTION LOST", 620, 380);
  Symbol(dialog.body, "Icon", Icon::NoWifi, At(anchor::kTop, 0, 8, 96, 96), kGold);
  Label(dialog.body, "ConnectionLostText", "The other player has left the match.", Strip(120, 44), {.size = 26});
  MenuButton(
      dialog.body, "ReturnToMenu", Icon::Home, "MAIN MENU", At(anchor::kBottom, 0, 0, 280, 66),
      [&lobby] { lobby.ReturnToMenu(); }, Tone::Primary);
  dialog.root.Hide();
  lobby.links = {dialog.root};
  return lobby;
}

// Every lobby page takes the same place at the right edge, so two visible ones would cover each
// other. The pairing page starts visible; the teams page and the waiting page are hidden as they
// are built.
Picture& AddLobbyPage(Parent screen, std::string name, std::string heading, float height) {
  Picture& page = Panel(screen, std::move(name), At(anchor::kRight, -28, 0, 520, height));
  Title(page, "Heading", std::move(heading), Strip(16, 50, 22), 34);
  return page;
}

LobbyMenu::PairingPage AddPairingPage(Parent screen, LobbyMenu& menu) {
  Picture& page = AddLobbyPage(screen, "PairingPage", "TWO PLAYERS", 560);
  Label(page, "Explanation", "Two devices on one network share a match.", Strip(66, 30, 22), kSmallPrint);

  Picture& host = Card(page, "HostCard", Strip(114, 146, 22));
  Caption(host, "HOST A MATCH AT THIS ADDRESS", At(18, 16, 440, 24));
  Label(host, "OwnAddress", menu.engine().Shared<Network>().LocalAddress(), At(18, 56, 280, 70),
        {.size = 34, .color = kGold, .align = TextAlign::Left});
  PushButton(
      host, "HostBtn", "HOST", At(anchor::kTopRight, -18, 56, 150, 70), [&menu] { menu.HostBtn(); }, Tone::Primary);

  Picture& join = Card(page, "JoinCard", Strip(278, 146, 22));
  Caption(join, "OR JOIN THE OTHER DEVICE", At(18, 16, 440, 24));
  InputField& address = Field(join, "HostAddress", "The host's address", At(18, 56, 276, 70));
  // Room for the longest dotted address, which is 15 characters.
  address.max_length = std::string_view("255.255.255.255").size();
  PushButton(join, "JoinBtn", "JOIN", At(anchor::kTopRight, -18, 56, 150, 70), [&menu] { menu.JoinBtn(); });

  return {page, address,
          Label(page, "LobbyStatus", "One player hosts, and the other joins.", Strip(442, 96, 40),
                {.size = 23, .wraps = true})};
}

// Does two jobs: it adds the side's flag and team name to `teams.badges`, and it returns the label
// for the player's name. The badges have to be in the list before WireMenuTeams receives `teams`.
Text& AddSeat(Parent page, MenuTeams& teams, WhichTeam side) {
  const bool mine = side == WhichTeam::My;
  Picture& seat = Card(page, mine ? "MySeat" : "TheirSeat",
                       At(mine ? anchor::kTopLeft : anchor::kTopRight, mine ? 22 : -22, 74, 232, 180));
  Caption(seat, mine ? "YOU" : "OPPONENT", Strip(6, 24), TextAlign::Centre);
  teams.badges.push_back(
      {.side = side,
       .flag = Flag(seat, "SeatFlag", 0, At(anchor::kTop, 0, 34, 100, 75)),
       .full_name = Label(seat, mine ? "SelectedTeamName_" : "VersusTeamName_", "", Strip(114, 32, 8))});
  return Label(seat, mine ? "MyPlayer" : "TheirPlayer", "", Strip(147, 24, 8), {.size = 16, .color = kGold});
}

// The returned list is in team order, so a button's index is its team's index.
std::vector<Ref<Button>> AddLobbyFlags(Parent page, LobbyMenu& menu) {
  std::vector<Ref<Button>> buttons;
  for (int team = 0; team < kTeamCount; ++team) {
    const int column = team % kLobbyFlagsInRow, row = team / kLobbyFlagsInRow;
    // Rows are 70 apart, so three of them end at 268 + 2 * 70 + 63 = 471, just above the overs
    // card at 486. A fourth row, needed from the 22nd team on, would run into that card.
    const Place place = At(22 + column * 69, 268 + row * 70, 62, 63);
    Button& button = PushButton(
        page, fmt::format("FlagsBtn_{}", team), std::string(TeamAt(team).short_name), place,
        [&menu, team] { menu.FlagBtnCLick(team); }, Tone::Quiet);
    button.corner_radius = 8;
    button.label->place = Strip(43, 18);
    button.label->size = 13;
    Flag(button, "Flag", team, At(anchor::kTop, 0, 6, 48, 36));
    buttons.emplace_back(button);
  }
  return buttons;
}

LobbyMenu::TeamsPage AddTeamsPage(Picture& page, Parent overs, MenuTeams& teams, LobbyMenu& menu) {
  // Binds the step to the address of the settings object, so that object has to outlive the
  // buttons. The anchor's x picks the direction of the margin of 8: inwards from the left edge at
  // x 0, otherwise inwards from the right.
  const auto add_stepper = [&](const char* name, Icon icon, Vec2 side,
                               void (TeamSelectionMainMEnu::*step)()) -> Button& {
    return IconButton(overs, name, icon, At(side, side.x == 0 ? 8 : -8, 0, 52, 52),
                      std::bind_front(step, &teams.settings), Tone::Normal);
  };
  // Braced initialisers run in the order written, so `teams.badges` gets this device's side first
  // and the opponent's second.
  return {
      .root = page,
      .players = {AddSeat(page, teams, WhichTeam::My), AddSeat(page, teams, WhichTeam::Versus)},
      .FlagsBtn_ = AddLobbyFlags(page, menu),
      .overs_buttons = {add_stepper("SelectOversDown", Icon::Left, anchor::kLeft,
                                    &TeamSelectionMainMEnu::SelectOversDown),
                        add_stepper("SelectOvers", Icon::Right, anchor::kRight, &TeamSelectionMainMEnu::SelectOvers)},
      .ready = PushButton(
          page, "ReadyBtn", "READY", At(anchor::kBottom, 0, -22, 476, 74), [&menu] { menu.ReadyBtn(); },
          Tone::Primary)};
}

Widget& AddWaitingPage(Parent screen) {
  Picture& page = AddLobbyPage(screen, "WaitingPage", "READY TO PLAY", 170);
  Label(page, "WaitingText", "Waiting for the other player...", Strip(84, 50, 22), {.size = 25, .color = kMuted});
  page.Hide();
  return page;
}

void AddWayBack(Parent screen, Action leave) {
  MenuButton(screen, "BackBtn", Icon::Left, "MAIN MENU", At(28, 28, 230, 58), std::move(leave));
}

}  // namespace

// The manager, the teams and the menu come first because the buttons capture them by reference.
// The menu's links are filled near the end, since they point to parts built before, and some pages
// are created inside that initialiser. WireMenuTeams follows, as it needs the badges that
// AddTeamsPage has added.
void BuildLobbyScene(Scene& scene) {
  LobbyManager& lobby = AddLobbyManager(scene);
  MenuTeams teams = AddMenuTeams(scene);
  auto& menu = scene.Create("LobbyMenu").Add<LobbyMenu>();
  BuildStadium(scene, scene.engine().Shared<StoredSettings>().GetInt(keys::kStadiumIndex));
  Object& main_scene = scene.Create("MainScene_");
  AddMenuBackdrop(main_scene, teams.my_kit, teams.versus_kit, /*tv=*/false);
  Canvas& screen = Screen(main_scene, "LobbyScreen");
  AddWayBack(screen, [&lobby] { lobby.ReturnToMenu(); });

  // Page and overs card are made ahead of the links because the card is used twice: AddTeamsPage
  // puts the steppers in it, and the overs text is added at the end.
  Picture& choices = AddLobbyPage(screen, "TeamsPage", "CHOOSE YOUR TEAM", 664);
  choices.Hide();
  Picture& overs = Card(choices, "Overs", Strip(486, 68, 22));
  LoadingBarScript& loading = BuildLoadingScreen(scene);
  const Ceremony ceremony = BuildCeremony(scene, teams, loading);
  ceremony.tossSkipText_.text = ceremony.SkipbtnText.text = "TAP TO CONTINUE";
  // The toss scene must hold a TossManager and a child named SkiptossScene, as both are used here
  // at once. The skip child starts inactive.
  menu.links = {.lobby = lobby,
                .settings = teams.settings,
                .teams = teams.menu,
                .toss = *ceremony.TossScene_.Get<TossManager>(),
                .toss_skip = ceremony.TossScene_.FindChild("SkiptossScene")->SetActive(false),
                .loading = loading,
                .pairing = AddPairingPage(screen, menu),
                .choices = AddTeamsPage(choices, overs, teams, menu),
                .waiting_page = AddWaitingPage(screen)};
  // The text's inset of 70 on both sides clears the steppers, which reach from 8 to 60.
  WireMenuTeams(teams, Title(overs, "OverText_", "", Inset(70, 8, 70, 8), 30), main_scene, ceremony.TossScene_);
}

void BuildSecondInningScene(Scene& scene) {
  TeamSelectionMainMEnu& settings = MatchSettingsOrDefault(scene);
  const bool bats = settings.FinalDecision_ == kDeviceBats;
  BuildStadium(scene, settings.StadiumIndex_);
  Object& root = scene.Create("SecondInnings");
  // The kits follow who bats: when this device does, its own kit goes first, otherwise the
  // opponent's does.
  AddMenuBackdrop(root, MakeTeamKit(bats ? settings.MyTeamKit_ : settings.OppositeTeamKit_),
                  MakeTeamKit(bats ? settings.OppositeTeamKit_ : settings.MyTeamKit_), /*tv=*/false);
  Canvas& screen = Screen(root, "SelectionScreen");
  AddWayBack(screen, [&engine = scene.engine()] { engine.LoadScene(scene_names::kGamePlay); });

  auto& selection = root.Add<SecondInningSceneScript>();
  Picture& page = Panel(screen, "Selection", At(anchor::kRight, -28, 0, 450, 664));
  // Read once for the caption, so the first innings' target has to be stored before this scene is
  // built.
  const int target = scene.engine().Shared<FirstInnings>().TargetScore_;
  Caption(page, fmt::format("SECOND INNINGS  ·  TARGET {}", target), Strip(56, 24, 16), TextAlign::Centre).color =
      kGold;
  // The board fills what the headings and the button leave. The headings end at 56 + 24 = 80 from
  // the top, against an inset of 90, and the button takes 16 + 66 = 82 from the bottom, against
  // 92. A pressed row passes its index to PlayerSelectedBtn.
  selection.links = {
      .teamSelection_ = settings,
      .loading_ = BuildLoadingScreen(scene),
      .BelowMsgText_ = Title(page, "BelowMsgText_", "", Strip(16, 40, 16), 28),
      .PlayerNames_ = AddPlayerBoard(page, "PlayerNames_", Inset(14, 90, 14, 92), {.shows_hands = true},
                                     [&selection](int row) { selection.PlayerSelectedBtn(row); }),
      .next = PushButton(
          page, "MoveNextScene_", "NEXT", At(anchor::kBottom, 0, -16, 418, 66),
          [&selection] { selection.MoveNextScene_(); }, Tone::Primary),
  };
}

}  // namespace wickora

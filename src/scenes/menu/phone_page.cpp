/*
 * Lays out the phone's main page: a bar of tiles along the bottom, a quick play card at the right,
 * and the coins and icon buttons at the top right. The dialogs are built along the way and come
 * back as actions, which the tiles and buttons run when touched. The actions for the teams and the
 * daily coins serve several buttons, so they are made once and passed down. Widgets that scripts
 * need later leave through the FrontPage or the shared list of team badges.
 */
#include "platform/scene/engine.h"
#include "scenes/menu/menu_cast.h"

namespace wickora {
namespace {

using namespace theme;

// The name is given to the tile's object and the label is what the player reads. The action either
// opens a dialog or calls the menu script directly.
struct MenuEntry {
  std::string name;
  Icon icon;
  std::string label;
  Action open;
};

// MultiplayerButtonFunc tells by its result whether it went ahead, and false brings up the notice.
// The notice is built once, here, and a touch only shows it.
Action LobbyEntry(MenuCast& cast) {
  const Action show_error = BuildNotice(cast, "ErrorPanel_", "TWO PLAYERS", "Connect to a network first", Icon::NoWifi);
  return [&menu = cast.menu, show_error] {
    if (!menu.MultiplayerButtonFunc()) show_error();
  };
}

// The bar along the bottom has room for eleven.
std::vector<MenuEntry> MenuEntries(MenuCast& cast, const Action& open_teams, const Action& open_reward) {
  // Filling this list also builds the dialogs behind it, in the order of the entries, so it should
  // run once for a page.
  return {
      {"TeamSelectionBtn", Icon::People, "TEAMS", open_teams},
      {"MultiplayerButtonFunc", Icon::Wifi, "2 PLAYERS", LobbyEntry(cast)},
      {"PracticeMode", Icon::Bat, "PRACTICE", [&menu = cast.menu] { menu.PracticeMode(); }},
      {"ModeSelectionBtnPractice", Icon::Target, "VR NETS",
       [&menu = cast.menu] { menu.ModeSelectionBtnPractice("VR"); }},
      {"VRModeButton", Icon::Headset, "VR", [&menu = cast.menu] { menu.VRModeButton(); }},
      {"StoreBtnFunc", Icon::Shirt, "KIT STORE", BuildKitStore(cast)},
      {"GetFreeCoinsPanel", Icon::Gift, "DAILY COINS", open_reward},
      {"TeamStatsFunc", Icon::Statistics, "STATISTICS", BuildStatisticsPanel(cast)},
      {"Online", Icon::Globe, "ONLINE", BuildOnlinePanel(cast)},
      {"ControlButtonMainMenu", Icon::Gamepad, "CONTROLS", BuildControlsPanel(cast)},
      {"LeagueObj", Icon::Trophy, "LEAGUES", BuildNotice(cast, "CommingSoon", "LEAGUES", "Coming soon", Icon::Trophy)},
  };
}

void AddMenuBar(Parent page, const std::vector<MenuEntry>& entries) {
  Widget& bar = Group(page, "MenuBar", At(anchor::kBottom, 0, -18, 1234, 102));
  // The tiles share the bar's 1234 equally: eleven entries get about 112 each before the margin.
  // Another entry needs no change here, but it makes all the tiles narrower.
  const float share = 1.0f / static_cast<float>(entries.size());
  for (int i = 0; const MenuEntry& entry : entries) {
    Button& tile =
        PushButton(bar, entry.name, entry.label, Share(i * share, 0, (i + 1) * share, 1, 5), entry.open, Tone::Quiet);
    // The icon takes up 14 to 52 from the top and the label 58 to 84, so the two do not touch.
    tile.label->place = Strip(58, 26, 6);
    tile.label->size = 17;
    Symbol(tile, "Icon", entry.icon, At(anchor::kTop, 0, 14, 38, 38), kGold);
    ++i;
  }
}

// A side's flag and name; touching it opens the choice of teams.
void AddTeamTile(MenuCast& cast, Parent card, WhichTeam side, const Action& open_teams) {
  // The two tiles mirror each other. An offset from a right anchor is negative to move inwards,
  // hence 22 for one side and -22 for the other.
  const bool mine = side == WhichTeam::My;
  Button& tile = PushButton(card, mine ? "MyTeamButton_Img" : "oppositeTeamButton_Img", "",
                            At(mine ? anchor::kTopLeft : anchor::kTopRight, mine ? 22 : -22, 84, 176, 190), open_teams,
                            Tone::Quiet);
  Caption(tile, mine ? "YOU" : "OPPONENT", Strip(8, 24), TextAlign::Centre);
  // The flag starts as number 0 and the name as empty. The entry in the badges list, with its
  // side, is what lets the tile be matched to the chosen team.
  cast.teams.badges.push_back({
      .side = side,
      .flag =
          Flag(tile, mine ? "SelectedMyTeamFlag_" : "SelectedOppositeTeamFlag_", 0, At(anchor::kTop, 0, 38, 132, 99)),
      .full_name = Label(tile, mine ? "SelectedTeamName_" : "VersusTeamName_", "", Strip(144, 36, 8)),
  });
}

// Both arrows change the overs through the settings script. The text starts empty and travels
// through the FrontPage to WireMenuTeams. The arrows reach 60 in from either edge, so the inset of
// 70 keeps the number clear of them.
Text& AddOversStepper(MenuCast& cast, Parent card) {
  TeamSelectionMainMEnu& settings = cast.teams.settings;
  Picture& row = Card(card, "Overs", Strip(290, 68, 22));
  IconButton(
      row, "SelectOversDown", Icon::Left, At(anchor::kLeft, 8, 0, 52, 52), [&settings] { settings.SelectOversDown(); },
      Tone::Normal);
  IconButton(
      row, "SelectOvers", Icon::Right, At(anchor::kRight, -8, 0, 52, 52), [&settings] { settings.SelectOvers(); },
      Tone::Normal);
  return Title(row, "OverText_", "", Inset(70, 8, 70, 8), 30);
}

Button& AddCornerButtons(MenuCast& cast, const Action& open_reward) {
  // Slots count from the right edge in steps of 66, so slot(2) lies at -28 - 132 = -160. The coin
  // pill at -226 stands where slot(3) would be, so a further button means moving the pill.
  const auto slot = [](int from_right) { return At(anchor::kTopRight, -28.0f - 66 * from_right, 28, 54, 54); };
  IconButton(cast.page, "ExitScreenBtn", Icon::Power, slot(0),
             [&engine = cast.page.engine()] { engine.RequestQuit(); });
  IconButton(cast.page, "MoreSettingsFunc", Icon::Settings, slot(1), BuildSettingsPanel(cast));
  Picture& coins = CoinPill(cast.page, At(anchor::kTopRight, -226, 28, 210, 54));
  IconButton(coins, "CoinsPlusBtn", Icon::Plus, At(anchor::kRight, -6, 0, 42, 42), open_reward, Tone::Primary);
  // Handed back because the page still has to find this button's icon and lay the muted one over
  // it.
  return IconButton(cast.page, "AudioManage_", Icon::Music, slot(2), [&sound = cast.sound] { sound.AudioManage_(); });
}

}  // namespace

FrontPage BuildPhonePage(MenuCast& cast) {
  const Action open_teams = BuildTeamPanels(cast);
  const Action open_reward = BuildRewardPanel(cast);
  AddMenuBar(cast.page, MenuEntries(cast, open_teams, open_reward));
  Button& music = AddCornerButtons(cast, open_reward);
  // IconButton keeps its picture in a child named "Icon", and this lookup depends on that name.
  Widget& music_on = *music.object().FindChild("Icon")->Get<Widget>();

  Picture& card = Panel(cast.page, "QuickPlay", At(anchor::kRight, -28, -14, 450, 476));
  AddTeamTile(cast, card, WhichTeam::My, open_teams);
  AddTeamTile(cast, card, WhichTeam::Versus, open_teams);
  Title(card, "Versus", "VS", At(anchor::kTop, 0, 150, 50, 44), 26).color = kGold;
  PushButton(
      card, "Play", "PLAY", At(anchor::kBottom, 0, -22, 406, 80),
      [&menu = cast.menu, &teams = cast.teams.menu] {
        menu.QuickPlayFunc(0);
        teams.NextBtnTeamCardBorad();
      },
      Tone::Primary);
  // The muted icon takes the same place as the normal one, so the two overlap. Both are passed on
  // to the sound script, and only one of them should show at a time.
  return {.MainTextHeader_ = Title(card, "MainTextHeader_", "QUICK PLAY", Strip(18, 50, 22), 34),
          .OverText_ = AddOversStepper(cast, card),
          .soundOn = music_on,
          .soundOff = Symbol(music, "soundOff", Icon::Muted, music_on.place, kMuted)};
}

}  // namespace wickora

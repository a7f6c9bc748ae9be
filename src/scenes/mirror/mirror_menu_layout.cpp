/*
 * Lays out the menu of the headset match and wires it to the scripts that run it. BuildMirrorMenu
 * makes the screen, then the tiles, the corner panels and the ceremony, and finally hands them all
 * to MainMenuManager through its links. The helpers return the widgets they make so that their
 * caller can do this wiring. MirrorPanels and MirrorSettings sit on the menu's own object, and the
 * widgets' callbacks hold references to these scripts, so buttons can be made before the links are
 * filled but must not be pressed until then.
 */
#include "art/props.h"
#include "art/qr_code.h"
#include "art/trailer.h"
#include "core/edition.h"
#include "core/settings_keys.h"
#include "core/sounds.h"
#include "headset/client_mirror.h"
#include "headset/headset_match.h"
#include "headset/mirror_menu.h"
#include "headset/mirror_panels.h"
#include "headset/mirror_settings.h"
#include "headset/server_link.h"
#include "platform/scene/engine.h"
#include "presentation/camera_rigs.h"
#include "presentation/headset_commentary.h"
#include "scenes/menu/remote_page.h"
#include "scenes/mirror/mirror_parts.h"
#include "scenes/sound.h"
#include "scenes/splash.h"

namespace wickora {
namespace {

using namespace theme;
using MirrorItem = MainMenuManager::Item;

// A full turn of the backdrop camera takes 240 seconds at this rate.
constexpr float kMenuTurnDegreesPerSecond = 1.5f;
constexpr int kLeaderBoardRows = 8;
constexpr int kPingOrder = 10;

// The pointer's buttons stand in a row under the link's indicators.
Place CornerSlot(int from_right) { return At(anchor::kTopRight, -28 - 66.0f * from_right, 108, 56, 56); }

// Called once for each of the two switches. The suffix keeps their object names apart, giving
// "AudioManage_" and "AudioManage_Tv", but both stand in slot 0 and each has its own music source
// on the same object. Showing both would stack them.
MirrorPanels::MusicSwitch AddMusicSwitch(Parent page, const std::string& suffix, Object& music_source,
                                         Action on_click) {
  Button& button = IconButton(page, "AudioManage_" + suffix, Icon::Music, CornerSlot(0), std::move(on_click));
  // Relies on IconButton naming its picture's object "Icon"; the result is used without a check.
  Picture& on = *button.object().FindChild("Icon")->Get<Picture>();
  AudioSource& music = AddSound(music_source, sounds::kMenuMusic);
  music.loop = true;
  // Scales whatever volume AddSound has set, so the menu's music plays at half of it.
  music.volume *= 0.5f;
  // The muted mark takes the very place of the music mark, so the two lie on top of each other.
  return {button, on, Symbol(button, "soundOff" + suffix, Icon::Muted, on.place, kMuted), music};
}

struct LeaderBoardParts {
  Widget& root;
  std::vector<Ref<Text>> tabs;
  Widget& panes;
  Widget& settings;
  // A pointer where the others are references, because the icon is made after the struct, once its
  // tab exists. AddLeaderBoard must set it before returning, since AddMirrorPanels dereferences
  // it.
  Picture* settings_icon = nullptr;
};

// The rows stand ready, but nothing here keeps scores to fill them with.
void AddRankingPanes(Parent panes) {
  const Column columns[] = {{"RANK", 8, 90}, {"NAME", 110, 460, TextAlign::Left}, {"SCORE", 600, 140}};
  TableHeader(panes, columns, Strip(0, 32));
  // Row i starts at 36 + 44 * i and is 42 high, so the last of the eight runs from 344 to 386 and
  // stays clear of the caption at 400. A ninth would run into it.
  for (int i = 0; i < kLeaderBoardRows; ++i) {
    const RowParts row = TableRow(panes, fmt::format("leaderBoardBar_{}", i), columns, i, Strip(36 + 44 * i, 42));
    row.cells[0]->text = std::to_string(i + 1);
    row.cells[1]->text = row.cells[2]->text = "-";
  }
  Caption(panes, "No scores yet", Strip(400, 28), TextAlign::Centre);
}

void AddEnvironmentChoices(Parent settings, MirrorPanels& panels) {
  Caption(settings, "LIGHTEN THE LOAD", Strip(0, 28));
  // The position in this list is all that ActiveEnvironmtThings is told, so reordering the words
  // changes what each button does.
  for (int i = 0; const char* words : {"No crowd", "No advertising boards", "Rest the headset link",
                                       "No crowd, no boards, and rest the link", "Wake the headset link"}) {
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    PushButton(
        settings, fmt::format("ActiveEnvironmtThings{}", i), words, Strip(40 + 74 * i, 62),
        [&panels, i] { panels.ActiveEnvironmtThings(i); }, Tone::Quiet);
    ++i;
  }
}

LeaderBoardParts AddLeaderBoard(Parent parent, MirrorPanels& panels, AudioSource& commentary_voice) {
  Picture& root = Panel(parent, "LeaderBoard_", At(anchor::kRight, -28, 0, 810, 640));
  root.object().Add<LeaderBoardSilence>(commentary_voice);
  Title(root, "LeaderBoardTitle", "LEADERBOARD", Strip(18, 52, 80), 34);
  IconButton(root, "HideLeaderBoard", Icon::Close, At(anchor::kTopRight, -16, 16, 48, 48),
             [&panels] { panels.HideLeaderBoard(); });
  // The panes and the settings fill the same area, so one of them has to be hidden at any time.
  // The settings start hidden, further down.
  LeaderBoardParts parts{
      root, {}, Group(root, "Panes", Inset(24, 170, 24, 24)), Group(root, "setingPanel_", Inset(24, 170, 24, 24))};
  const std::vector<Ref<Button>> tabs =
      Choices(root, "LeaderBoardMenuSelection", {"TODAY", "WEEK", "MONTH", "ALL TIME", "SETTINGS"}, Strip(90, 58, 24),
              [&panels](int index) { panels.LeaderBoardMenuSelection(index); });
  // It opens on the first tab.
  for (const Ref<Button>& tab : tabs) {
    Text& label = *tab->label;
    label.takes_ink = false;
    label.size = MirrorPanels::kTabLabelSize;
    // The list is still empty on the first pass only, so the first tab comes out gold and bold and
    // the rest muted and regular. This is why the label is added to the list at the end of the
    // loop.
    label.color = parts.tabs.empty() ? kGold : kMuted;
    label.weight = parts.tabs.empty() ? FontWeight::Bold : FontWeight::Regular;
    parts.tabs.push_back(label);
  }
  // Takes the last tab for the settings tab, so "SETTINGS" must remain the last of the choices.
  Button& settings_tab = *tabs.back();
  // The label starts 38 from the left to make room for the icon, which runs from 9 to 33.
  settings_tab.label->place = Inset(38, 0, 6, 0);
  parts.settings_icon = &Symbol(settings_tab, "SettingIcon_", Icon::Settings, At(anchor::kLeft, 9, 0, 24, 24), kMuted);
  parts.settings.Hide();
  AddRankingPanes(parts.panes);
  AddEnvironmentChoices(parts.settings, panels);
  root.Hide();
  return parts;
}

struct QrPanelParts {
  Widget& root;
  Widget& play_offer;
};

QrPanelParts AddQrPanel(Parent screen, MirrorPanels& panels) {
  Engine& engine = screen.object.scene().engine();
  // Worked out once, while the menu is built. The code and the text below it come from this one
  // string, so they cannot disagree, but neither follows a later change of address.
  const std::string address =
      fmt::format("{}:{}", engine.Shared<Network>().LocalAddress(), engine.Shared<GameConfig>().server_port);
  const DialogParts dialog = Dialog(screen, "QrCode_", "THIS DEVICE", 460, 600);
  IconButton(dialog.panel, "HideQRCode", Icon::Close, At(anchor::kTopRight, -16, 16, 48, 48),
             [&panels] { panels.HideQRCode(); });
  Box(dialog.body, "Code", At(anchor::kTop, 0, 4, 340, 340), kWhite, 12).texture = QrCodeTexture(address);
  Label(dialog.body, "DeviceAddress", address, Strip(356, 40), {.size = 28, .color = kGold});
  Caption(dialog.body, "Its address on the local network", Strip(424, 60), TextAlign::Centre);
  // Returned apart from the dialog's root, so that the offer can be shown or hidden while the
  // address stays in view.
  Button& play = PushButton(
      dialog.body, "DisableQRCode", "PLAY ON THE HEADSET", At(anchor::kBottom, 0, 0, 412, 68),
      [&panels] { panels.DisableQRCode(); }, Tone::Primary);
  dialog.root.Hide();
  return {dialog.root, play};
}

// Fills panels.links last, when the widgets it refers to exist. The callbacks made before that
// only hold the panels script by reference.
void AddMirrorPanels(MirrorPanels& panels, const MirrorCast& cast, const MirrorMenuStage& stage, Canvas& screen,
                     Widget& background, Widget& page) {
  IconButton(page, "ShowLeaderBoard", Icon::Trophy, CornerSlot(1), [&panels] { panels.ShowLeaderBoard(); });
  IconButton(page, "ShowQRCode", Icon::Camera, CornerSlot(2), [&panels] { panels.ShowQRCode(); });
  // The parents decide what hides with what. The leaderboard hangs under the background beside the
  // page, so it can show while the page is hidden; the QR dialog hangs under the screen and
  // depends on neither.
  const LeaderBoardParts board = AddLeaderBoard(background, panels, *cast.commentary.AudioSource_);
  const QrPanelParts qr = AddQrPanel(screen, panels);
  // The menu shows one of the two switches, and sets its marks, when it starts.
  const MirrorPanels::MusicSwitch phone_switch =
      AddMusicSwitch(page, "", stage.mainMenuThings_, [&panels] { panels.AudioManage_(); });
  const MirrorPanels::MusicSwitch tv_switch =
      AddMusicSwitch(page, "Tv", stage.mainMenuThings_, [&panels] { panels.AudioManage_Tv(); });
  Widget& league = Symbol(page, "LeagueObj", Icon::Trophy, At(360, 36, 46, 46), kGold);
  // The two tab colours are listed muted first and gold second, the same pair the tabs are given
  // when they are made.
  panels.links = {
      .menu = stage.menu,
      .phone_switch = phone_switch,
      .tv_switch = tv_switch,
      .LeagueObj = league,
      .LeaderBoard_ = board.root,
      .LeaderBoardUpperBarTexts_ = board.tabs,
      .LeaderBoardSelctionColors_ = {kMuted, kGold},
      .leaderboard_panes = board.panes,
      .setingPanel_ = board.settings,
      .SettingIcon_ = *board.settings_icon,
      .EnvironmentThings_ = {cast.stadium.crowd, cast.stadium.banners},
      .QrCode_ = qr.root,
      .qr_play_offer = qr.play_offer,
      .TeamSelectionBg_ = background,
      .cameraRotation_ = AddMenuBackdrop(stage.mainMenuThings_, stage.teams.my_kit, stage.teams.versus_kit, true)
                             .Add<RotateArroundOwnAxis>(kMenuTurnDegreesPerSecond),
  };
}

VideoPlayer& AddLogoAndTrailer(Parent background) {
  Picture& plate = Panel(background, "LogoPlate", At(28, 18, 318, 82));
  plate.corner_radius = kRound;
  Logo(plate, "Logo", At(5, 5, 288, 72));
  auto& trailer = Add<VideoPlayer>(Panel(background, "TrailerFrame", At(28, 116, 318, 184)), "videoTrailer_", Inset(6),
                                   TrailerVideo());
  trailer.corner_radius = 12;
  // Hides the frame and not only the player, so no empty frame is left on the page. Showing the
  // trailer therefore means switching on its parent.
  trailer.object().parent()->SetActive(false);
  return trailer;
}

MirrorSettings& AddSettingTiles(RemoteTiles& tiles, const MirrorMenuStage& stage) {
  tiles.Teams(stage.teams);
  auto& settings = stage.menu.object().Add<MirrorSettings>();
  // A braced list is evaluated in the order written, so the tiles are made in the order of these
  // lines.
  settings.links = {
      .teamSelection_ = stage.teams.settings,
      .OversText_ = tiles.Value(MirrorItem::kOvers, "OversText_", "OVERS"),
      .HandTxt_ = tiles.Value(MirrorItem::kHand, "HandTxt_", "BATTING HAND"),
      .ModeTxt = tiles.Value(MirrorItem::kDifficulty, "ModeTxt", "DIFFICULTY"),
      .ControlsTxt = tiles.Value(MirrorItem::kController, "ControlsTxt", "PLAY WITH"),
      .vib_txt = tiles.Value(MirrorItem::kVibration, "vib_txt", "VIBRATION"),
  };
  return settings;
}

}  // namespace

// The order of the steps matters: the tiles and settings come first, then the panels and the
// ceremony, and only then the links that refer to them all.
Object& BuildMirrorMenu(MirrorCast& cast, const MirrorMenuStage& stage) {
  Scene& scene = cast.scene;
  MainMenuManager& menu = stage.menu;
  Canvas& screen = Screen(stage.mainMenuThings_, "MenuPanel");
  Widget& background = Group(screen, "TeamSelectionBg_");
  VideoPlayer& trailer = AddLogoAndTrailer(background);
  Widget& page = Group(background, "TeamSelectionPanel_");

  // Every tile runs these three calls in turn. Only the first is told the item, so it has to come
  // before the two that act on it.
  RemoteTiles tiles(page, [&menu](int item) {
    menu.SelectMenuButton(item);
    menu.DetectMenuButton(true);
    menu.StartQuestGamePlay();
  });
  MirrorSettings& settings = AddSettingTiles(tiles, stage);
  Text& connect = *tiles.Command(MirrorItem::kConnect, "VRConnectButton", "CONNECT", Icon::Headset, Tone::Normal).label;
  // The label is renamed because the menu is later given the text itself, not the button round it.
  connect.object().SetName("VRConnectionText_");
  Button& quick_game = tiles.Command(MirrorItem::kQuickGame, "startbtn_", "QUICK PLAY", Icon::Play, Tone::Primary);
  tiles.Command(MirrorItem::kQuit, "QuitApplication", "QUIT", Icon::Power);
  tiles.Command(MirrorItem::kBack, "backBtn", "BACK", Icon::Left);
  Button& play = tiles.Command(MirrorItem::kClientGame, "Play", "PLAY", Icon::Headset, Tone::Primary);
  // The menu opens on the normal row; the headset row is built in full but waits hidden.
  tiles.headset_row.Hide();

  const LinkPanel link = AddLinkPanel(page);
  Text& help = Prompt(page, "HelpText_", "", At(anchor::kBottom, 0, -250, 400, 50));
  // The prompt's text sits inside a parent object, and it is the parent that is switched off.
  // Setting the text alone does not bring it into view.
  help.object().parent()->SetActive(false);
  // Has a screen of its own at the scene's root, so it is not hidden along with mainMenuThings_.
  Label(Screen(scene, "PingScreen", kPingOrder), "Ping Text", "", At(anchor::kTopRight, -28, 2, 120, 24),
        {.size = 17, .align = TextAlign::Right, .shadow = true});
  auto& panels = menu.object().Add<MirrorPanels>();
  AddMirrorPanels(panels, cast, stage, screen, background, page);
  const Ceremony ceremony = BuildCeremony(scene, stage.teams, BuildLoadingScreen(scene));
  // One assignment gives both skip prompts the same words.
  ceremony.tossSkipText_.text = ceremony.SkipbtnText.text = "Press 'OK' to Continue";

  // Some widgets are made right here in the list. The two waiting screens hang under
  // mainMenuThings_ and not under the page, so they can show while the page is hidden. The two
  // click sounds are separate sources playing the same clip.
  menu.links = {
      .gameManager_ = cast.manager,
      .mirror = stage.mirror,
      .settings = settings,
      .panels = panels,
      .teams = stage.teams.menu,
      .reciever_ = stage.receiver,
      .mainMenuThings_ = stage.mainMenuThings_,
      .GamePlayThings_ = cast.GamePlayThings_,
      .TeamSelectionPanel_ = page,
      .MobileSelectionPanel = tiles.normal_row,
      .QuestPanelSelection = tiles.headset_row,
      .startbtn_ = quick_game,
      .SelectionImages_ = tiles.by_item,
      .LoadingScreen_ = BuildWaitingScreen(stage.mainMenuThings_, "LoadingScreen_", "PUT ON YOUR HEADSET",
                                           MainMenuManager::kSecondsOfLoadingScreen),
      .loadingObj =
          BuildWaitingScreen(stage.mainMenuThings_, "loadingObj", "LOADING", MainMenuManager::kSecondsOfSceneOverlay),
      .videoTrailer_ = trailer,
      .status = link.status,
      .ConnectivityStatusImage_obj = link.headset,
      .VRConnectionText_ = connect,
      .OculusNotConnect = Label(play, "OculusNotConnect", "", Strip(138, 20, 10), {.size = 13, .color = Rgb(0x8f0f1e)}),
      .HelpText_ = help,
      .VersionText_ = Label(page, "VersionText_", "", At(anchor::kBottomRight, -28, -18, 120, 26),
                            {.size = 15, .color = kMuted, .align = TextAlign::Right}),
      .SkipbtnText = ceremony.SkipbtnText,
      .tossSkipText_ = ceremony.tossSkipText_,
      .ButtonClickSound_ = AddSound(menu.object(), sounds::kClick),
      .BtnSounds = AddSound(menu.object(), sounds::kClick),
      .stadiumNoice_ = stage.crowd,
      .BallMaterial_ = BallMaterial(scene.engine()),
      .limited_overs_ball = BallTexture(BallColor::White),
  };
  // Comes last because it reads OversText_ back out of the settings' links and needs the
  // ceremony's toss scene.
  WireMenuTeams(stage.teams, *settings.links->OversText_, stage.mainMenuThings_, ceremony.TossScene_);
  return screen.object();
}

}  // namespace wickora

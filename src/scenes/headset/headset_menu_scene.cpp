/*
 * Lays out the headset's menu and wires it to two components on one object, HTCMainMenu and
 * BatDevicePanel. BuildHeadsetMenu makes those components first, then the stadium, the player and
 * the panels; the small builders hang their widgets on the shared MenuParts and return references.
 * Those references end up in the links of the two components, while each button's callback leads
 * back to a method of one of them. A match can be started with the PLAY button, with the ball on
 * the tee, or by walking into the ring, which is given the gameplay scene's name directly.
 */
#include "art/figure.h"
#include "art/held_bat.h"
#include "art/props.h"
#include "art/theme.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "headset/menu/headset_menu.h"
#include "headset/menu/menu_figures.h"
#include "match/opponent_bowlers.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "scenes/headset/headset_scenes.h"
#include "scenes/headset/headset_stage.h"
#include "scenes/menu/menu_cast.h"
#include "scenes/sound.h"
#include "scenes/stadium.h"

namespace wickora {
namespace {

using namespace theme;

// The panels stand at the sides, and leave the middle to the figures and the bat.
constexpr float kWingWidth = 336;
constexpr float kWingMargin = 20;
// Also the longest walk that the player is given, so the ring lies at the very end of his path: z
// -5 + 4.2 = -0.8.
constexpr float kWalkToRing = 4.2f;

// The figures' looks, by skin tone.
constexpr std::array kLooksByTone{8, 3};

// Lives only while the menu is built. A callback must therefore hold the menu itself or a copied
// handle, never a reference to this struct.
struct MenuParts {
  HTCMainMenu& menu;
  Widget& main_panel;
  Widget& team_panel;
  Picture& teams_wing;  // Of the main panel.
  Object& surroundings;
  MaterialRef bat_material;
};

Picture& AddWing(Parent panel, std::string name, Vec2 side, float y, float height) {
  return Panel(panel, std::move(name), At(side, side.x == 0 ? 24 : -24, y, kWingWidth, height));
}

std::vector<Ref<Button>> AddSetting(Parent wing, int row, std::string caption, const std::string& name,
                                    const std::vector<std::string>& labels, std::function<void(int)> on_choose) {
  // A setting takes 78 of the 92 units per row: 24 of caption, then its buttons from 28 to 78. Row
  // 4 ends at 70 + 368 + 78 = 516, above PLAY, which starts at 672 - 20 - 92 = 560; a sixth row
  // would end at 608 and overlap it.
  const float y = 70.0f + 92 * row;
  Caption(wing, std::move(caption), Strip(y, 24, kWingMargin));
  auto buttons = Choices(wing, name, labels, Strip(y + 28, 50, kWingMargin), std::move(on_choose));
  for (const Ref<Button>& button : buttons) button->label->place = Inset(4, 2, 4, 2);
  return buttons;
}

// The middle one has the longest word.
std::vector<Ref<Button>> WidenMiddle(std::vector<Ref<Button>> three) {
  // Shares of the row: 26%, 48% and 26%. Each button reads its own edge and the next, so four
  // edges serve three buttons and no more.
  constexpr std::array kEdges{0.0f, 0.26f, 0.74f, 1.0f};
  for (std::size_t i = 0; i < three.size(); ++i) {
    three[i]->place = Share(kEdges[i], 0, kEdges[i + 1], 1, 4);
    three[i]->label->size = 19;
  }
  return three;
}

// Builds what one team has in the menu: the flag grid and name on the team panel, the badge on the
// main panel, and the figure with the function that dresses it.
HTCMainMenu::Side AddSide(const MenuParts& parts, WhichTeam which) {
  const bool mine = which == WhichTeam::My;
  const std::string heading = mine ? "YOUR TEAM" : "OPPONENT", number = mine ? "1" : "2";
  // Mirrors the two sides: my badge and figure go left of the middle, at -88 and -0.44, and the
  // opponent's go right by as much.
  const float outward = mine ? -1 : 1;

  Picture& wing = AddWing(parts.team_panel, "Teams" + number, mine ? anchor::kTopLeft : anchor::kTopRight, 24, 520);
  Caption(wing, heading, At(kWingMargin, 28, 150, 28));
  const auto pick = mine ? &HTCMainMenu::TeamSelectionBtn2 : &HTCMainMenu::TeamSelectionBtn;
  const auto flags = AddFlagGrid(wing, mine ? "MyTeamFlag_" : "OpponentTeamFlag_", Inset(14, 74, 14, 14), 4,
                                 std::bind_front(pick, &parts.menu));
  Text& chosen_name = Title(wing, mine ? "MyTeamText_" : "OppoTeamText_", "", At(anchor::kTopRight, -20, 16, 130, 48));
  chosen_name.align = TextAlign::Right;

  Widget& badge = Group(parts.teams_wing, "Badge" + number, At(anchor::kTop, outward * 88, 14, 124, 160));
  Caption(badge, heading, Strip(0, 24), TextAlign::Centre);

  // Starts without a team's look. The figure and the dressing function hold the same materials, so
  // writing new textures later changes the figure that already stands there.
  const TeamKit kit = MakeTeamKit({});
  // My side also changes the look of the bat that the player holds; the opponent has none, hence
  // the null that is tested before the texture is set.
  const MaterialRef skin = MakeMaterial(), bat = mine ? parts.bat_material : nullptr;
  Object& body = parts.surroundings.CreateChild(mine ? "CharacterBatsman_" : "CharacterBowler_",
                                                {outward * 0.44f, 0, 1.9f}, {0, 180, 0});
  const Figure figure = MakeFigure(body, {.outfit = mine ? Outfit::Batsman : Outfit::Fielder,
                                          .moves = mine ? "menu_walker_with_bat" : "menu_walker",
                                          .kit = kit,
                                          .skin = skin});
  return {.flag_buttons = flags,
          .chosen_name = chosen_name,
          .main_name = Title(badge, "MainMenuTeam" + number + "Text_", "", Strip(120, 40), 30),
          .main_flag = Flag(badge, "MainMenuTeam" + number + "Flag_", 0, At(anchor::kTop, 0, 30, 112, 84)),
          .character = body.Add<CharacterMainMenuScripts>(figure.animator),
          .dress = [kit, skin, bat](int team, int skin_tone) {
            Dress(kit, TeamAt(team).kit);
            // Only tones 0 and 1 exist, for looks 8 and 3; `at` throws on another value.
            skin->texture = SkinTexture(kLooksByTone.at(skin_tone));
            if (bat) bat->texture = HeldBatTexture(TeamAt(team).kit);
          }};
}

// `span` is horizontal: x is the left edge and y the width. The address takes 0 to 312 and the
// port 320 to 472, side by side with 8 between.
InputField& AddAddressField(BatDevicePanel& device, Parent body, std::string name, std::string caption, Vec2 span,
                            std::string text) {
  Caption(body, std::move(caption), At(span.x, 0, span.y, 24));
  InputField& field = Field(body, std::move(name), "", At(span.x, 28, span.y, 58));
  field.text = std::move(text);
  // Enough for the longest dotted address; the port field gets the same limit.
  field.max_length = 15;
  field.chosen_face = field.normal_face;
  field.chosen_face.border = kGold;
  field.on_click = [&device, &field] { device.ClickOnTextField(field); };
  return field;
}

void AddKeys(BatDevicePanel& device, Parent keypad) {
  constexpr std::array kKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "del"};
  // Each key is turned into a string that the callback copies, so it stays valid after the loop.
  // The handler gets the key as listed, so the last button sends `del` although it shows DEL.
  for (int i = 0; const std::string key : kKeys) {
    const int column = i % 3, row = i / 3;
    PushButton(
        keypad, "KeysBtnFunc" + key, key == "del" ? "DEL" : key,
        Share(column / 3.0f, row / 4.0f, (column + 1) / 3.0f, (row + 1) / 4.0f, 4),
        [&device, key] { device.KeysBtnFunc(key); }, Tone::Quiet);
    ++i;
  }
}

// The address panel, and the device's state on the main panel.
Widget& AddBatDevice(BatDevicePanel& device, const MenuParts& parts, Canvas& screen, const DeviceLinks& links) {
  HTCMainMenu& menu = parts.menu;
  // The left column leaves 12 between its parts: the logo plate ends at 106, the teams take 118 to
  // 368, this wing 380 to 620, and the games button 632 to 696. To change one height, move the
  // parts below it too.
  Picture& wing = AddWing(parts.main_panel, "BatDevice", anchor::kTopLeft, 380, 240);
  Symbol(wing, "Icon", Icon::Bat, At(kWingMargin, 22, 48, 48), kGold);
  Caption(wing, "BAT DEVICE", At(82, 18, 200, 24));
  MenuButton(wing, "ViberationTesting", Icon::Target, "VIBRATION TEST", Strip(92, 58, kWingMargin),
             [&menu] { menu.ViberationTesting(); });
  // The hint and the DISCONNECT button are given the same strip, 162 to 220, so just one of them
  // can be read at a time.
  Label(wing, "PairingHint", "Switch the bat on to connect it.", Strip(162, 58, kWingMargin + 8),
        {.size = 18, .color = kMuted, .weight = FontWeight::Regular});

  const DialogParts dialog = Dialog(screen, "IpPanel_", "BAT ADDRESS", 520, 590);
  // The margins of -4 cancel the gap of 4 round each key, so the outer keys line up with the
  // fields. The keypad starts at 100, below the fields that end at 86, and stays 80 clear of the
  // bottom for buttons 64 high.
  AddKeys(device, Group(dialog.body, "Keys", Inset(-4, 100, -4, 80)));
  PushButton(dialog.body, "SetIpPanelBack", "BACK", At(anchor::kBottomLeft, 0, 0, 230, 64),
             [&menu] { menu.SetIpPanelBack(); });
  PushButton(
      dialog.body, "SaveIP", "SAVE", At(anchor::kBottomRight, 0, 0, 230, 64), [&device] { device.SaveIP(); },
      Tone::Primary);
  dialog.root.Hide();

  device.links = {
      .bat = links.bat,
      .receiver = links.bat_receiver,
      .companion = links.companion,
      .IpField_ = AddAddressField(device, dialog.body, "IpField_", "ADDRESS", {0, 312}, kEveryDevice),
      .PortField_ = AddAddressField(device, dialog.body, "PortField_", "PORT", {320, 152}, ""),
      .ConnectStatusText_ = Label(wing, "ConnectStatusText_", "", At(82, 40, 234, 34), {.align = TextAlign::Left}),
      .DisconnectBtn_ = MenuButton(
          wing, "DisconnectBtn_", Icon::Close, "DISCONNECT", Strip(162, 58, kWingMargin),
          [&device] { device.DisconnectFunc(); }, Tone::Danger),
      .colosConnectText_ = {Rgb(0xff6b78), kGreen},
  };
  return dialog.root;
}

void AddNavigation(const MenuParts& parts, Parent settings_wing) {
  HTCMainMenu& menu = parts.menu;
  Picture& plate = AddWing(parts.main_panel, "LogoPlate", anchor::kTopLeft, 24, 82);
  plate.corner_radius = kRound;
  Logo(plate, "Logo", At(5, 5, 288, 72));
  Title(parts.teams_wing, "Versus", "VS", At(anchor::kTop, 0, 64, 50, 44), 24).color = kGold;
  MenuButton(
      parts.teams_wing, "MyTeamSelectionPanel", Icon::People, "TEAMS AND BAT", Strip(178, 54, kWingMargin),
      [&menu] { menu.MyTeamSelectionPanel(); }, Tone::Normal);
  Title(settings_wing, "SettingsTitle", "QUICK MATCH", Strip(16, 46, kWingMargin), 32);
  PushButton(
      settings_wing, "Play", "PLAY", At(anchor::kBottom, 0, -20, 296, 92), [&menu] { menu.PlayGameBtn(); },
      Tone::Primary);
  Prompt(parts.main_panel, "StartHint", "Drag the bat onto the ball, or hold Up to walk in",
         At(anchor::kTop, 0, 24, 520, 44))
      .size = 19;

  MenuButton(
      parts.team_panel, "SetIp", Icon::Wifi, "BAT ADDRESS", At(anchor::kTopLeft, 24, 560, kWingWidth, 72),
      [&menu] { menu.SetIp(); }, Tone::Normal);
  PushButton(
      parts.team_panel, "SaveBtn", "SAVE", At(anchor::kTopRight, -24, 560, kWingWidth, 72), [&menu] { menu.SaveBtn(); },
      Tone::Primary);
  parts.team_panel.Hide();
}

Text& AddGamesPlayed(const MenuParts& parts) {
  Button& button = MenuButton(parts.main_panel, "ShowGameStats", Icon::Statistics, "GAMES PLAYED",
                              At(24, 632, kWingWidth, 64), [&menu = parts.menu] { menu.ShowGameStats(); });
  button.label->size = 21;
  Text& count = Label(button, "TotalGamePlayed_", "", At(anchor::kRight, -18, 0, 80, 44),
                      {.size = 28, .color = kGold, .align = TextAlign::Right});
  count.Hide();
  return count;
}

Widget& AddUpdateNotice(Canvas& screen) {
  Widget& notice = Group(screen, "updatedAnim_");
  Prompt(notice, "UpdatedText", "Settings received from Bailmate", At(anchor::kTop, 0, 80, 440, 50));
  notice.Hide();
  return notice;
}

Widget& AddLoadingPanel(Canvas& screen) {
  Picture& panel = Veil(screen, "LoadingCan_");
  // Full alpha turns the veil opaque, so the menu cannot be seen through it.
  panel.color.a = 1;
  Logo(panel, "LoadingLogo", At(anchor::kCentre, 0, -50, 560, 140));
  Caption(panel, "LOADING", At(anchor::kCentre, 0, 90, 200, 32), TextAlign::Centre).size = 22;
  panel.Hide();
  return panel;
}

// The two ways to start without a button: the ball on the tee, and the ring on the pitch.
void AddStartObjects(const MenuParts& parts, const HeadsetPlayer& player, OpponentTeamData& opponents) {
  Object& ball = player.tee_top.CreateChild("StartBtn").SetTag("StartBtn");
  // The body uses the same `kStillBody` whose radius set the height of `tee_top`; a ball of
  // another size would float above the tee or sink into it.
  ball.Add<Body>(kStillBody);
  AddBallLook(ball);
  ball.CreateChild("StartLabel", Vec3(-0.045f, 0.16f, 0)).Add<TextMesh>("PLAY", 0.085f).color = kNight;
  for (const Ref<Object>& part : player.bat_parts) part->Add<MainMenuBat>(parts.menu);

  player.root.SetTag("Batsman").Add<Body>(kStillBody);
  // Raised 0.03 to keep the marker clear of the grass. The trigger's radius is 0.6, so the player
  // meets it before the end of his 4.2 units.
  Object& ring = parts.surroundings.CreateChild("WalkInRing", player.root.position() + Vec3(0, 0.03f, kWalkToRing));
  AddMarkerLook(ring);
  ring.Add<Collider>(CapsuleShape{.radius = 0.6f}, true);
  ring.Add<GoToGamePlay>(opponents, scene_names::kGamePlay);
}

}  // namespace

void BuildHeadsetMenu(Scene& scene) {
  // Comes first because the address panel needs these links.
  const DeviceLinks device_links = AddDeviceLinks(scene);
  OpponentTeamData& opponents = EnsureOpponentBowlers(scene);
  // The device's panel starts first: a first run stores the address that it shows.
  Object& manager = scene.Create("MenuManager");
  auto& device = manager.Add<BatDevicePanel>();
  auto& menu = manager.Add<HTCMainMenu>();

  Object& surroundings = BuildStadium(scene).root;
  AddCrowdSound(surroundings);
  const HeadsetPlayer player = AddHeadsetPlayer(surroundings, kWalkToRing);
  Canvas& screen = Screen(scene, "MenuScreen");
  Widget& main_panel = Group(screen, "MainPanel_");
  const MenuParts parts{menu,
                        main_panel,
                        Group(screen, "MyTeamPanel_"),
                        AddWing(main_panel, "Teams", anchor::kTopLeft, 118, 250),
                        surroundings,
                        player.bat_material};
  Picture& wing = AddWing(main_panel, "Settings", anchor::kTopRight, 24, 672);
  AddNavigation(parts, wing);
  AddStartObjects(parts, player, opponents);

  // Filled last, in one statement that also builds the remaining parts in the order written. The
  // choosers receive a button's index from 0, so LEFT is 0 and RIGHT is 1. The overs are passed on
  // counted from 1: the sixth button, labelled 10, sends 6.
  menu.links = {
      .companion = device_links.companion,
      .bat_panel = device,
      .opponentsData = opponents,
      .MainPanel_ = main_panel,
      .MyTeamPanel_ = parts.team_panel,
      .IpPanel_ = AddBatDevice(device, parts, screen, device_links),
      .my_side = AddSide(parts, WhichTeam::My),
      .opponent_side = AddSide(parts, WhichTeam::Versus),
      .AllFlags_ = AllFlagTextures(scene.engine()),
      .OverBtns_ = AddSetting(wing, 0, "OVERS", "OverBtns_", {"1", "2", "3", "4", "5", "10"},
                              [&menu](int button) { menu.OverSelection(button + 1); }),
      .HandsBtn_ = AddSetting(wing, 1, "BATTING HAND", "HandsBtn_", {"LEFT", "RIGHT"},
                              [&menu](int hand) { menu.SelectHand(hand); }),
      .ModeBtns_ = AddSetting(wing, 2, "DIFFICULTY", "ModeBtns_", {"EASY", "HARD"},
                              [&menu](int hard) { menu.GameMode(hard ? "Hard" : "Easy"); }),
      .OculusControllButtons_ =
          WidenMiddle(AddSetting(wing, 3, "IN YOUR HAND", "OculusControllButtons_", {"BAT 1", "CONTROLLER", "BAT 2"},
                                 [&menu](int controller) { menu.OculucControlSetting(controller); })),
      .ControllerBtns_ = AddSetting(wing, 4, "BATTING SCHEME", "ControllerBtns_", {"SWIPE", "ZONES"},
                                    [&menu](int scheme) { menu.ControllsFunc(scheme); }),
      .TotalGamePlayed_ = AddGamesPlayed(parts),
      .update_notice = AddUpdateNotice(screen),
      .Bat_ = player.bat,
      .AllEnv_ = surroundings,
      .LoadingCan_ = AddLoadingPanel(screen),
      .MainCam_ = player.camera,
  };
  ClickWithEveryButton(manager);
}

}  // namespace wickora

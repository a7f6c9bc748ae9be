#include "core/sounds.h"
#include "frontend/remote_navigator.h"
#include "platform/scene/engine.h"
#include "scenes/menu/menu_cast.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

using namespace theme;
using Item = ScrollManagerMine::Item;

constexpr int kItemsInRow = 6;

// Makes the items' tiles in the order of the items. A pointer's click chooses a tile and presses OK on it.
class Tiles {
 public:
  Tiles(Parent page, ScrollManagerMine& navigator)
      : normal_row(Row(page, "MobileSelectionPanel")),
        headset_row(Row(page, "QuestPanelSelection")),
        navigator_(navigator) {}

  // A tile whose value Up and Down change.
  Button& Setting(Item item, std::string name, std::string caption) {
    Button& tile = Tile(item, std::move(name), "", Tone::Quiet);
    Caption(tile, std::move(caption), Strip(12, 22, 14));
    Symbol(tile, "Up", Icon::Up, At(anchor::kRight, -10, -2, 18, 18), kGold);
    Symbol(tile, "Down", Icon::Down, At(anchor::kRight, -10, 22, 18, 18), kGold);
    return tile;
  }

  Text& Value(Item item, const std::string& name, std::string caption) {
    return Title(Setting(item, name + "Tile", std::move(caption)), name, "", Inset(14, 44, 32, 22), 32);
  }

  Button& Command(Item item, std::string name, std::string label, Icon icon, Tone tone = Tone::Quiet) {
    Button& tile = Tile(item, std::move(name), std::move(label), tone);
    tile.label->place = Strip(104, 40, 8);
    tile.label->size = 26;
    Symbol(tile, "Icon", icon, At(anchor::kTop, 0, 30, 64, 64)).takes_ink = true;
    return tile;
  }

  Widget& normal_row;
  Widget& headset_row;
  std::vector<Ref<Button>> by_item{2 * kItemsInRow};

 private:
  static Widget& Row(Parent page, std::string name) {
    return Group(page, std::move(name), At(anchor::kBottom, 0, -56, 1240, 182));
  }

  Button& Tile(Item item, std::string name, std::string label, Tone tone) {
    const float left = static_cast<float>(item % kItemsInRow) / kItemsInRow;
    Button& tile = PushButton(
        item < kItemsInRow ? normal_row : headset_row, std::move(name), std::move(label),
        Share(left, 0, left + 1.0f / kItemsInRow, 1, 9),
        [&navigator = navigator_, item] {
          navigator.SelectMenuButton(item);
          navigator.DetectMenuButtonOk();
        },
        tone);
    if (!by_item[item]) by_item[item] = tile;
    return tile;
  }

  ScrollManagerMine& navigator_;
};

void AddTeamTile(MenuCast& cast, Tiles& tiles, WhichTeam side) {
  const bool mine = side == WhichTeam::My;
  Button& tile = mine ? tiles.Setting(Item::kMyTeam, "MyTeamButton_Img", "YOUR TEAM")
                      : tiles.Setting(Item::kOpponent, "oppositeTeamButton_Img", "OPPONENT");
  cast.teams.badges.push_back({
      .side = side,
      .flag =
          Flag(tile, mine ? "SelectedMyTeamFlag_" : "SelectedOppositeTeamFlag_", 0, At(anchor::kTop, 0, 42, 100, 75)),
      .full_name = Label(tile, mine ? "SelectedTeamName_" : "VersusTeamName_", "", Strip(122, 34, 8), {.size = 22}),
  });
}

// Answers the headset's picture, which shows once a client is linked.
Picture& AddLinkStatus(MenuCast& cast) {
  const Lettering lettering{.size = 17, .align = TextAlign::Left};
  Picture& panel = Panel(cast.page, "LinkStatus", At(anchor::kTopRight, -28, 28, 392, 66));
  Caption(panel, "NETWORK", At(58, 10, 130, 22));
  Caption(panel, "HEADSET", At(246, 10, 130, 22));
  cast.menu.link_status = {
      .ConnectivityStatusImage_ =
          Box(panel, "ConnectivityStatusImage_", At(212, 23, 20, 20), Color(1, 0, 0, 1), kRound),
      .OculusConnectionText_ = Label(panel, "OculusConnectionText_", "Not Connected", At(246, 32, 134, 24), lettering),
      .WifiConectivityImage_ = Symbol(panel, "WifiConectivityImage_", Icon::NoWifi, At(16, 17, 32, 32)),
      .WifiConnectionText_ = Label(panel, "WifiConnectionText_", "Not Connected", At(58, 32, 134, 24), lettering),
      .no_network_picture = IconTexture(panel.engine(), Icon::NoWifi),
      .network_picture = IconTexture(panel.engine(), Icon::Wifi),
  };
  Picture& headset = Symbol(panel, "QuestMode_", Icon::Headset, At(-62, 9, 48, 48));
  headset.Hide();
  return headset;
}

}  // namespace

FrontPage BuildTvPage(MenuCast& cast) {
  Picture& shade = Box(cast.page, "BottomShade", Share(0, 0.56f, 1, 1), Color(Vec3(kNight), 0));
  shade.bottom_color = Color(Vec3(kNight), 0.95f);
  Label(cast.page, "RemoteHint", "LEFT / RIGHT  choose          UP / DOWN  change          OK  select",
        At(anchor::kBottom, 0, -16, 900, 30), {.size = 18, .color = kMuted});

  Object& object = cast.page.scene().Create("Navigator");
  auto& navigator = object.Add<ScrollManagerMine>();
  Tiles tiles(cast.page, navigator);
  AddTeamTile(cast, tiles, WhichTeam::My);
  AddTeamTile(cast, tiles, WhichTeam::Versus);
  Text& overs = tiles.Value(Item::kOvers, "OverText_", "OVERS");
  Button& music = tiles.Setting(Item::kMusic, "AudioManage_Tv", "MUSIC");
  tiles.Command(Item::kPlay, "Play", "PLAY", Icon::Play, Tone::Primary);
  tiles.Command(Item::kQuit, "ExitScreenBtn", "QUIT", Icon::Power);
  tiles.Command(Item::kBackToMatch, "BackToMatch", "MATCH", Icon::Left);
  tiles.Command(Item::kOnward, "Onward", "BACK", Icon::Right);
  Button& forward = tiles.Command(Item::kPlay, "ForwardBtn_", "HEADSET", Icon::Right, Tone::Primary);
  forward.Hide();
  Text& hand = tiles.Value(Item::kHand, "HandTxt_", "BATTING HAND");
  Text& difficulty = tiles.Value(Item::kDifficulty, "ModeTxt", "DIFFICULTY");
  Text& controller = tiles.Value(Item::kController, "ControlsTxt", "PLAY WITH");
  Text& vibration = tiles.Value(Item::kVibration, "ViberationText_", "VIBRATION");

  navigator.links = {
      .teamSelection_ = cast.teams.settings,
      .teams = cast.teams.menu,
      .menuScripts = cast.menu,
      .sound = cast.sound,
      .BtnSounds = AddSound(object, sounds::kClick),
      .mainMenuThings_ = cast.page,
      .MobileSelectionPanel = tiles.normal_row,
      .QuestPanelSelection = tiles.headset_row,
      .SelectionImages_ = tiles.by_item,
      .ForwardBtn_ = forward,
      .QuestMode_ = AddLinkStatus(cast),
      .HandTxt_ = hand,
      .ModeTxt = difficulty,
      .ControlsTxt = controller,
      .ViberationText_ = vibration,
  };
  const Place note = At(anchor::kCentre, 0, 12, 64, 64);
  Text& heading = Title(cast.page, "MainTextHeader_", "QUICK PLAY", At(anchor::kBottom, -450, -248, 320, 44), 32);
  heading.align = TextAlign::Left;
  return {.MainTextHeader_ = heading,
          .OverText_ = overs,
          .soundOn = Symbol(music, "soundOnTv", Icon::Music, note),
          .soundOff = Symbol(music, "soundOffTv", Icon::Muted, note, kMuted)};
}

}  // namespace wickora

/*
 * Provides what pages worked by a remote share: two rows of tiles along the bottom and a link
 * status panel at the top right. An item number ties the tiles together, as it picks the row and
 * the column, is reported by a click and indexes by_item. The public makers all lead to Tile,
 * which places the button, wires its click and records it. They then add what sets their kind
 * apart, such as arrows, a value, a flag or an icon.
 */
#include "scenes/menu/remote_page.h"

namespace wickora {
namespace {

using namespace theme;

// Items below this go in the normal row and the rest in the headset row, so by_item holds twice as
// many.
constexpr int kItemsInRow = 6;

// Both rows get exactly the same place. Neither is hidden here, so whoever owns the tiles must see
// to it that one shows at a time.
Widget& AddTileRow(Parent page, std::string name) {
  return Group(page, std::move(name), At(anchor::kBottom, 0, -56, 1240, 182));
}

// Returns the page so that the constructor can call this from its initialiser list, ahead of the
// first row. The shade starts at 56% of the page's height, clear at its top and almost opaque at
// the bottom.
Parent WithShadeAndHint(Parent page) {
  Picture& shade = Box(page, "BottomShade", Share(0, 0.56f, 1, 1), Color(Vec3(kNight), 0));
  shade.bottom_color = Color(Vec3(kNight), 0.95f);
  Label(page, "RemoteHint", "LEFT / RIGHT  choose          UP / DOWN  change          OK  select",
        At(anchor::kBottom, 0, -16, 900, 30), {.size = 18, .color = kMuted});
  return page;
}

}  // namespace

// Members are initialised in the order the class declares them, so the shade and the hint exist
// before either row. by_item starts with twelve empty references.
RemoteTiles::RemoteTiles(Parent page, std::function<void(int)> on_click)
    : normal_row(AddTileRow(WithShadeAndHint(page), "MobileSelectionPanel")),
      headset_row(AddTileRow(page, "QuestPanelSelection")),
      by_item(2 * kItemsInRow),
      on_click_(std::move(on_click)) {}

void RemoteTiles::Teams(MenuTeams& teams) {
  for (const WhichTeam side : {WhichTeam::My, WhichTeam::Versus}) {
    const bool mine = side == WhichTeam::My;
    Button& tile =
        mine ? Setting(0, "MyTeamButton_Img", "YOUR TEAM") : Setting(1, "oppositeTeamButton_Img", "OPPONENT");
    teams.badges.push_back({
        .side = side,
        .flag =
            Flag(tile, mine ? "SelectedMyTeamFlag_" : "SelectedOppositeTeamFlag_", 0, At(anchor::kTop, 0, 42, 100, 75)),
        .full_name = Label(tile, mine ? "SelectedTeamName_" : "VersusTeamName_", "", Strip(122, 34, 8), {.size = 22}),
    });
  }
}

// The button's own label stays empty, because the caption and any value are separate texts. The
// arrows are pictures without handlers: a click on the tile only reports its item.
Button& RemoteTiles::Setting(int item, std::string name, std::string caption) {
  Button& tile = Tile(item, std::move(name), "", Tone::Quiet);
  Caption(tile, std::move(caption), Strip(12, 22, 14));
  Symbol(tile, "Up", Icon::Up, At(anchor::kRight, -10, -2, 18, 18), kGold);
  Symbol(tile, "Down", Icon::Down, At(anchor::kRight, -10, 22, 18, 18), kGold);
  return tile;
}

// Returns the text, not the tile. The text takes the name as given and the tile takes it with
// "Tile" added, so the two can be told apart.
Text& RemoteTiles::Value(int item, const std::string& name, std::string caption) {
  // Kept clear of the arrows at the right, which a long value would otherwise touch.
  return Title(Setting(item, name + "Tile", std::move(caption)), name, "", Inset(12, 44, 40, 22), 32);
}

Button& RemoteTiles::Command(int item, std::string name, std::string label, Icon icon, Tone tone) {
  Button& tile = Tile(item, std::move(name), std::move(label), tone);
  tile.label->place = Strip(104, 40, 8);
  tile.label->size = 26;
  Symbol(tile, "Icon", icon, At(anchor::kTop, 0, 30, 64, 64)).takes_ink = true;
  return tile;
}

// Item 8 belongs to the headset row and has 8 % 6 = 2, so it spans 2/6 to 3/6 of the width. Items
// must be 0 to 11 to fit by_item. The click handler holds its own copy of on_click_, so it does
// not depend on this object staying alive.
Button& RemoteTiles::Tile(int item, std::string name, std::string label, Tone tone) {
  const float left = static_cast<float>(item % kItemsInRow) / kItemsInRow;
  Button& tile = PushButton(
      item < kItemsInRow ? normal_row : headset_row, std::move(name), std::move(label),
      Share(left, 0, left + 1.0f / kItemsInRow, 1, 9), [on_click = on_click_, item] { on_click(item); }, tone);
  // A later tile for the same item still reports clicks, but it does not replace the first one
  // here.
  if (!by_item[item]) by_item[item] = tile;
  return tile;
}

// Starts in the unlinked state, with a red dot, the no-network icon and "Not Connected" twice. The
// status also carries both network textures, so its user can swap the icon without loading them.
LinkPanel AddLinkPanel(Parent page) {
  const Lettering lettering{.size = 17, .align = TextAlign::Left};
  Picture& panel = Panel(page, "LinkStatus", At(anchor::kTopRight, -28, 28, 392, 66));
  Caption(panel, "NETWORK", At(58, 10, 130, 22));
  Caption(panel, "HEADSET", At(246, 10, 130, 22));
  Picture& headset = Symbol(panel, "QuestMode_", Icon::Headset, At(340, 5, 30, 30), kPureGreen);
  headset.Hide();
  const LinkStatus status{
      .ConnectivityStatusImage_ = Box(panel, "ConnectivityStatusImage_", At(212, 23, 20, 20), kPureRed, kRound),
      .OculusConnectionText_ = Label(panel, "OculusConnectionText_", "Not Connected", At(246, 32, 134, 24), lettering),
      .WifiConectivityImage_ = Symbol(panel, "WifiConectivityImage_", Icon::NoWifi, At(16, 17, 32, 32)),
      .WifiConnectionText_ = Label(panel, "WifiConnectionText_", "Not Connected", At(58, 32, 134, 24), lettering),
      .no_network_picture = IconTexture(panel.engine(), Icon::NoWifi),
      .network_picture = IconTexture(panel.engine(), Icon::Wifi),
  };
  return {status, headset};
}

}  // namespace wickora

/*
 * Gathers the parts that the menu's builders share, from team settings and kits to dialogs, flag
 * grids and player boards. AddMenuTeams comes first; the builders then add badges and followers to
 * the MenuTeams it returns, and WireMenuTeams hands those to the team menu, whose callback dresses
 * the kits. ClickWithEveryButton wraps the handlers it finds when called, so it belongs after the
 * buttons have been made.
 */
#include "scenes/menu/menu_cast.h"

#include "core/sounds.h"
#include "frontend/kit_store.h"
#include "platform/scene/scene.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

using namespace theme;

PlayerBoard::Row AddPlayerRow(Parent parent, const std::string& name, const Place& place, bool shows_hand,
                              Action on_click) {
  constexpr float kHandWidth = 104;
  Button& button = MenuButton(parent, name, Icon::Bat, "", place, on_click);
  button.corner_radius = 8;
  // The action is passed to MenuButton without being moved from, as it is tested again here. A row
  // with no action cannot be pressed, and giving it the normal face as its disabled face keeps it
  // from looking greyed out.
  button.interactable = on_click != nullptr;
  button.disabled_face = button.normal_face;
  button.label->size = 19;
  PlayerBoard::Row row{
      .button = button, .name = button.label, .icon = button.object().FindChild("Icon")->Get<Picture>()};
  if (!shows_hand) return row;
  // Takes the hand column's 104 off the right of the name, so that the two texts do not overlap.
  // Rows without a hand return earlier with row.hand unset.
  button.label->place.offsets.max.x -= kHandWidth;
  row.hand = Label(button, name + "Hand", "", At(anchor::kRight, -12, 0, kHandWidth, 24),
                   {.size = 14, .weight = FontWeight::Regular, .align = TextAlign::Right});
  row.hand->takes_ink = true;
  return row;
}

}  // namespace

// The kit can be const because only the textures behind its handles are replaced. Figures are
// built with a kit before the teams are known, and are dressed afterwards through it.
void Dress(const TeamKit& kit, const KitColours& colours) {
  kit.kit->texture = KitTexture(colours);
  kit.dress->texture = DressTexture(colours);
}

std::vector<TextureRef> AllFlagTextures(Engine& engine) {
  std::vector<TextureRef> flags;
  for (int team = 0; team < kTeamCount; ++team) flags.push_back(FlagTexture(engine, team));
  return flags;
}

MenuTeams AddMenuTeams(Scene& scene) {
  if (TeamSelectionMainMEnu* left_over = FindMatchSettings(scene)) left_over->object().Destroy();
  return {.settings = scene.Create(kTeamSelectionObject).Add<TeamSelectionMainMEnu>(),
          .menu = scene.Create("TeamMenu").Add<TeamMenu>(),
          .my_kit = MakeTeamKit({}),
          .versus_kit = MakeTeamKit({})};
}

// The callback holds its own copy of MenuTeams: settings and menu still refer to the live objects,
// but the list of followers is fixed at this call, so one added later is not run. Followers run
// after both kits are dressed and can rely on the new colours.
void WireMenuTeams(const MenuTeams& teams, Text& overs, Object& menu_scene, Object& toss_scene) {
  teams.menu.links = {
      .teamSelection_ = teams.settings,
      .CountryFlags_ = AllFlagTextures(teams.menu.engine()),
      .badges = teams.badges,
      .OverText_ = overs,
      .MainScene_ = menu_scene,
      .TossScene_ = toss_scene,
      .on_teams_shown =
          [teams] {
            Dress(teams.my_kit, teams.settings.MyTeamKit_);
            Dress(teams.versus_kit, teams.settings.OppositeTeamKit_);
            for (const auto& follow : teams.followers) follow();
          },
  };
}

DialogParts ClosableDialog(MenuCast& cast, std::string name, std::string title, Vec2 size, std::string close_name,
                           Action on_close) {
  const DialogParts dialog = Dialog(cast.screen, std::move(name), std::move(title), size.x, size.y);
  // Captures the root widget itself and not the local dialog, which is gone by the time the button
  // is pressed. An action given by the caller replaces this one, so it has to hide the dialog
  // itself.
  if (!on_close) on_close = [&root = dialog.root] { root.Hide(); };
  IconButton(dialog.panel, std::move(close_name), Icon::Close, At(anchor::kTopRight, -16, 16, 48, 48),
             std::move(on_close));
  dialog.root.Hide();
  return dialog;
}

Picture& CoinPill(Parent parent, const Place& place) {
  Picture& pill = Panel(parent, "Coins", place);
  pill.corner_radius = kRound;
  Symbol(pill, "Coin", Icon::Coin, At(anchor::kLeft, 10, 0, 32, 32), kGold);
  Text& count =
      Label(pill, "TotalCoins", "0", At(anchor::kLeft, 52, 0, 96, 40), {.size = 22, .align = TextAlign::Left});
  count.object().Add<CoinCounter>(count);
  return pill;
}

std::vector<Ref<Button>> AddFlagGrid(Parent parent, const std::string& name, const Place& place, int columns,
                                     std::function<void(int)> on_choose) {
  Widget& grid = Group(parent, name, place);
  // The row count is rounded up so that a part-filled last row still gets its space: 12 teams in 5
  // columns would need (12 + 4) / 5 = 3 rows, and team 7 would land in column 2, row 1. Columns
  // must be at least 1.
  const Vec2 cell = 1.0f / Vec2(columns, (kTeamCount + columns - 1) / columns);
  std::vector<Ref<Button>> buttons;
  for (int team = 0; team < kTeamCount; ++team) {
    const Vec2 corner = cell * Vec2(team % columns, team / columns);
    Button& button = PushButton(
        grid, name + std::to_string(team), std::string(TeamAt(team).short_name),
        Share(corner.x, corner.y, corner.x + cell.x, corner.y + cell.y, 3.5f), [on_choose, team] { on_choose(team); },
        Tone::Quiet);
    button.corner_radius = 8;
    button.label->place = At(anchor::kCentre, 0, 23, 60, 18);
    button.label->size = 14;
    Flag(button, "Flag", team, At(anchor::kCentre, 0, -8, 56, 42));
    buttons.emplace_back(button);
  }
  return buttons;
}

// Buttons without an action are passed over and stay silent. The old action is copied into the new
// one, so a second call would make each button click twice, and a handler assigned afterwards
// loses the sound.
void ClickWithEveryButton(Object& speaker) {
  AudioSource& click = AddSound(speaker, sounds::kClick);
  speaker.scene().ForEach<Button>([&click](Button& button) {
    if (!button.on_click) return;
    button.on_click = [&click, action = button.on_click] {
      click.Play();
      action();
    };
  });
}

PlayerBoard AddPlayerBoard(Parent parent, const std::string& name, const Place& place, BoardLayout layout,
                           std::function<void(int)> on_choose) {
  Widget& frame = Group(parent, name, place);
  PlayerBoard board;
  // The board receives these pictures by position, so the order bat, ball, all-rounder, gloves is
  // part of what it relies on.
  for (const Icon icon : {Icon::Bat, Icon::Ball, Icon::AllRounder, Icon::Gloves}) {
    board.PlayerStatusSprites_.push_back(IconTexture(frame.engine(), icon));
  }
  // Rounded up, so 11 rows in 2 columns make 6 to a column; row 7 then falls in column 7 / 6 = 1
  // at height 7 % 6 = 1.
  const int rows_in_column = (layout.rows + layout.columns - 1) / layout.columns;
  const Vec2 cell = 1.0f / Vec2(layout.columns, rows_in_column);
  for (int i = 0; i < layout.rows; ++i) {
    const Vec2 corner = cell * Vec2(i / rows_in_column, i % rows_in_column);
    const Place row_place = Share(corner.x, corner.y, corner.x + cell.x, corner.y + cell.y, 2);
    // An empty on_choose has to become an empty Action. Wrapped in a lambda it would count as
    // present, and AddPlayerRow would make the row pressable.
    const Action on_click = on_choose ? Action([on_choose, i] { on_choose(i); }) : Action();
    board.rows.push_back(AddPlayerRow(frame, name + std::to_string(i), row_place, layout.shows_hands, on_click));
  }
  return board;
}

}  // namespace wickora

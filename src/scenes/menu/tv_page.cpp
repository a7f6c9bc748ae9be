/*
 * Builds the TV front page around one navigator component. The tiles report their clicks to the
 * navigator, so a click takes the same select-then-confirm path as any other choice made through
 * it. The widgets are made first and then handed over together in navigator.links, while the
 * heading, the overs text and the two sound marks go back to the caller in a FrontPage.
 */
#include "core/sounds.h"
#include "frontend/remote_navigator.h"
#include "headset/tv_link.h"
#include "platform/scene/engine.h"
#include "scenes/menu/menu_cast.h"
#include "scenes/menu/remote_page.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

Text& AddRowHeading(Widget& row, std::string name, std::string words) {
  Text& heading = theme::Title(row, std::move(name), std::move(words), At(10, -54, 420, 44), 32);
  heading.align = TextAlign::Left;
  return heading;
}

}  // namespace

FrontPage BuildTvPage(MenuCast& cast) {
  using namespace theme;
  using Item = ScrollManagerMine::Item;
  Object& object = cast.page.scene().Create("Navigator");
  auto& navigator = object.Add<ScrollManagerMine>();
  // DetectMenuButtonOk is told no item, so SelectMenuButton has to come first. The capture is of
  // the component, which belongs to the scene's object and outlives this function.
  RemoteTiles tiles(cast.page, [&navigator](int item) {
    navigator.SelectMenuButton(item);
    navigator.DetectMenuButtonOk();
  });
  tiles.Teams(cast.teams);
  Text& overs = tiles.Value(Item::kOvers, "OverText_", "OVERS");
  Button& music = tiles.Setting(Item::kMusic, "AudioManage_Tv", "MUSIC");
  tiles.Command(Item::kPlay, "Play", "PLAY", Icon::Play, Tone::Primary);
  tiles.Command(Item::kQuit, "ExitScreenBtn", "QUIT", Icon::Power);
  tiles.Command(Item::kBackToMatch, "BackToMatch", "MATCH", Icon::Left);
  tiles.Command(Item::kOnward, "Onward", "MENU", Icon::Right);
  // Shares kPlay with the PLAY tile, so a click on either reaches the navigator as the same item.
  // It starts hidden.
  Button& forward = tiles.Command(Item::kPlay, "ForwardBtn_", "HEADSET", Icon::Right, Tone::Primary);
  forward.Hide();
  Text& hand = tiles.Value(Item::kHand, "HandTxt_", "BATTING HAND");
  Text& difficulty = tiles.Value(Item::kDifficulty, "ModeTxt", "DIFFICULTY");
  Text& controller = tiles.Value(Item::kController, "ControlsTxt", "PLAY WITH");
  Text& vibration = tiles.Value(Item::kVibration, "ViberationText_", "VIBRATION");

  const LinkPanel link = AddLinkPanel(cast.page);
  cast.menu.link_status = link.status;
  EnsureTvLink(cast.page.scene());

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
      .QuestMode_ = link.headset,
      .HandTxt_ = hand,
      .ModeTxt = difficulty,
      .ControlsTxt = controller,
      .ViberationText_ = vibration,
  };
  // Both sound marks take this one place on the MUSIC tile, so they overlap if shown together.
  const Place note = At(anchor::kCentre, 0, 12, 64, 64);
  AddRowHeading(tiles.headset_row, "HeadsetHeading", "HEADSET SETTINGS");
  return {.MainTextHeader_ = AddRowHeading(tiles.normal_row, "MainTextHeader_", "QUICK PLAY"),
          .OverText_ = overs,
          .soundOn = Symbol(music, "soundOnTv", Icon::Music, note),
          .soundOff = Symbol(music, "soundOffTv", Icon::Muted, note, kMuted)};
}

}  // namespace wickora

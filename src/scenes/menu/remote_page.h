#pragma once

#include "scenes/menu/menu_cast.h"

// What the pages that a remote works have in common: the TV's and the mirror's.
namespace wickora {

// Two rows of six tiles along the bottom of a page, of which one shows. Items 0 to 5 go in the first.
class RemoteTiles {
 public:
  // A pointer's click on a tile reports its item.
  RemoteTiles(theme::Parent page, std::function<void(int)> on_click);

  // Items 0 and 1: the player's team and the opponent.
  void Teams(MenuTeams& teams);
  // A tile whose value Up and Down change.
  Button& Setting(int item, std::string name, std::string caption);
  Text& Value(int item, const std::string& name, std::string caption);
  Button& Command(int item, std::string name, std::string label, Icon icon, theme::Tone tone = theme::Tone::Quiet);

  Widget& normal_row;
  Widget& headset_row;
  std::vector<Ref<Button>> by_item;  // The first tile made for each.

 private:
  Button& Tile(int item, std::string name, std::string label, theme::Tone tone);

  std::function<void(int)> on_click_;
};

// The indicators at a page's top right.
struct LinkPanel {
  LinkStatus status;
  Picture& headset;  // Hidden; for when a client is linked.
};
LinkPanel AddLinkPanel(theme::Parent page);

}  // namespace wickora

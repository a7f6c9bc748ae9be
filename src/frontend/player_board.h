#pragma once

#include <string>
#include <vector>

#include "match/team_sheet.h"
#include "platform/ui/controls.h"

namespace wickora {

// A list of players on the screen: a button each, with his name and the icon of his role.
struct PlayerBoard {
  struct Row {
    Ref<Button> button;
    Ref<Text> name;
    Ref<Picture> icon;
    Ref<Text> hand;  // Only where the openers are chosen.
  };

  std::vector<Row> rows;
  std::vector<TextureRef> PlayerStatusSprites_;  // By SheetRole.

  // Shows the eleven in their batting order, or the bench in the sheet's order; spare rows are hidden.
  void LoadPlayingXISquad(const TeamSheet& sheet) const;
  void LoadBenchedSquad(const TeamSheet& sheet) const;

  void HideRows() const;
  const Row& ShowRow(int index, std::string name, SheetRole role) const;
  // The room that this row and those after it take in a board of one column.
  float HeightOfRowsFrom(int index) const;
  // Marks one row as chosen, or two.
  void Mark(int index, int other_index = -1) const;
};

}  // namespace wickora

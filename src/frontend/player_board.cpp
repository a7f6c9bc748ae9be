/*
 * Fills the rows of a player list from a team sheet, hiding them all first so that none is left
 * over from the previous list.
 */
#include "frontend/player_board.h"

namespace wickora {

void PlayerBoard::LoadPlayingXISquad(const TeamSheet& sheet) const {
  HideRows();
  for (const SheetRow& player : sheet) {
    // The pid is used as the row number, which gives the batting order; one outside the rows makes
    // rows.at throw.
    if (player.InPlayingXI()) ShowRow(player.pid, player.BoardName(), player.Icon());
  }
}

void PlayerBoard::LoadBenchedSquad(const TeamSheet& sheet) const {
  HideRows();
  int index = 0;
  for (const SheetRow& player : sheet) {
    // The bench is packed from row 0 by its own counter, and players beyond the last row are left
    // out.
    if (!player.InPlayingXI() && index < std::ssize(rows)) ShowRow(index++, player.BoardName(), player.Icon());
  }
}

void PlayerBoard::HideRows() const {
  for (const Row& row : rows) row.button->Hide();
}

const PlayerBoard::Row& PlayerBoard::ShowRow(int index, std::string name, SheetRole role) const {
  const Row& row = rows.at(index);
  row.button->Show();
  row.name->text = std::move(name);
  row.icon->Show(role != SheetRole::None);
  if (role != SheetRole::None) row.icon->texture = PlayerStatusSprites_.at(static_cast<int>(role));
  return row;
}

float PlayerBoard::HeightOfRowsFrom(int index) const {
  // Needs at least two rows. With a pitch of 50 and 11 rows, index 8 gives 150.
  const float pitch = rows.at(1).button->bounds().min.y - rows[0].button->bounds().min.y;
  return pitch * static_cast<float>(std::ssize(rows) - index);
}

void PlayerBoard::Mark(int index, int other_index) const {
  for (int i = 0; i < std::ssize(rows); ++i) rows[i].button->chosen = i == index || i == other_index;
}

}  // namespace wickora

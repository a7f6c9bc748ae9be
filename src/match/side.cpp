/*
 * Finds players by ID and carries figures between the players' records and an innings' tables,
 * which are indexed by the same ID.
 */
#include "match/side.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace wickora {
namespace {

// Returns the first match. A keeper may have two records under one ID, so the order of the list
// decides which one is found.
PlayerData* FindPlayer(const PlayerList& players, int id) {
  const auto found = std::ranges::find(players, id, [](const PlayerPtr& player) { return player->ID_; });
  return found == players.end() ? nullptr : found->get();
}

}  // namespace

PlayerData& Side::Player(int id) const {
  PlayerData* player = FindPlayer(players, id);
  if (!player) throw std::out_of_range(fmt::format("team {} has no player {}", team, id));
  return *player;
}

// Looks for each ID from 0 up instead of counting records, because a second record for one player
// would hide a gap.
bool Side::IsComplete() const {
  for (int id = 0; id < kPlayersPerSide; ++id) {
    if (!FindPlayer(players, id)) return false;
  }
  return true;
}

bool Bowls(const PlayerData& player) { return player.Type_ == role::kBowler || player.Type_ == role::kAllRounder; }

// Records that share an ID all receive the same line, so a player's duplicates agree.
void CopyToRecords(const InningsFigures& figures, const PlayerList& batting, const PlayerList& bowling) {
  for (const PlayerPtr& player : batting) {
    const BattingFigures& line = figures.batting.at(player->ID_);
    player->TotalScore_ = line.runs;
    player->BaLLPlayedTotal_ = line.balls;
    player->BowledByBowler = line.dismissed_by;
  }
  for (const PlayerPtr& player : bowling) {
    const BowlingFigures& line = figures.bowling.at(player->ID_);
    player->OverBowledByBowler_ = line.overs;
    player->BowlsBowledByBowler_ = line.balls;
    player->RunCoceededByThisBowler_ = line.runs;
    player->WicketsTakenByThisBowler_ = line.wickets;
  }
}

// Restores the players' lines alone; score, strike and the rest keep the defaults of a new
// InningsFigures. For a repeated ID the last record wins.
InningsFigures FiguresInRecords(const PlayerList& batting, const PlayerList& bowling) {
  InningsFigures figures;
  for (const PlayerPtr& player : batting) {
    figures.batting.at(player->ID_) = {player->TotalScore_, player->BaLLPlayedTotal_, player->BowledByBowler};
  }
  for (const PlayerPtr& player : bowling) {
    figures.bowling.at(player->ID_) = {player->OverBowledByBowler_, player->BowlsBowledByBowler_,
                                       player->RunCoceededByThisBowler_, player->WicketsTakenByThisBowler_};
  }
  return figures;
}

}  // namespace wickora

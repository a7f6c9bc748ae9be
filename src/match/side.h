#pragma once

#include "core/player_data.h"
#include "match/innings_figures.h"
#include "platform/render/texture.h"

namespace wickora {

// One of the two sides of an innings.
struct Side {
  int team = 0;
  TextureRef flag;
  PlayerList players;

  // Throws when the side has nobody with that ID.
  PlayerData& Player(int id) const;
  // Whether there is a player for every place in the batting order.
  bool IsComplete() const;
};

// A bowler or an all-rounder.
bool Bowls(const PlayerData& player);

// The records hold both innings of a match, since a side bats in one and bowls in the other. These two touch only the
// batting figures of the one list and the bowling figures of the other.
void CopyToRecords(const InningsFigures& figures, const PlayerList& batting, const PlayerList& bowling);
InningsFigures FiguresInRecords(const PlayerList& batting, const PlayerList& bowling);

// What a first innings hands to the chase: `engine.Shared<FirstInnings>()`. Its figures stay in the players' records.
struct FirstInnings {
  int TargetScore_ = 0;  // 0 until there has been a first innings.
};

}  // namespace wickora

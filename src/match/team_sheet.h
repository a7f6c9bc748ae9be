#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player_data.h"
#include "platform/storage/xml.h"

namespace wickora {

class Engine;
class Log;

// The first four are in the order of the boards' icons.
enum class SheetRole { Batsman, Bowler, AllRounder, Keeper, None };

// One player of a team sheet.
struct SheetRow {
  // Nothing when the element's `pid` is not a whole number from 0 up.
  static std::optional<SheetRow> From(const XmlElement& player);

  bool InPlayingXI() const { return pid < kPlayersPerSide; }
  SheetRole Icon() const { return isKeeper ? SheetRole::Keeper : role; }
  // The name as the team boards show it.
  std::string BoardName() const { return isCaptain ? name + " (C)" : name; }

  int pid = 0;  // 0 to 10 is the batting order; the rest are the bench.
  std::string name;
  SheetRole role = SheetRole::None;  // By batting and bowling alone, so never Keeper.
  bool isBowler = false;
  bool isKeeper = false;
  bool isCaptain = false;
  std::string batHand;   // "R" or "L"
  std::string bowlHand;  // likewise
  std::string bowlStyle;
};

// A squad in the order in which its sheet lists it.
using TeamSheet = std::vector<SheetRow>;

// The packaged sheet of that name (see Team::sheet). Whatever is wrong with a sheet is logged as an error with its
// name, and the rows before the fault are kept.
TeamSheet ReadTeamSheet(Engine& engine, std::string_view name);

// The two halves of ReadTeamSheet, for whoever edits the document in between. A sheet that is missing or is not XML
// loads as an empty element.
XmlElement LoadSheetDocument(Log& log, std::string_view name);
TeamSheet RowsOf(XmlElement& document, Log& log, std::string_view name);

// For whom records are made. It matters only for a keeper who also bats or bowls, who may get a record for each role.
enum class SheetSide { MineBattingFirst, MineBowlingFirst, Opponent };

// Fresh records of the playing eleven.
PlayerList MakeRecords(const TeamSheet& sheet, SheetSide side);
// Fresh records of those of the eleven who bowl.
HeadsetPlayerList MakeHeadsetBowlers(const TeamSheet& sheet);

}  // namespace wickora

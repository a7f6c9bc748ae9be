/*
 * Turns a packaged XML sheet into rows and the rows into player records. Loading yields a
 * document, RowsOf reads and checks its rows, and the Make functions build records for the eleven.
 * Faults in a sheet are logged rather than thrown, so a caller may receive an empty or partial
 * squad.
 */
#include "match/team_sheet.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace wickora {
namespace {

// Matches the exact texts "0" and "1"; a missing attribute arrives here as empty text and gives
// None.
SheetRole RoleOf(std::string_view batsman, std::string_view bowler) {
  if (batsman == "1" && bowler == "0") return SheetRole::Batsman;
  if (batsman == "0" && bowler == "1") return SheetRole::Bowler;
  if (batsman == "1" && bowler == "1") return SheetRole::AllRounder;
  return SheetRole::None;
}

// The roles for which a row gets records, in their order.
std::array<SheetRole, 2> RecordedRoles(const SheetRow& row, SheetSide side) {
  using enum SheetRole;
  // The order matters, as a lookup by ID finds the first record. A keeper who also bowls gets the
  // bowling record first unless his side bats first, when he is keeper alone. A role of None is
  // skipped later, leaving just the keeper's record.
  if (!row.isKeeper) return {row.role, None};
  if (side == SheetSide::MineBattingFirst) return {Keeper, None};
  if (side == SheetSide::MineBowlingFirst && row.role == Batsman) return {Keeper, Batsman};
  return {row.role, Keeper};
}

PlayerPtr MakeRecord(const SheetRow& row, SheetRole as) {
  // Indexed by SheetRole, so the words must keep the order of its first four values. None would be
  // out of range and throw; MakeRecords filters it out.
  constexpr std::array kWords{role::kBatsman, role::kBowler, role::kAllRounder, role::kKeeper};
  const bool bowls = as == SheetRole::Bowler || as == SheetRole::AllRounder;
  return std::make_shared<PlayerData>(row.pid, row.name, kWords.at(static_cast<std::size_t>(as)), row.batHand,
                                      bowls ? row.bowlStyle : "", "");
}

// Only the places of the eleven are checked. Bench numbers may repeat or leave gaps.
bool FillsEachPlaceOnce(const TeamSheet& sheet) {
  for (int place = 0; place < kPlayersPerSide; ++place) {
    if (std::ranges::count(sheet, place, &SheetRow::pid) != 1) return false;
  }
  return true;
}

}  // namespace

std::optional<SheetRow> SheetRow::From(const XmlElement& player) {
  const auto text = [&](std::string_view key) {
    const std::string* value = player.Attribute(key);
    return value ? *value : "";
  };
  const std::string digits = text("pid");
  int pid = -1;
  const char* end = digits.data() + digits.size();
  // The starting value of -1 does part of the work: empty or overflowing text leaves it untouched
  // and is rejected as negative. "12a" is rejected because parsing stops before the end.
  if (std::from_chars(digits.data(), end, pid).ptr != end || pid < 0) return std::nullopt;
  return SheetRow{.pid = pid,
                  .name = text("name"),
                  .role = RoleOf(text("batsman"), text("isBowler")),
                  .isBowler = text("isBowler") == "1",
                  .isKeeper = text("isKeeper") == "1",
                  .isCaptain = text("isCaptain") == "1",
                  .batHand = text("batHand"),
                  .bowlHand = text("bowlHand"),
                  .bowlStyle = text("bowlStyle")};
}

TeamSheet ReadTeamSheet(Engine& engine, std::string_view name) {
  XmlElement document = LoadSheetDocument(engine.log(), name);
  // An empty name marks a failed load, which is already logged; reading on would add a second
  // error.
  return document.name.empty() ? TeamSheet() : RowsOf(document, engine.log(), name);
}

XmlElement LoadSheetDocument(Log& log, std::string_view name) {
  const auto text = ReadAsset(fmt::format("teams/{}.xml", name));
  auto document = text ? XmlElement::Parse(*text) : std::nullopt;
  if (!document) log.Error("the team sheet \"{}\" is {}", name, text ? "not well-formed" : "missing");
  return std::move(document).value_or(XmlElement());
}

TeamSheet RowsOf(XmlElement& document, Log& log, std::string_view name) {
  TeamSheet sheet;
  for (const XmlElement* element : document.Flatten()) {
    // Any element whose name begins with "p" is taken for a player, whatever the rest of its name.
    if (!element->name.starts_with('p')) continue;
    auto row = SheetRow::From(*element);
    if (!row) {
      log.Error("row {} of the team sheet \"{}\" has no proper pid", sheet.size() + 1, name);
      // Returns before the check of places, so a bad row logs one error: after four good rows it
      // is reported as row 5.
      return sheet;
    }
    sheet.push_back(std::move(*row));
  }
  if (!FillsEachPlaceOnce(sheet)) log.Error("the team sheet \"{}\" does not fill each of its eleven places once", name);
  return sheet;
}

PlayerList MakeRecords(const TeamSheet& sheet, SheetSide side) {
  PlayerList records;
  for (const SheetRow& row : sheet) {
    if (!row.InPlayingXI()) continue;
    for (SheetRole role : RecordedRoles(row, side)) {
      if (role != SheetRole::None) records.push_back(MakeRecord(row, role));
    }
  }
  return records;
}

HeadsetPlayerList MakeHeadsetBowlers(const TeamSheet& sheet) {
  HeadsetPlayerList records;
  for (const SheetRow& row : sheet) {
    // Goes by the bowler flag, not the role, so a man whose batting attribute is absent is still
    // included.
    if (!row.InPlayingXI() || !row.isBowler) continue;
    records.push_back(std::make_shared<PlayerData_>(row.pid, row.name, role::kBowler, "", row.bowlStyle, ""));
  }
  return records;
}

}  // namespace wickora

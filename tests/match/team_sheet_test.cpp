/*
 * Turns squad rows into a TeamSheet and the sheet into player records, for the packaged squads and
 * for small made-up ones. RowsOf reads the XML, MakeRecords builds an eleven that depends on the
 * side, and MakeHeadsetBowlers builds a separate list of bowlers. Faults go to the engine's log,
 * so the tests count its errors as well as the rows. The last test follows a bowler list through a
 * reload of its scene.
 */
#include "match/team_sheet.h"

#include <gmock/gmock.h>

#include <set>

#include "core/teams.h"
#include "core/words.h"
#include "match/opponent_bowlers.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

using testing::HasSubstr;

// The rows must be well-formed XML, as value() throws otherwise; only faults in their content
// reach RowsOf. The name "trial" is what the log should show.
TeamSheet Parse(Engine& engine, const std::string& rows) {
  XmlElement document = XmlElement::Parse("<squad>" + rows + "</squad>").value();
  return RowsOf(document, engine.log(), "trial");
}

// A template because the match and headset lists hold different record types. An empty list gives
// an empty string.
template <class List>
std::string Roles(const List& records) {
  std::string roles;
  for (const auto& record : records) roles += (roles.empty() ? "" : " ") + record->Type_;
  return roles;
}

TEST(TeamSheets, EveryPackagedSquadCanPlayAMatch) {
  Engine engine;
  std::set<std::string> styles, names;
  for (const Team& team : Teams()) {
    SCOPED_TRACE(team.sheet);
    const TeamSheet sheet = ReadTeamSheet(engine, team.sheet);
    ASSERT_GT(sheet.size(), 11u);
    for (const SheetRow& row : sheet) {
      // The set spans the whole loop, so a name may not recur in another squad either.
      EXPECT_TRUE(names.insert(row.name).second) << row.name;
      EXPECT_EQ(row.bowlHand, IsLeftArm(BowlerTypeOfStyle(row.bowlStyle).value()) ? "L" : "R") << row.name;
    }
    EXPECT_EQ(std::ranges::count(sheet, true, &SheetRow::isCaptain), 1);

    for (SheetSide side : {SheetSide::MineBattingFirst, SheetSide::MineBowlingFirst, SheetSide::Opponent}) {
      const PlayerList eleven = MakeRecords(sheet, side);
      ASSERT_EQ(eleven.size(), 11u);
      EXPECT_EQ(std::ranges::count(eleven, "Keeper", [](auto& player) { return player->Type_; }), 1);
    }
    const HeadsetPlayerList bowlers = MakeHeadsetBowlers(sheet);
    ASSERT_GE(bowlers.size(), 5u);
    EXPECT_EQ(bowlers.back()->ID_, 10);
    for (const auto& bowler : bowlers) styles.insert(bowler->BowlingStyle_);
  }
  EXPECT_EQ(styles.size(), 8u);
  EXPECT_EQ(engine.log().errors(), 0);
}

TEST(TeamSheets, ARowsRecordsDependOnItsRolesAndItsSide) {
  struct Case {
    const char *batsman, *bowler, *keeper, *batting_first, *bowling_first, *opponent, *headset;
  };
  // A keeper who also bats gets one record when his side bats first, but two when it bowls first
  // or is the opponent, and those two in opposite orders. A batsman flag of "2" yields no match
  // record, though he still bowls in the headset.
  for (const Case& c : {
           Case{"1", "0", "", "Batsman", "Batsman", "Batsman", ""},
           {"0", "1", "", "Bowler", "Bowler", "Bowler", "Bowler"},
           {"1", "1", "", "AllRounder", "AllRounder", "AllRounder", "Bowler"},
           {"0", "0", "1", "Keeper", "Keeper", "Keeper", ""},
           {"1", "0", "1", "Keeper", "Keeper Batsman", "Batsman Keeper", ""},
           {"1", "1", "1", "Keeper", "AllRounder Keeper", "AllRounder Keeper", "Bowler"},
           {"2", "1", "", "", "", "", "Bowler"},
       }) {
    const auto xml =
        fmt::format(R"(<player pid="4" batsman="{}" isBowler="{}" isKeeper="{}" bowlStyle="Left-arm fast"/>)",
                    c.batsman, c.bowler, c.keeper);
    SCOPED_TRACE(xml);
    const TeamSheet sheet{SheetRow::From(XmlElement::Parse(xml).value()).value()};
    EXPECT_EQ(Roles(MakeRecords(sheet, SheetSide::MineBattingFirst)), c.batting_first);
    EXPECT_EQ(Roles(MakeRecords(sheet, SheetSide::MineBowlingFirst)), c.bowling_first);
    EXPECT_EQ(Roles(MakeRecords(sheet, SheetSide::Opponent)), c.opponent);
    EXPECT_EQ(Roles(MakeHeadsetBowlers(sheet)), c.headset);
    // The row always has a bowling style, but only records that bowl may carry it.
    for (const PlayerPtr& record : MakeRecords(sheet, SheetSide::Opponent)) {
      EXPECT_EQ(record->BowlingStyle_.empty(), record->Type_ == "Batsman" || record->Type_ == "Keeper");
    }
  }
}

TEST(TeamSheets, AFaultIsLoggedWithTheSheetsNameAndEndsTheReading) {
  Engine engine;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ReadTeamSheet(engine, "atlantis").empty());
  // Empty, not a number, trailing letter, negative, too large. Each ends the reading at the second
  // row, so the valid third is dropped as well and one row is left.
  for (std::string pid : {"", "x", "3x", "-1", "99999999999"}) {
    EXPECT_EQ(Parse(engine, R"(<player pid="0"/><player pid=")" + pid + R"("/><player pid="2"/>)").size(), 1u) << pid;
  }
  // A repeated pid does not end the reading: both rows stay.
  EXPECT_EQ(Parse(engine, R"(<player pid="0"/><player pid="0"/>)").size(), 2u);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::AllOf(HasSubstr("atlantis"), HasSubstr("trial")));
  // One error for each of the seven reads above.
  EXPECT_EQ(engine.log().errors(), 7);
}

TEST(OpponentBowlers, TheFirstListOutlivesAReloadOfItsScene) {
  Engine engine({.scenes = {{"Menu", [](Scene& scene) { scene.Create("OpponentBowlers").Add<OpponentTeamData>(); }}}});
  engine.OpenScene("Menu");
  engine.Advance(0.02f);
  engine.scene().Find<OpponentTeamData>()->GetIndex(5);
  engine.LoadScene("Menu");
  engine.Advance(0.04f);

  // The reload builds the object a second time. One root means only one of the two remains, and
  // its filled list shows that it is the first.
  ASSERT_EQ(engine.scene().roots().size(), 1u);
  EXPECT_GE(engine.scene().Find<OpponentTeamData>()->OpponentTeamData_.size(), 5u);
}

}  // namespace
}  // namespace wickora

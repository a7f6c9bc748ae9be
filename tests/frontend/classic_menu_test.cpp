/*
 * Drives the classic edition from its menu scene by button names, then reads back labels, stored
 * settings and the scene reached. The calendar cases store the time of the last visit before the
 * first step, so that it is there when the menu shows. The last test plays a whole match through
 * HastyPlayer and returns to the menu to see what was kept.
 */
#include <fmt/chrono.h>

#include "frontend/classic/classic_teams.h"
#include "support/hasty_player.h"

namespace wickora {
namespace {

std::string WallClockHoursAgo(int hours) {
  // The local time is read as if it were UTC, so whole hours come off the clock's digits and no
  // change of summer time can shift them. The extra second puts a gap just past its hour: 24 gives
  // 24:00:01, a full day, while 23 gives 23:00:01, still short of one.
  std::tm now = fmt::localtime(std::time(nullptr));
  return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(timegm(&now) - hours * 3600 - 1));
}

// The day is the gap in whole days, held at 7: 47 hours give 1, 48 give 2, and 9000, which is 375
// days, give 7. Text that is no time counts as day 0 and is replaced, but a time in the future is
// left as stored.
TEST(ClassicMenu, TheCalendarsDayFollowsTheGapSinceItLastShowed) {
  const struct {
    std::string stored;
    int day;
    bool rewritten;
  } cases[] = {{"", 0, true},
               {"yesterday", 0, true},
               {WallClockHoursAgo(-50), 0, false},
               {WallClockHoursAgo(23), 0, false},
               {WallClockHoursAgo(24), 1, true},
               {WallClockHoursAgo(47), 1, true},
               {WallClockHoursAgo(48), 2, true},
               {WallClockHoursAgo(168), 7, true},
               {WallClockHoursAgo(9000), 7, true}};
  for (const auto& [stored, day, rewritten] : cases) {
    SCOPED_TRACE(stored);
    TestGame game({.edition = Edition::Classic, .scene = "GamePlay"});
    game.settings().SetText("GameTime", stored);
    game.Step();
    // Day 0 equals none of 1 to 7, so those rows demand that no DueDay label shows.
    for (int each = 1; each <= 7; ++each)
      EXPECT_EQ(game.TextOf(fmt::format("DueDay{}", each)).has_value(), each == day);
    EXPECT_EQ(game.settings().GetText("GameTime") != stored, rewritten);
    if (day > 0) {
      EXPECT_EQ(game.TextOf("CoinsTexts7"), "2000\nCOINS");
      game.Press("ClaimButton");
    }
    EXPECT_TRUE(game.CanPress("Play"));
    EXPECT_EQ(game.settings().GetInt("TotalCoins"), 0);
  }
}

// Press fails on a button that is hidden or covered, so each step shows that the one before led where it should.
TEST(ClassicMenu, EveryPanelOpensAndCloses) {
  const std::vector<const char*> walks[] = {
      {"StoreBtnFunc", "PurchasesThingsBtns_2", "GetFreeCoinsBtn1", "CancelFreeCoinsBtnFunc", "BackBtnOnStore"},
      {"GetFreeCoinsBtn0", "CancelFreeCoinsBtnFunc"},
      {"TournamentFunc", "LeaguesBtn", "LeaguesBackBtnFunc", "QuickPlayFuncWORLDCUP", "OversBtn_4",
       "BackBtnTeamSelection", "SeriesBtnFunc", "QuickPlayFuncHOMESERIES", "SeriesBtns_1", "BackBtnTeamSelection",
       "SeiresBackBtnFunc", "TornamentBackBtn"},
      {"Play", "NextBtnTeamSelection_", "NextBtnStadiumSelection", "KitBtns_3", "PadsVarietyBtns_1",
       "BackBtnOnCustomization", "BackBtnStadiumSelection", "BackBtnTeamSelection"},
      {"PracticeMode", "PracticeNextBtn", "ShotsType_0", "battingModeBackBtn", "PracticeBackBtn"},
      {"PracticeMode", "BowlingBtn", "PracticeNextBtn"},
  };
  TestGame game({.edition = Edition::Classic, .scene = "GamePlay"});
  // One game serves every walk, so each has to end where the first button of the next can be
  // pressed. The last one ends in the practice scene.
  for (const auto& walk : walks) {
    for (const char* button : walk) game.Press(button);
  }
  EXPECT_EQ(game.scene(), "BowlingPractice");
  EXPECT_EQ(game.settings().GetInt("TotalOvers"), 1);
}

TEST(ClassicMenu, TeamSelectionLeadsToAFinishedMatchAndBack) {
  HastyPlayer game(Edition::Classic);
  game.Press("Play");
  game.Press("MyTeamContent3");
  // One side alone is not enough to go on; the opponent has to be chosen too.
  EXPECT_FALSE(game.CanPress("NextBtnTeamSelection_"));
  for (const char* button : {"VersusTeamContent17", "NextBtnTeamSelection_", "StadiumBtnFunc2",
                             "NextBtnStadiumSelection", "NextBtnCustomiztion", "TeamSelectionBtns_1"}) {
    game.Press(button);
  }
  EXPECT_EQ(game.TextOf("SelectedPlayerName_"), ReadTeamSheet(game.engine(), TeamAt(17).sheet).front().BoardName());
  game.Press("NextBtnTeamCardBorad");
  ASSERT_TRUE(game.PlayUntil([&] { return game.ShowsResult(); }));
  // The match counts once for each of the two teams, hence 2.
  EXPECT_EQ(game.Stored("TotalMatches3") + game.Stored("TotalMatches17"), 2);

  game.Press("homebutton");
  game.ReachMenu();
  game.Press("Play");
  EXPECT_EQ(game.TextOf("OpponentName"), TeamAt(17).full_name);
  int selections = 0;
  // Coming back to the menu must not leave a second settings object beside the one that lived
  // through the match.
  game.engine().scene().ForEach<TeamSelectionMainMEnu_>([&](auto&) { ++selections; });
  EXPECT_EQ(selections, 1);
}

}  // namespace
}  // namespace wickora

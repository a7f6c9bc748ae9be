/*
 * Plays whole matches through HastyPlayer in the phone and TV editions, checking the stored
 * tallies after each match and the return to a match that was quit. HastyPlayer runs the game
 * until a condition holds, and the tests then read scenes, texts and stored numbers.
 */
#include <gmock/gmock.h>

#include "support/hasty_player.h"
#include "support/temporary_folder.h"

namespace wickora {
namespace {

TEST(WholeMatch, TwoInARowAreEachCountedAndPaidOnce) {
  for (const Edition edition : {Edition::Phone, Edition::Tv}) {
    HastyPlayer game(edition);
    // The same game plays both matches, so the tallies run on: TotalMatches5 must be 1 after the
    // first and 2 after the second.
    for (int played = 1; const char* first_innings : {"Batting", "Bowling"}) {
      game.StartMatch();
      ASSERT_TRUE(game.PlayUntil([&] { return game.scene() != "GamePlay"; }));
      EXPECT_EQ(game.scene(), first_innings);
      ASSERT_TRUE(game.PlayUntil([&] { return game.ShowsResult(); }));
      EXPECT_NE(game.scene(), first_innings);
      edition == Edition::Tv ? game.TapKey(Key::Return) : game.Press("homebutton");
      game.ReachMenu();

      EXPECT_TRUE(game.CanPress("Play"));
      EXPECT_EQ(game.Stored("TotalMatches5"), played);
      EXPECT_EQ(game.Stored("Won5") + game.Stored("Lost5") + game.Stored("Tied5"), played);
      EXPECT_EQ(game.Stored("Won3"), game.Stored("Lost5"));
      // A win pays 1000 and a tie 500, so one of each leaves 1500 coins, and a result paid twice
      // breaks the sum.
      EXPECT_EQ(game.Stored("TotalCoins"), 1000 * game.Stored("Won5") + 500 * game.Stored("Tied5"));
      ++played;
    }
  }
}

TEST(WholeMatch, EitherInningsInEitherSceneResumesAsItWasLeft) {
  for (const auto& [edition, toss_setting] : {std::pair{Edition::Phone, 0}, {Edition::Phone, 1}, {Edition::Tv, 0}}) {
    const int toss = toss_setting;
    const TemporaryFolder folder;
    auto game = std::make_unique<HastyPlayer>(edition, folder.path());
    game->settings().SetInt("Toss", toss);
    game->ChooseAnotherTeamAndTwoOvers();
    game->StartMatch();
    for (const char* scene : {toss ? "Bowling" : "Batting", toss ? "Batting" : "Bowling"}) {
      const bool first = std::string_view(scene) == (toss ? "Bowling" : "Batting");
      SCOPED_TRACE(fmt::format("toss {}, {}", toss, scene));
      const auto between_balls = [&] { return game->scene() == scene && game->BetweenBalls(); };
      // The first innings is left two balls into its second over, the second innings after a
      // single ball.
      ASSERT_TRUE(game->PlayUntil(
          [&] { return between_balls() && game->TextOf("OversBowledText_") == (first ? "1.2" : "0.1"); }));
      const auto left = game->PauseAndRead();
      ASSERT_GE(left.size(), 3u);
      game->Quit();

      game = std::make_unique<HastyPlayer>(edition, folder.path());
      game->Resume();
      ASSERT_TRUE(game->StepUntil(between_balls, 2));
      game->Step();
      // The whole pause reading is compared, so anything it shows that was not restored fails
      // here.
      EXPECT_EQ(game->PauseAndRead(), left);
    }
    ASSERT_TRUE(game->PlayUntil([&] { return game->ShowsResult(); }));
    game->Quit();
    EXPECT_TRUE(HastyPlayer(edition, folder.path()).CanPress("Play"));
  }
}

}  // namespace
}  // namespace wickora

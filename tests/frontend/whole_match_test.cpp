#include <gmock/gmock.h>

#include <map>

#include "match/innings_manager.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

namespace wickora {
namespace {

// Someone who hurries through everything and swings at every ball: by touch, or on TV with OK in every frame.
class HastyPlayer : public TestGame {
 public:
  explicit HastyPlayer(Edition edition, std::filesystem::path folder = {})
      : TestGame({.edition = edition, .data_folder = std::move(folder)}), tv_(edition == Edition::Tv) {
    ReachMenu();
  }

  int Stored(const char* key) { return settings().GetInt(key); }

  void ReachMenu() {
    EXPECT_TRUE(StepUntil([this] { return CanPress("Play") || CanPress("ResumeYes"); }, 5));
  }

  void StartMatch() {
    if (!tv_) return Press("Play");
    for (const Key key : {Key::Left, Key::Left, Key::Return}) {
      TapKey(key);
      Step(2);
    }
  }

  bool PlayUntil(const std::function<bool()>& done) {
    return StepUntil(
        [&] {
          if (done()) return true;
          tv_ ? UseRemote() : UseFinger();
          return done();
        },
        600);
  }

  bool ShowsResult() { return engine().scene().Find("YouWonText_"); }

  bool BetweenBalls() {
    const Object* manager = engine().scene().Find(scene() == "Batting" ? "GameManager" : "BowlingManager");
    return manager && !manager->Get<InningsManager>()->delivery().bowled && TextOf("TotalScore_") &&
           CanPress("pausebtn_");
  }

  // Every text of the score bar and of each scorecard, with the game paused.
  std::map<std::string, std::vector<std::string>> PauseAndRead() {
    std::map<std::string, std::vector<std::string>> pages;
    Object& bar = *engine().scene().Find("scorebar_");
    for (const View::Text& text : Look().texts) {
      if (bar.FindChild(text.name) && text.name.ends_with('_')) pages["bar"].push_back(text.name + "=" + text.text);
    }
    Press("pausebtn_");
    for (const View::Button& tab : Look().buttons) {
      if (!tab.name.starts_with("ScoreCardBtn")) continue;
      Swipe(tab.centre, tab.centre, 0);
      for (const View::Text& text : Look().texts) pages[tab.label].push_back(text.text);
    }
    return pages;
  }

 private:
  bool BallArrives() {
    const auto ball = Ball();
    const bool tutorial_waits = engine().time_scale() == 0;
    return scene() == "Batting" && ball && !ball->struck && (tutorial_waits || std::abs(ball->position.z - 2) < 0.5f);
  }

  void UseRemote() {
    TapKey(Key::Return);
    if (BallArrives()) TapKey(Key::Up);
  }

  void UseFinger() {
    for (const char* button :
         {"SkiptossScene", "skipBtn_", "SkipBtn", "tapToContinueBtn_", "BowlBtn_", "ContinueBtnPausePanel_"}) {
      if (CanPress(button)) return Press(button);
    }
    if (BallArrives()) Swipe({640, 420}, {700, 260});
  }

  bool tv_;
};

TEST(WholeMatch, TwoInARowAreEachCountedAndPaidOnce) {
  for (const Edition edition : {Edition::Phone, Edition::Tv}) {
    HastyPlayer game(edition);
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
      EXPECT_EQ(game.Stored("TotalCoins"), 1000 * game.Stored("Won5") + 500 * game.Stored("Tied5"));
      ++played;
    }
  }
}

TEST(WholeMatch, EitherInningsInEitherSceneResumesAsItWasLeft) {
  for (const int toss : {0, 1}) {
    const TemporaryFolder folder;
    auto game = std::make_unique<HastyPlayer>(Edition::Phone, folder.path());
    game->settings().SetInt("Toss", toss);
    for (const char* button : {"TeamSelectionBtn", "FlagsBtn_13", "NextBtnOnTeamSelection", "SelectOvers"})
      game->Press(button);
    game->StartMatch();
    for (const char* scene : {toss ? "Bowling" : "Batting", toss ? "Batting" : "Bowling"}) {
      const bool first = std::string_view(scene) == (toss ? "Bowling" : "Batting");
      SCOPED_TRACE(fmt::format("toss {}, {}", toss, scene));
      const auto between_balls = [&] { return game->scene() == scene && game->BetweenBalls(); };
      ASSERT_TRUE(game->PlayUntil(
          [&] { return between_balls() && game->TextOf("OversBowledText_") == (first ? "1.2" : "0.1"); }));
      const auto left = game->PauseAndRead();
      ASSERT_GE(left.size(), 3u);
      game->Quit();

      game = std::make_unique<HastyPlayer>(Edition::Phone, folder.path());
      game->Press("ResumeYes");
      ASSERT_TRUE(game->StepUntil(between_balls, 2));
      game->Step();
      EXPECT_EQ(game->PauseAndRead(), left);
    }
    ASSERT_TRUE(game->PlayUntil([&] { return game->ShowsResult(); }));
    game->Quit();
    EXPECT_TRUE(HastyPlayer(Edition::Phone, folder.path()).CanPress("Play"));
  }
}

}  // namespace
}  // namespace wickora

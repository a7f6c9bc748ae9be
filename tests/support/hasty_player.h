#pragma once

#include <map>

#include "match/innings_manager.h"
#include "support/test_game.h"

namespace wickora {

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

  void ChooseAnotherTeamAndTwoOvers() {
    if (tv_) return Keys({Key::Up, Key::Right, Key::Right, Key::Up, Key::Left, Key::Left});
    for (const char* button : {"TeamSelectionBtn", "FlagsBtn_13", "NextBtnOnTeamSelection", "SelectOvers"})
      Press(button);
  }

  void StartMatch() { tv_ ? Keys({Key::Left, Key::Left, Key::Return}) : Press("Play"); }
  void Resume() { tv_ ? Keys({Key::Return}) : Press("ResumeYes"); }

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
           !manager->Get<InningsManager>()->PanelShowing();
  }

  // Every text of the score bar and of each scorecard, with the game paused.
  std::map<std::string, std::vector<std::string>> PauseAndRead() {
    std::map<std::string, std::vector<std::string>> pages;
    Object& bar = *engine().scene().Find("scorebar_");
    for (const View::Text& text : Look().texts) {
      if (bar.FindChild(text.name) && text.name.ends_with('_')) pages["bar"].push_back(text.name + "=" + text.text);
    }
    tv_ ? TapKey(Key::Escape) : Press("pausebtn_");
    Step(2);
    for (const View::Button& tab : Look().buttons) {
      if (!tab.name.starts_with("ScoreCardBtn")) continue;
      Swipe(tab.centre, tab.centre, 0);
      for (const View::Text& text : Look().texts) pages[tab.label].push_back(text.text);
    }
    return pages;
  }

 private:
  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      TapKey(key);
      Step(2);
    }
  }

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

}  // namespace wickora

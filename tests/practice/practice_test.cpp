/*
 * Plays the batting and bowling practice scenes the way a player would, by buttons and swipes, and
 * checks strokes, grades, instructions and deliveries. Open stores the preferences and loads a
 * scene; the other helpers step the game until a ball, a button or a scene appears, or turn a
 * direction into a swipe. Instructions stop game time, so waiting for a ball also ends when time
 * stands. Tests judge the outcome from what is on screen, from the stored settings and from
 * animator states.
 */
#include <gtest/gtest.h>

#include "core/ground.h"
#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "platform/animation/animator.h"
#include "platform/ui/widget.h"
#include "practice/stroke_sectors.h"
#include "support/test_game.h"

namespace wickora {
namespace {

constexpr Vec2 kMiddle{640, 400};
// In the second control scheme a drag on the left turns the arrow and a swipe on the right plays
// the shot.
constexpr Vec2 kAimZone{300, 400};
constexpr Vec2 kShotZone{900, 400};

struct Preferences {
  bool instructions = true;
  bool second_scheme = false;
};

class PracticeTest : public testing::Test {
 protected:
  // The instruction keys are stored the other way round, with 1 for off, hence the negation. The
  // values go in before the scene opens so that it starts with them.
  void Open(const char* scene, Preferences preferences) {
    game.settings().SetInt(keys::kInstructionsBatting, !preferences.instructions);
    game.settings().SetInt(keys::kInstructionsBowling, !preferences.instructions);
    game.settings().SetInt(keys::kControls, preferences.second_scheme);
    game.engine().OpenScene(scene);
    game.Step();
  }

  bool Reaches(std::string_view scene) {
    // The comma expression runs one more frame once the scene is reached, so that the new scene
    // has stepped before a test uses it, and still yields true.
    return game.StepUntil([&] { return game.scene() == scene; }, 10) && (game.Step(), true);
  }
  bool TimeStands() { return game.engine().time_scale() == 0; }
  Object& Named(std::string_view name) { return *Ref<Object>(game.engine().scene().Find(name)); }

  bool AnInstructionShows() {
    // An instruction is known by its text's name alone, so renaming those texts in a scene breaks
    // this check.
    return std::ranges::any_of(game.Look().texts, [](const View::Text& text) {
      return text.name.ends_with("Title") &&
             (text.name.starts_with("Instruc") || text.name.find("Guideline") != text.name.npos);
    });
  }

  // The distance is what is left along z to the crease, which the ball approaches from smaller z.
  // Standing time also ends the wait, because a frozen ball would never get any nearer.
  bool AwaitBallWithin(float distance) {
    return game.StepUntil(
        [&] { return game.Ball() && (TimeStands() || ground::kCreaseZ - game.Ball()->position.z <= distance); }, 10);
  }

  // Degrees run anticlockwise from the right, and the sine is negated because screen y grows
  // downwards: 90 degrees swipes from (640, 400) to (640, 310).
  void SwipeToward(float degrees) {
    const float angle = glm::radians(degrees);
    game.Swipe(kMiddle, kMiddle + Vec2(std::cos(angle), -std::sin(angle)) * 90.0f);
  }

  // Where the ball is as it reaches the batsman's end.
  Vec3 Bowl() {
    game.Press("BowlBtn_");
    EXPECT_TRUE(AwaitBallWithin(2.6f));
    // If no ball is there, a default one is returned, so the test goes on to report failures
    // instead of reading an empty optional.
    return game.Ball().value_or(View::Ball{}).position;
  }
  bool AwaitBowlButton() {
    return game.StepUntil([&] { return game.CanPress("BowlBtn_"); }, 10);
  }

  TestGame game;
};

TEST_F(PracticeTest, LeadsFromTheMenuThroughBothPracticesAndBackToAMatch) {
  Open(scene_names::kGamePlay, {});
  game.Press("PracticeMode");
  ASSERT_TRUE(Reaches("BattingPractice"));
  game.Wait(1);
  game.Press("Skipbtn_");
  ASSERT_TRUE(Reaches("BowlingPractice"));
  game.Wait(2);
  game.Press("PauseBtn");
  game.Press("RestartBtn");
  game.Wait(5);
  game.Press("PauseBtn");
  game.Press("ExitBtn");
  ASSERT_TRUE(Reaches("GamePlay"));
  // The exit was made from the pause panel, so the stopped time must not carry over into the next
  // scene.
  EXPECT_FALSE(TimeStands());
  game.Press("Play");
  game.Wait(1);
  EXPECT_FALSE(game.CanPress("PracticeMode"));
}

TEST_F(PracticeTest, TheDrillPlaysAndMarksEveryStrokeAndHandsOverOnce) {
  Open(scene_names::kBattingPractice, {});
  // The first round plays strokes along the ground and the second the lofted ones. Each opens with
  // time stopped by an instruction; in the second the instruction also blocks the skip button
  // until it is hidden.
  for (const bool lofted : {false, true}) {
    game.Wait(1);
    ASSERT_TRUE(TimeStands() && AnInstructionShows());
    if (lofted) {
      EXPECT_FALSE(game.CanPress("Skipbtn_"));
      game.Press("HideInstructions");
      EXPECT_TRUE(game.CanPress("Skipbtn_"));
      game.Press("LoftBtn_");
    }
    // The index names the text that belongs to a stroke, so the sectors must come in the same
    // order as the texts, for example AllTextsWithoutLoft_0 for the first.
    for (int i = 0; const StrokeSector& sector : StrokeSectors(lofted)) {
      game.Wait(0.6f);
      const Text& entry = *Named(fmt::format("AllTexts{}Loft_{}", lofted ? "With" : "Without", i++)).Get<Text>();
      EXPECT_EQ(entry.color, kWhite);
      // The middle of a sector is as far as possible from the borders with its neighbours. The
      // entry turns from white to another colour once its stroke is played.
      SwipeToward(sector.middle_angle());
      EXPECT_EQ(Named("Batsman").Get<Animator>()->state(), Word(sector.stroke));
      EXPECT_NE(entry.color, kWhite) << entry.text;
    }
  }
  EXPECT_EQ(game.settings().GetInt(keys::kPracticeModeWithoutBowler), 1);
  game.Wait(1.5f);
  EXPECT_TRUE(game.TextOf("PracticeWithBowlerText_"));
  // The hand-over notice must go away by itself and stay away, while swipes still play and name
  // strokes.
  game.Wait(3);
  EXPECT_FALSE(game.TextOf("PracticeWithBowlerText_"));
  SwipeToward(10);
  EXPECT_EQ(game.TextOf("ShotPlayedText_"), "Pull");
}

TEST_F(PracticeTest, EachBallFacedIsGradedByHowNearItWas) {
  Open(scene_names::kBattingPracticeVr, {.instructions = false});
  // The ball comes about half a unit nearer while the finger moves.
  const std::pair<float, const char*> kBalls[] = {
      {14, "Too Early"}, {11, "Too Early"}, {9.3f, "Early"},    {8.2f, "Good"},     {7.2f, "Perfect"},
      {5.2f, "Good"},    {4.1f, "Late"},    {3.1f, "Too Late"}, {1.5f, "Too Late"}, {6.2f, "Good"}};
  int struck = 0;
  for (const auto& [distance, words] : kBalls) {
    game.Press("ReadyBtn_");
    ASSERT_TRUE(AwaitBallWithin(distance));
    game.Swipe(kMiddle, kMiddle - Vec2(80, 0), 1);
    EXPECT_EQ(game.TextOf("AccuracyText_"), words) << distance;
    game.Wait(1);
    // Four of the ten balls are graded Good or Perfect, and at least that many must be struck. The
    // ball may already be gone, so its presence is tested first.
    struck += game.Ball() && game.Ball()->struck;
    ASSERT_TRUE(game.StepUntil([&] { return game.CanPress("ReadyBtn_"); }, 6));
  }
  EXPECT_GE(struck, 4);
}

TEST_F(PracticeTest, TheLoftIsOfferedAgainWithAnArrowOnceTheBallIsOnItsWay) {
  Open(scene_names::kBattingPractice, {.instructions = false});
  game.Press("ReadyBtn_");
  ASSERT_TRUE(game.StepUntil([&] { return game.Ball().has_value(); }, 6));
  // The button must be out of reach when the ball first appears and come back within half a
  // second.
  EXPECT_FALSE(game.CanPress("LoftBtn_"));
  EXPECT_TRUE(game.StepUntil([&] { return game.CanPress("LoftBtn_"); }, 0.5f));
  EXPECT_TRUE(Named("ArrowForLoftButton_").showing());
}

TEST_F(PracticeTest, TheSecondSchemeDismissesItsInstructionsAndHitsWhereTheArrowPoints) {
  Open(scene_names::kBattingPractice, {.second_scheme = true});
  game.Wait(1);
  ASSERT_TRUE(game.TextOf("InstructionWithoutLoft2_Text"));
  // The drag goes 60 right and 15 up, which points the arrow about 14 degrees above the right.
  game.Swipe(kAimZone, kAimZone + Vec2(60, -15));
  game.Wait(2);
  ASSERT_TRUE(game.TextOf("InstructionWithLoft2_Text"));
  game.Swipe(kShotZone, kShotZone - Vec2(0, 60));
  ASSERT_TRUE(AwaitBallWithin(0));
  ASSERT_TRUE(game.TextOf("Instruc2_Text"));
  game.Swipe(kShotZone, kShotZone - Vec2(0, 60));
  EXPECT_FALSE(TimeStands());
  // The shot swipe went straight up, so the pull can only come from the arrow.
  EXPECT_EQ(Named("Batsman").Get<Animator>()->state(), "Pul");
}

TEST_F(PracticeTest, TimeNeverStandsWithoutAnInstruction) {
  // The fixed seed repeats the same sequence of random acts on each run.
  Random whim(5);
  for (const char* scene : {scene_names::kBattingPractice, scene_names::kBowlingPractice}) {
    for (const bool second_scheme : {false, true}) {
      Open(scene, {.second_scheme = second_scheme});
      int balls = 0, pauses = 0;
      for (int act = 0; act < 400; ++act) {
        const View view = game.Look();
        const std::string button = whim.Pick(view.buttons).name;
        const Vec2 finger{whim.Float(300, 1000), whim.Float(250, 560)};
        if (whim.Chance(0.4f)) {
          game.Swipe(finger, finger + Vec2(whim.Float(-90, 90), whim.Float(-90, 90)));
          game.TapKey(whim.Chance(0.5f) ? Key::Left : Key::Up);
        } else if (button != "PauseBtn" && !button.starts_with("Skip")) {
          game.Press(button);
        }
        game.Wait(whim.Float(0.05f, 1.2f));
        ASSERT_TRUE(!TimeStands() || AnInstructionShows()) << scene << " at act " << act;
        // The view was taken before the act, so a ball counts when it is there now and was not
        // then.
        balls += game.Ball() && !view.ball;
        pauses += TimeStands();
      }
      // These minimums keep the test from passing on a scene where no ball was bowled or no
      // instruction ever stopped time.
      EXPECT_GE(balls, 5) << scene;
      EXPECT_GE(pauses, 1) << scene;
    }
  }
}

TEST_F(PracticeTest, BowlingIsGuidedAndTheSwingsBendOppositeWays) {
  Open(scene_names::kBowlingPractice, {});
  float line[3];
  // The three arrow buttons take turns, so each kind gets ten balls, and `line` keeps the last
  // arrival of each.
  for (int ball = 0; ball < 30; ++ball) {
    ASSERT_TRUE(game.StepUntil([&] { return TimeStands(); }, 10));
    ASSERT_TRUE(game.TextOf("Guideline_Text"));
    game.Press(fmt::format("ArrowButton1_{}", ball % 3));
    game.Wait(1.1f);
    ASSERT_TRUE(TimeStands() && game.TextOf("DraggingGuidelines_Text") && !game.CanPress("BowlBtn_"));
    // The bowl button is held back until the marker is dragged. The drags alternate between 2 down
    // and 2 up, so the marker does not wander.
    game.Swipe(kMiddle, kMiddle + Vec2(0, ball % 2 == 0 ? 2 : -2), 1);
    line[ball % 3] = Bowl().x;
    // The setting turns to 1 after the fourth ball: it is 0 for balls 0 to 2 and 1 from ball 3 on.
    EXPECT_EQ(game.settings().GetInt(keys::kPracticeModeBowler), ball >= 3);
  }
  EXPECT_GT(line[1], line[0] + 0.1f);
  EXPECT_LT(line[2], line[0] - 0.1f);
}

TEST_F(PracticeTest, EveryStoredKindOfBowlerPitchesWhereTheMarkerIs) {
  for (const char* hand : {"RH", "LH"}) {
    for (int type = 0; type < 4; ++type) {
      game.settings().SetText(keys::kBowlingHand, hand);
      game.settings().SetInt(keys::kBowlingType, type);
      Open(scene_names::kBowlingPractice, {.instructions = false});
      game.Press("ArrowButton1_0");
      for (int ball = 0; ball < 2; ++ball) {
        ASSERT_TRUE(AwaitBowlButton());
        // The marker's place is copied before bowling, so that later moves of the marker cannot
        // affect the comparison.
        const Vec3 marker = Named("BowlingSpot(Clone)").position();
        game.Press("BowlBtn_");
        ASSERT_TRUE(game.StepUntil([&] { return game.Ball() && game.Ball()->bounces > 0; }, 5));
        // Multiplying by (1, 0, 1) drops the height and leaves the distance along the ground.
        EXPECT_LT(glm::distance(game.Ball()->position * Vec3(1, 0, 1), marker * Vec3(1, 0, 1)), 1.1f)
            << hand << " type " << type << " ball " << ball;
      }
    }
  }
}

TEST_F(PracticeTest, BrokenStumpsAreRebuiltAndTheNextBallIsUndisturbed) {
  Open(scene_names::kBowlingPractice, {.instructions = false});
  const Animator& stumps = *game.engine().scene().FindWithTag("Wickets")->GetInParents<Animator>();
  game.Press("ArrowButton1_0");
  game.Swipe(kMiddle, kMiddle + Vec2(-2, -70));
  for (int ball = 0; !stumps.IsIn("StumpAnim_02"); ++ball) {
    // Not every ball has to hit, so up to 40 are bowled until the stumps play their broken state.
    ASSERT_LT(ball, 40);
    ASSERT_TRUE(AwaitBowlButton());
    Bowl();
    game.Wait(1);
  }
  for (int ball = 0; ball < 2; ++ball) {
    ASSERT_TRUE(AwaitBowlButton());
    EXPECT_FALSE(stumps.IsIn("StumpAnim_02"));
    Bowl();
    game.Wait(0.5f);
    // The ball must stay in play for the whole wait. Clean-up left over from the ball before would
    // remove it early.
    EXPECT_FALSE(game.StepUntil([&] { return !game.Ball(); }, 3.5f));
  }
}

}  // namespace
}  // namespace wickora

/*
 * Puts the earlier set of fielders into the batting scene in place of its own field and checks how
 * they deal with a struck ball. BuildWithEarlierField wires each fielder to the bowler, umpire and
 * batsmen that the scene already has, and binds his animation events to his methods. The fixture
 * then swaps a real delivery for a ball of the test's choosing, and the tests follow it to a
 * throw, a catch or a boundary. Two pure functions that choose a clip are tested at the edges of
 * their ranges.
 */
#include "fielding/earlier_fielder.h"

#include "art/props.h"
#include "batting/runner.h"
#include "bowling/ball_templates.h"
#include "bowling/computer_bowler.h"
#include "core/camera_numbers.h"
#include "core/sounds.h"
#include "fielding/umpire.h"
#include "match/game_manager.h"
#include "match/match_views.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "scenes/field_figures.h"
#include "scenes/field_setting.h"
#include "scenes/match/match_scene.h"
#include "scenes/sound.h"
#include "support/test_game.h"

namespace wickora {
namespace {

// The batting scene, with the earlier set in place of its own field.
void BuildWithEarlierField(Scene& scene) {
  // The scene has to be built first, because the links below dereference objects found in it.
  BuildBattingScene(scene);
  // The scene's own field is only switched off, so that two fields do not chase one ball.
  scene.Find("FieldManager")->SetActive(false);
  auto& field = scene.Create("EarlierField").Add<FielderManager>();
  for (const FieldingPosition& position : kFieldSetting) {
    Object& body = field.object().CreateChild(position.name, position.spot);
    const Figure figure = PlaceFigure(body, kFielderScale, {.moves = "fielder"});
    auto& fielder = body.Add<FilderAI>();
    fielder.rotationSpeed_ = 8;
    fielder.links = {.field = field,
                     .manager_ = *scene.Find<GameManager>(),
                     .Bowler_ = *scene.Find<BallThrowScript>(),
                     .nonStriker_ = *scene.Find("NonStrikerEnd")->Get<NonStrikerBatsman>(),
                     .batsman = *scene.Find("Batsman"),
                     .umpire = *scene.Find<UmpireScriptVR>(),
                     .FakeBall_ = figure.ball.CreateChild("BallInHand"),
                     .ball_ = MakeBallTemplates({}).thrown,
                     .source_ = AddSound(body, sounds::kGloves)};
    // The clips drive the fielder: without these bindings the animations would play, but nothing
    // would be picked up, thrown or reset. The lambdas refer to the component itself, so they stay
    // valid after this turn of the loop.
    figure.animator.Bind("BallUthao", [&fielder] { fielder.PickupFunction(); });
    figure.animator.Bind("BallThrowFunc", [&fielder] { fielder.BallThrowFunc(); });
    figure.animator.Bind("SelectFilderNextIdleAnimation", [&fielder] { fielder.SelectFilderNextIdleAnimation(); });
    figure.animator.Bind("SelecttCelebrationAnimation", [&fielder] { fielder.SelecttCelebrationAnimation(); });
  }
}

class EarlierField : public testing::Test {
 protected:
  // Swaps the next delivery for a struck ball some way from the first fielder.
  void Hit(Vec3 from_fielder, Vec3 velocity) {
    // Keeps the tutorial from holding the ball. A failed ASSERT below leaves only this helper and
    // not the test that called it.
    game.settings().SetInt("BattingDemo", 1);
    ASSERT_TRUE(game.StepUntil([this] { return BallInPlay(scene) != nullptr; }));
    BallInPlay(scene)->object().Destroy();
    const Template struck = MakeBallTemplates({.judge = &manager, .dress = AddBallLook}).struck;
    scene.Spawn(struck, home + from_fielder).Get<Body>()->SetVelocity(velocity);
  }

  // The order of these members matters, as each one is initialised from those above it. home is a
  // copy taken before any frame has run, so it stays the fielder's starting spot.
  TestGame game{BuildWithEarlierField};
  Scene& scene = game.engine().scene();
  InningsManager& manager = *scene.Find<GameManager>();
  Object& fielder = *scene.Find("EarlierField")->children().front();
  const Vec3 home = fielder.position();
};

TEST_F(EarlierField, TheNearestManFetchesTheBallAndThrowsItToTheBowler) {
  Hit({8, 0.3f, -8}, {-1, -3, 1});
  ASSERT_TRUE(game.StepUntil([this] { return scene.FindWithTag("FakeBall") != nullptr; }, 10));
  // The ball was dropped some 11 units from him, so he must have run for it and not thrown from
  // his place.
  EXPECT_GT(glm::distance(fielder.position(), home), 5);
  EXPECT_TRUE(scene.Find<MatchViews>()->links->Cameras_[kKeeperCamera]->active());

  // Holds the distance to the bowler in the last frame in which the thrown ball existed. The throw
  // must therefore end within 4 units of him.
  float range = 100;
  while (const Object* thrown = scene.FindWithTag("FakeBall")) {
    range = Distance(*thrown, scene.Find<BallThrowScript>()->object());
    game.Step();
  }
  EXPECT_LT(range, 4);
  EXPECT_TRUE(game.StepUntil([this] { return fielder.position() == home && !manager.delivery().bowled; }, 8));
  EXPECT_EQ(game.Look().watchdogs, 0);
}

TEST_F(EarlierField, TheUmpireGivesACatchAtOnceAndTheFieldBooksItWhenItResets) {
  // Released at rest 15 units up, so it simply falls near the fielder.
  Hit({2, 15, -4}, {0, 0, 0});
  ASSERT_TRUE(game.StepUntil([this] { return BallInPlay(scene) == nullptr; }, 3));
  game.Step();
  EXPECT_TRUE(scene.Find<UmpireScriptVR>()->links->anim_->IsIn("Out"));

  // The booking is pinned between 6.8 and about 7.3 seconds after the umpire's sign. Until then
  // the delivery has no dismissal and the fielder is still away from his spot.
  game.Wait(6.8f);
  EXPECT_FALSE(manager.delivery().dismissal);
  EXPECT_NE(fielder.position(), home);
  ASSERT_TRUE(game.StepUntil([this] { return manager.delivery().dismissal.has_value(); }, 0.5f));
  // No frame is stepped in between, so the wicket is booked in the very frame that finds him back
  // home.
  EXPECT_EQ(fielder.position(), home);
  EXPECT_TRUE(game.StepUntil([this] { return !manager.delivery().bowled; }));
  EXPECT_EQ(manager.figures().ScoreText(), "0/1");
}

TEST_F(EarlierField, AtTheRopeTheChaserPullsUpAndLeavesTheFourToTheUmpire) {
  // Fast enough along the ground to beat the nearest man to the rope.
  Hit({3, 0.3f, 4}, {0, -3, 24});
  ASSERT_TRUE(game.StepUntil([this] { return manager.delivery().boundary != 0; }, 3));
  game.Step();
  // The pursuit must be called off as soon as the boundary is known.
  EXPECT_TRUE(fielder.Get<FilderAI>()->stop2_);
  // Nor does the field reset itself.
  game.Wait(3.5f);
  EXPECT_NE(fielder.position(), home);

  EXPECT_TRUE(game.StepUntil([this] { return !manager.delivery().bowled; }, 20));
  EXPECT_EQ(manager.figures().ScoreText(), "4/0");
  EXPECT_EQ(game.Look().watchdogs, 0);
}

TEST(EarlierFielder, TurnsAndCatchesByBand) {
  // The ends of the range count: 45 and 315 still turn him, while 44 and 316 do not.
  const std::pair<float, const char*> turns[] = {
      {44, ""}, {45, "TurnLeft90"}, {180, "Turn180"}, {270, "TurnRight135"}, {315, "TurnRight90"}, {316, ""}};
  for (const auto& [angle, trigger] : turns) EXPECT_EQ(TurnBeforeThrow(angle), trigger);
  // Each limit belongs to the lower catch, so a height of exactly 3 can be taken and 3.1 cannot.
  const std::pair<float, const char*> catches[] = {{1, "CatchForward"}, {2, "CatchMid"}, {3, "Catch"}, {3.1f, ""}};
  for (const auto& [height, trigger] : catches) EXPECT_EQ(CatchAtHeight(height), trigger);
}

}  // namespace
}  // namespace wickora

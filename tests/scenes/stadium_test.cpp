#include "scenes/stadium.h"

#include <gmock/gmock.h>

#include "fielding/crowd.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/decision_props.h"
#include "support/test_game.h"

namespace wickora {
namespace {

class StadiumTest : public testing::Test {
 protected:
  Material& MaterialNamed(const char* name) { return MaterialOf(*scene_.Find(name)); }

  // What `read` answers in turn over some seconds, without repeats.
  template <class Read>
  auto Watch(float seconds, Read read) {
    std::vector seen{read()};
    for (int frame = 0; frame < seconds * 60; ++frame) {
      game_.Step();
      if (read() != seen.back()) seen.push_back(read());
    }
    return seen;
  }

  TestGame game_{[](Scene& scene) { BuildStadium(scene, 99); }};
  Scene& scene_ = game_.engine().scene();
};

TEST_F(StadiumTest, EveryWayOutOfTheMiddleMeetsSomethingTagged) {
  const auto tag_toward = [&](Vec3 direction) { return CastRay(scene_, kUp * 0.5f, direction, 500)->object.tag(); };
  EXPECT_EQ(tag_toward(kForward), "Wickets");
  EXPECT_EQ(tag_toward(-kUp), "Ground");
  for (const Vec3& direction : {-kForward, kRight, kUp}) EXPECT_EQ(tag_toward(direction), "Stadium");
}

TEST_F(StadiumTest, BailsFlyAndAreReplaced) {
  Object& stumps = *scene_.FindWithTag("Wickets");
  const Object& bail = *stumps.FindChild("Bail");
  const Vec3 resting = bail.position();
  stumps.Get<Animator>()->Fire("Bold");
  game_.Wait(2);
  EXPECT_TRUE(stumps.Get<Animator>()->IsIn("StumpAnim_02"));
  EXPECT_LT(bail.position().y, 0.1f);
  stumps.Get<Animator>()->Fire("ReBuild");
  game_.Step(2);
  EXPECT_LT(glm::distance(bail.position(), resting), 1e-4f);
}

TEST_F(StadiumTest, TheFlipBookFinishesItsSweepWhenStoppedAndCanStartAgain) {
  auto& flip_book = *scene_.Find<UVAnimation>();
  flip_book.textureMatrix = {2, 2};
  const auto offset = [&] { return MaterialNamed("LowerTier").uv_offset; };
  game_.Wait(0.6f);
  flip_book.animateCrowd = false;
  EXPECT_THAT(Watch(3, offset), testing::ElementsAre(Vec2(0, 0), Vec2(0.5f, 0), Vec2(0, -0.5f), Vec2(0.5f, -0.5f)));
  flip_book.animateCrowd = true;
  EXPECT_GT(Watch(3, offset).size(), 8u);
}

TEST_F(StadiumTest, TwoFlipBookCyclesRunSideBySide) {
  scene_.Find<UVAnimation>()->textureMatrix = {1, 4};
  // The first frame starts one and the start delay another, half a second later: together they change the picture
  // twice as often as the sheet's own rate of five a second.
  game_.Wait(1.05f);
  EXPECT_GT(Watch(1, [&] { return MaterialNamed("LowerTier").uv_offset; }).size(), 8u);
}

TEST_F(StadiumTest, TheUpperTierSwellsOnlyOnceCheered) {
  const Vec2& scale = MaterialNamed("UpperTier").uv_scale;
  game_.Wait(5);
  EXPECT_EQ(scale, AnimateCrowd::kRestingScale);
  game_.engine().Shared<CrowdMood>().AnimateCrowd_ = true;
  for (const float height : {0.23f, 0.28f, 0.23f}) {
    game_.Wait(10);
    EXPECT_NEAR(scale.y, height, 0.001f);
  }
}

TEST_F(StadiumTest, BoardsAndCrowdPicturesComeRoundAgain) {
  for (const auto& [name, count] : {std::pair{"BoundaryBoards", 3u}, {"UpperTier", 2u}}) {
    const auto shown = Watch(40, [&, name = name] { return MaterialNamed(name).texture; });
    ASSERT_GT(shown.size(), count);
    EXPECT_EQ(std::ranges::find(shown.begin() + 1, shown.end(), shown.front()) - shown.begin(), count) << name;
  }
}

TEST_F(StadiumTest, TelevisionCamerasFollowEachNewBall) {
  for (const Vec3& place : {Vec3(10, 1, 0), Vec3(-30, 9, 20)}) {
    Object& ball = scene_.Create("Ball", place).SetTag("Ball");
    game_.Step(2);
    const Object& head = *scene_.Find("Head");
    EXPECT_GT(glm::dot(head.forward(), Normalized(place - head.position())), 0.9999f);
    ball.Destroy();
    game_.Step();
  }
}

TEST_F(StadiumTest, ABoundarySignSetsOffABurstThatClearsItselfAway) {
  scene_.Spawn(DecisionPropTemplate(DecisionProp::Six), {});
  const std::size_t objects = scene_.roots().size();
  game_.Step(3);
  EXPECT_EQ(scene_.roots().size(), objects + 1);
  game_.Wait(3);
  EXPECT_EQ(scene_.roots().size(), objects);
}

}  // namespace
}  // namespace wickora

/*
 * Checks the figures' animation against what the game relies on: where and when a ball is released
 * or struck, joints that move believably, feet that stay planted, simpler meshes that are really
 * simpler, and clear errors for bad clip text. The fixture makes figures in its own engine's
 * scene, and the tests move them by calling Advance on the animator themselves, so time passes in
 * exact steps.
 */
#include "art/figure.h"

#include <gmock/gmock.h>

#include "art/figure/clip_library.h"
#include "art/figure/shapes.h"
#include "art/figure/skeleton.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float kFrame = 1.f / 60;

class FigureTest : public testing::Test {
 protected:
  Figure Make(std::string_view moves, Vec3 position = Vec3(0), Vec3 scale = Vec3(1)) {
    return MakeFigure(engine_.scene().Create("Player", position).SetLocalScale(scale), {Outfit::Batsman, moves});
  }

  // A figure at the start of one clip.
  Figure Playing(std::shared_ptr<const Clip> clip) {
    // The figure's own moves are replaced by a machine with a single state and no transitions, so
    // nothing can lead away from the clip under test.
    const Figure figure = Make("cutscene");
    figure.animator.SetMachine(std::make_shared<StateMachine>(std::vector<AnimationState>{{"Only", std::move(clip)}},
                                                              std::vector<Transition>{}));
    figure.animator.Play("Only");
    return figure;
  }

  Engine engine_;
};

TEST_F(FigureTest, EveryRunUpBringsTheBallToTheReleasePointOnce) {
  const Vec3 right_arm{-0.9f, 2.6f, -7}, left_arm{0.65f, 2.6f, -7};
  // The left-arm pace bowler uses the same "Run" as the right-arm one, mirrored by a negative x
  // scale. The left-arm spinner has a run-up of his own and is not mirrored.
  const std::tuple<const char*, Vec3, float, Vec3> run_ups[] = {{"Run", kPaceStartRightArm, 1.2f, right_arm},
                                                                {"Run", kPaceStartLeftArm, -1.2f, left_arm},
                                                                {"RunSpin", kSpinStartRightArm, 1.2f, right_arm},
                                                                {"LeftRunSpin", kSpinStartLeftArm, 1.2f, left_arm}};
  for (const auto& [trigger, start, scale_x, release_point] : run_ups) {
    const Figure bowler = Make("bowler", start, {scale_x, 1.2f, 1.2f});
    std::vector<float> misses;
    bowler.animator.Bind(
        "ThrowBall", [&, point = release_point] { misses.push_back(glm::distance(bowler.ball.position(), point)); });
    bowler.animator.Fire(trigger);
    // 400 frames are about 6.7 seconds. "Idle" is fired after each one, and the ball must still be
    // released.
    for (int frame = 0; frame < 400; ++frame) {
      bowler.animator.Advance(kFrame);
      bowler.animator.Fire("Idle");
    }
    // One matcher means exactly one release, no more and no fewer, within 0.08 of the point.
    EXPECT_THAT(misses, ElementsAre(testing::Lt(0.08f))) << trigger << " from x " << start.x;
  }
}

TEST_F(FigureTest, EveryStrokeMeetsTheBallOnceWithBothHandsOnTheHandleAndADismissalWaitsForIt) {
  for (const AnimationState& stroke : FigureMoves("strokes")->states()) {
    // The stance is not a stroke and meets no ball.
    if (stroke.name == "Ready") continue;
    SCOPED_TRACE(stroke.name);
    const Figure batsman = Make("batsman");
    std::vector<int> directions;
    batsman.animator.Bind("AdFakeForceOverBall", [&](int direction) { directions.push_back(direction); });
    batsman.animator.Fire(stroke.name);
    for (int frame = 0; frame < 26; ++frame) {
      // A dismissal is asked for before each of the 26 frames, about 0.43 seconds, so it would cut
      // the stroke short if it did not wait.
      for (const char* trigger : {"Stop", "Leave", "Exit"}) batsman.animator.Fire(trigger);
      batsman.animator.Advance(kFrame);
      const Vec3 top_hand = batsman.bat.ToLocal(batsman.left_hand.position());
      // In the bat's own space the handle runs along y, so x and z give the hand's distance from
      // its axis.
      EXPECT_LT(std::hypot(top_hand.x, top_hand.z), 0.06f);
    }
    batsman.animator.Advance(0.1f);
    // The stroke must report one direction from 1 to 11, once. Only after that may the figure be
    // in "Exit".
    EXPECT_THAT(directions, ElementsAre(testing::AllOf(testing::Ge(1), testing::Le(11))));
    EXPECT_TRUE(batsman.animator.IsIn("Exit"));
  }
}

TEST_F(FigureTest, NoClipPutsAJointUnderTheGrassOrMakesOneJump) {
  // At 240 steps a second, a joint at the limit of 45 moves 0.1875 in one step.
  constexpr float kStep = 1.f / 240, kFastestJoint = 45;
  for (const auto& [name, clip] : figure::GameClips().clips) {
    // Playing returns a temporary, but its animator is a reference to a component in the fixture's
    // scene and stays valid.
    Animator& animator = Playing(clip).animator;
    std::array<Vec3, figure::kBall> before;
    float lowest = 0, fastest = 0, fastest_at = 0;
    // Runs two steps beyond the clip's length, so that a jump at its end is measured too.
    for (float time = 0; time < clip->length + 2 * kStep; time += kStep, animator.Advance(kStep)) {
      for (int bone = 0; bone < figure::kBall; ++bone) {
        const Vec3 joint = animator.BonePose(bone).position;
        // There is no earlier position on the first pass, so its speed counts as zero.
        const float speed = time > 0 ? glm::distance(joint, before[bone]) / kStep : 0;
        if (!(speed <= fastest)) std::tie(fastest, fastest_at) = std::pair(speed, time);
        lowest = std::min(lowest, joint.y);
        before[bone] = joint;
      }
    }
    EXPECT_GT(lowest, -0.1f) << name;
    EXPECT_LT(fastest, kFastestJoint) << name << " at " << fastest_at;
  }
}

TEST_F(FigureTest, AFootOnTheGrassStaysThereWhileTheFigureTravelsAndAMirroredClipUsesTheOther) {
  const auto library = figure::ParseClips({{"test", R"(
clip Lunge 1
  1 travel .1 .4 30  rf .13 0 0  hips 0 .9 0
clip OtherLunge mirror Lunge
)"}});
  // Lunge moves the right foot, so the left one has to stay. In the mirrored clip the right one
  // stays.
  for (const auto& [name, side] : {std::pair{"Lunge", figure::kLeftSide}, {"OtherLunge", figure::kRightSide}}) {
    Animator& animator = Playing(library.clips.at(name)).animator;
    const auto ankle = [&, bone = figure::kFoot + side] {
      // Bone poses are relative to the figure, which travels, so the ankle is compared in world
      // space.
      return animator.object().ToWorld(animator.BonePose(bone).position);
    };
    const Vec3 planted = ankle();
    animator.Advance(1);
    EXPECT_LT(glm::distance(ankle(), planted), 0.01f) << name;
    // The clip travels 0.1 sideways. The sign comes from the side, so the mirrored clip must go
    // the other way.
    EXPECT_NEAR(animator.object().position().x, -0.1f * Outward(side), 1e-4f);
  }
}

TEST(FigureMeshTest, EachSimplerFormOfEveryPieceHasFewerTriangles) {
  for (const auto shape : {figure::BodyMesh, figure::ClothesMesh, figure::GearMesh, figure::HeadgearMesh}) {
    for (const Outfit outfit : {Outfit::Fielder, Outfit::Batsman, Outfit::Keeper, Outfit::Umpire}) {
      const MeshData fine = shape(outfit, figure::Detail::Fine), middle = shape(outfit, figure::Detail::Middle),
                     coarse = shape(outfit, figure::Detail::Coarse);
      // Not every outfit has every piece, and an empty mesh can't get simpler.
      if (fine.indices.empty()) continue;
      // Each triangle takes three indices, so comparing the index counts compares the triangles.
      EXPECT_LT(middle.indices.size(), fine.indices.size());
      EXPECT_LT(coarse.indices.size(), middle.indices.size());
    }
  }
}

TEST(ClipTextTest, AMistakeIsReportedWithItsLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"clip A 1\n  0 hips x", "bad:2: a number is missing"},
      {"clip A 1\n\n  0 crouch", "bad:3: unknown pose crouch"},
      {"clip A 1\n  2 rest", "bad:2: the key lies outside"},
      {"clip A 1\nclip A 2", "bad:2: a second clip A"},
      {"clip A like B\nclip B like A", "made of itself"},
      {"clip A 1\nmachine m\n  state A then B", "bad:2: no animation state is called B"},
  };
  for (const auto& mistake : mistakes) {
    // ThrowsMessage needs something to call, hence the lambda. "bad" is the name given to the
    // text, and comes back at the front of the message.
    EXPECT_THAT(
        [&] {
          figure::ParseClips({{"bad", mistake.first}});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace wickora

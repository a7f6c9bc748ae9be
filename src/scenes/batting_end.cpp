#include "scenes/batting_end.h"

#include "core/ground.h"
#include "core/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

// In the figure's own measure. He stands side-on, so he is narrow to the bowler.
constexpr CapsuleShape kBody{.radius = 0.17f, .height = 1.8f, .centre = {0, 0.9f, 0}};

// A launch's angles are local, so each launch point has a parent that turns them toward its part of the field. These
// are the parents' angles in the world, for a right-hander.
constexpr Vec3 kLaunchFrames[] = {
    {0, 0, 0},    // Cuts and cover drives.
    {0, -55, 0},  // Straight drives.
    {0, 0, 0},    // The late cut.
    {0, 0, 0},    // On drives.
    {0, 0, -70},  // The glance and the hook.
    {0, 0, 180},  // The pull and the sweep.
};

// The points go wherever the middle of the bat goes, without turning with it.
OneCommonScript::LaunchPoints AddLaunchPoints(Object& batsman, const Object& bat) {
  Object& middle = batsman.CreateChild("MiddleOfBat");
  middle.FollowPose([&batsman, &bat] { return Pose{.position = batsman.ToLocal(bat.position())}; });
  OneCommonScript::LaunchPoints points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = middle.CreateChild("LaunchFrame").SetEuler(kLaunchFrames[i]).CreateChild("LaunchPoint");
  }
  return points;
}

}  // namespace

BattingEnd BuildBattingEnd(Scene& scene, const TeamKit& kit) {
  Object& batsman = scene.Create("Batsman", ground::kStrikerStance, {0, 180, 0});
  batsman.SetTag("Batsman").SetLocalScale(Vec3(ground::kStrikerScale));
  const Figure figure = MakeFigure(batsman, {.outfit = Outfit::Batsman, .moves = "batsman", .kit = kit, .look = 1});
  batsman.Add<Collider>(kBody);
  return {batsman, figure, scene.Create("ShotModel").Add<OneCommonScript>(), AddLaunchPoints(batsman, figure.bat)};
}

void EquipBatsman(Batsman& batsman, const BattingEnd& end, const Template& struck_ball) {
  Animator& animator = end.figure.animator;
  batsman.rig = {.anim_ = animator,
                 .Bat_ = end.figure.bat,
                 .CommonScript_ = end.shot_model,
                 .source_ = AddSound(end.batsman, sounds::kBatMedium),
                 .NewFakeBall_ = struck_ball};
  animator.Bind("AdFakeForceOverBall", [&batsman](int index) { batsman.AdFakeForceOverBall(index); });
  animator.Bind("PlaybatSound", [&batsman](int index) { batsman.PlaybatSound(index); });
  animator.Bind("ManageSpeedOfBatsmanAnimator", [&batsman] { batsman.ManageSpeedOfBatsmanAnimator(); });
}

}  // namespace wickora

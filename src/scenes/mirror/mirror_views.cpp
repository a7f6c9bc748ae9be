/*
 * Sets up what the match can be seen from: the player's rig, eight switchable cameras, and two
 * small staged scenes for the change of over and the end of the match. AddPlayerRig must run
 * first, because the eye view and the orbit view depend on its CameraEye_. AddMirrorViews then
 * builds the stages and cameras. Some helpers return a camera and also store further parts in
 * MirrorViews, such as the replay's movement, the supporters and the wagon wheel's parent. Views
 * and stages are all left inactive, to be switched on by the components that receive them.
 */
#include "art/effects.h"
#include "art/held_bat.h"
#include "art/props.h"
#include "art/scenery.h"
#include "headset/client_mirror.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "presentation/camera_rigs.h"
#include "presentation/cut_scene_animation.h"
#include "scenes/camera_props.h"
#include "scenes/field_setting.h"
#include "scenes/mirror/mirror_parts.h"

namespace wickora {
namespace {

using namespace theme;

constexpr Vec3 kPitchMiddle{0, 0, 0};

// A little behind the eyes and looking down, so that the bat and the fullest ball are in the picture.
Object& AddEyeView(const PlayerRig& rig) {
  // A child of the headset's eye and not of Cameras_, so it turns and moves with the player's
  // head.
  Object& camera = rig.CameraEye_.CreateChild("PlayView", {0, 0.1f, -1.6f}, {9, 0, 0});
  camera.Add<Camera>(56).near_distance = 0.2f;
  return camera;
}

// The tag's canvas is a child of the camera, so the words come and go with the view. The name is
// first joined to "Screen" and moved only in the later statement, since a moved string could no
// longer be used.
void AddViewTag(Object& camera, std::string name, std::string words) {
  Picture& tag = Box(Screen(camera, name + "Screen"), "Tag", At(28, 24, 170, 44), kRed, 10);
  Label(tag, std::move(name), std::move(words), Inset(4), {.size = 22, .weight = FontWeight::Black});
}

// From behind the bowler's arm, and then round to the batsman's stumps.
Object& AddReplayView(Object& parent, MirrorViews& views) {
  // The camera's first pose and the first key share kStart and the same subject, so the picture
  // does not jump when the movement begins.
  constexpr Vec3 kStart{0.2f, 3.6f, -13}, kStumps{0, 0.7f, ground::kStumpsZ};
  Object& camera = AddCamera(parent, "ReplayView", kStart, {0, 0.6f, 4}, 26);
  // The path takes 6 seconds: level with the stumps' subject at 2.5, then round to the side, where
  // it looks one step beyond them.
  views.replay_camera = AddCameraMoves(
      camera, {{"RotateIt",
                {KeyOfView(0, kStart, {0, 0.6f, 4}, Vec3(0)), KeyOfView(2.5f, {-8, 3.2f, -6}, kStumps, Vec3(0)),
                 KeyOfView(6, {-17, 3, 3}, kStumps + kForward, Vec3(0))}}});
  // Disabled so that the movement does not run before a replay. DotBallView receives it through
  // its links.
  views.replay_camera->SetEnabled(false);
  AddViewTag(camera, "ReplayTag", "REPLAY");
  views.ReplayStumps_ = parent.CreateChild("ReplayStumps_", {0, 0, ground::kStumpsZ}).SetActive(false);
  AddStumpsLook(*views.ReplayStumps_);
  return camera;
}

// The fielding side's supporters, in its shirts, at the rope in front of a grandstand.
Object& AddCrowdView(Object& parent, const MirrorCast& cast, MirrorViews& views) {
  Object& camera = AddCamera(parent, "CrowdView", {61.2f, 1.25f, 0}, {67.5f, 1.55f, 0}, 32);
  AddViewTag(camera, "DotBallTag", "DOT BALL");
  Object& group = camera.CreateChild("Supporters");
  for (int i = 0; i < 7; ++i) {
    Object& body = group.CreateChild("Supporter");
    // Neighbours stand 0.78 apart, alternately at 66.8 and 67.6, so the seven form two loose rows.
    // The yaw varies by up to 10 degrees about -90: supporter 1 gets 3 - 2 = 1 step, or -85, and
    // supporter 2 gets 6 % 5 - 2 = -1 step, or -95.
    body.SetPose({{66.8f + 0.8f * (i % 2), 0, 0.78f * (i - 3)}, FromYaw(-90 + 5.0f * (i * 3 % 5 - 2))});
    const Outfit outfit = i % 3 == 0 ? Outfit::Fielder : Outfit::Bareheaded;
    Animator& animator =
        MakeFigure(body, {.outfit = outfit, .moves = "supporter", .kit = cast.fielding_kit, .look = 30 + i}).animator;
    // Since 4 and 7 have no common factor, i * 4 % 7 yields 0, 4, 1, 5, 2, 6, 3. All seven
    // therefore clap at different speeds, from 0.82 to 1.18, and do not stay in step.
    animator.speed = 0.82f + 0.06f * (i * 4 % 7);
    views.clappers.emplace_back(animator);
  }
  return camera;
}

void AddWagonWheelKey(Object& camera) {
  Picture& panel = Panel(Screen(camera, "WagonWheelScreen"), "WagonWheelKey", At(anchor::kLeft, 28, -20, 190, 232));
  Caption(panel, "WAGON WHEEL", Strip(14, 24, 18)).color = kGold;
  // The words stand in the order of ClientMirror's line colours, index 0 for a single up to index
  // 4 for a six. A change in either list must be made in both, or the key will name the wrong
  // lines.
  for (int i = 0; const char* words : {"One", "Two", "Three", "Four", "Six"}) {
    Box(panel, "Swatch", At(18, 60 + 34 * i, 44, 8), ClientMirror::kLineRendererColors[i], kRound);
    Label(panel, "KeyLine", words, At(76, 50 + 34 * i, 100, 28), {.size = 19, .align = TextAlign::Left});
    ++i;
  }
}

void BuildRunsPlate(MeshBuilder& mesh) {
  mesh.SetColor(kNavy).Card({0, 0, 0.05f}, {3.6f, 1.5f});
  mesh.SetColor(kGold).Card({0, -0.75f, 0.03f}, {3.6f, 0.08f});
}

// From high behind the batsman. The lines are the camera's children, so no other view is crossed by them.
Object& AddWagonWheelView(Object& parent, MirrorViews& views) {
  Object& camera = AddCamera(parent, "WagonWheelView", {0, 92, 84}, {0, 0, 14}, 58);
  // The camera is over 90 units up, so a distant near plane costs nothing and sharpens depth. It
  // must stay below 10, where the runs text hangs in front of the lens.
  camera.Get<Camera>()->near_distance = 5;
  Object& runs = camera.CreateChild("RunsText", {7.7f, 0.3f, 10});
  views.runs_text = runs.Add<TextMesh>("", 0.8f);
  views.runs_text->color = kGold;
  AddShape(runs, "Plate", BuildRunsPlate, {.lit = false});
  views.wagon_wheel = camera.CreateChild("ParentOfWeagonWheelRend_");
  AddWagonWheelKey(camera);
  return camera;
}

// The pose given here is a starting point, and the offset of 5 up and 11 back belongs to the
// follower.
Object& AddBallView(Object& parent) {
  Object& camera = AddCamera(parent, "BallView", {0, 7, 20}, kPitchMiddle, 42);
  auto& follow = camera.Add<CameraFollowPlayerTarget2>();
  follow.offset = {0, 5, 11};
  follow.smoothSpeed = 0.04f;
  return camera;
}

// Circles the player's eye and not a fixed spot, so the view stays with him as he moves.
Object& AddOrbitView(Object& parent, const PlayerRig& rig) {
  Object& camera = AddCamera(parent, "OrbitView", {0, 4, 14}, kPitchMiddle, 50);
  auto& orbit = camera.Add<SmoothCameraOrbit2>();
  orbit.target = rig.CameraEye_;
  orbit.distance = 6;
  orbit.height = 1.2f;
  return camera;
}

void AddBystander(Object& stage, const TeamKit& kit, Vec3 place, float yaw, const char* state, int look) {
  Object& body = stage.CreateChild("Player", place, {0, yaw, 0});
  MakeFigure(body, {.moves = "cutscene", .kit = kit, .look = look}).animator.Play(state);
}

// The captain talks to his new bowler, to the left of the card.
Object& AddOverChangedScene(const MirrorCast& cast) {
  // The figures are placed relative to the stage, while AddCamera takes world positions, hence the
  // ToWorld calls below. Moving the stage moves the picture with it.
  Object& stage = cast.GamePlayThings_.CreateChild("OverChangedScene", {-9, 0, -14});
  AddBystander(stage, cast.fielding_kit, {-0.65f, 0, 0}, 125, "Talking3", 8);
  AddBystander(stage, cast.fielding_kit, {0.55f, 0, 0.1f}, 235, "Talking4", 11);
  AddBystander(stage, cast.fielding_kit, {-0.1f, 0, 1.5f}, 180, "Idle1", 14);
  // This camera is part of the stage and is not listed in views.cameras, so activating the stage
  // is what brings it on.
  AddCamera(stage, "OverChangedView", stage.ToWorld({0.7f, 1.2f, -5.4f}), stage.ToWorld({1.25f, 0.95f, 0}), 34)
      .Get<Camera>()
      ->order = 1;
  return stage.SetActive(false);
}

// The captains shake hands behind the cup, to the left of the board.
Object& AddEndingScene(const MirrorCast& cast) {
  Object& stage = cast.GamePlayThings_.CreateChild("EndingScene_", {12, 0, 0});
  // Side -1 puts the batting captain at x -0.45 with yaw 90, and side 1 puts the fielding captain
  // at 0.45 with yaw -90, so they face each other. The fireworks land at x -13 and 5.
  for (const float side : {-1.0f, 1.0f}) {
    MakeFigure(
        stage.CreateChild("Captain", {0.45f * side, 0, 0}, {0, -90 * side, 0}),
        {.moves = "toss_captain", .kit = side < 0 ? cast.batting_kit : cast.fielding_kit, .look = side < 0 ? 3 : 8});
    Object& fireworks = stage.CreateChild("Fireworks", {-4 + 9 * side, 4, 110}, {-90, 0, 0});
    FireworksTemplate(side < 0 ? 0 : 1).build(fireworks);
  }
  // Behind them the batsman leaves the field, and takes his helmet off to the crowd.
  Object& batsman = stage.CreateChild("Batsman", {3.5f, 0, 6}, {0, -75, 0});
  // The figure is kept because its headgear goes to the animation component, which needs it for
  // taking the helmet off.
  const Figure walker = MakeFigure(batsman, {Outfit::Batsman, "walk_on", cast.batting_kit, 1});
  batsman.Add<PlayRandomAnimationsGoingBack>(6, walker.headgear).animSpeed_ = 0.7f;
  // The navy block reaches 0.4 and the gold slab on it 0.42, which is the height at which the
  // trophy is set down.
  AddShape(stage, "Plinth", [](MeshBuilder& mesh) {
    mesh.SetColor(kNavy).Box({0, 0.2f, -0.9f}, {0.5f, 0.4f, 0.5f});
    mesh.SetColor(kGold).Box({0, 0.41f, -0.9f}, {0.54f, 0.02f, 0.54f});
  }).casts_shadow = true;
  AddTrophyLook(stage.CreateChild("Trophy", {0, 0.42f, -0.9f}).SetLocalScale(Vec3(0.55f)));
  return stage.SetActive(false);
}

}  // namespace

// Nests the rig as stand, camera rig, then eye and hand, with the bat in the hand. The stand is
// turned by 180 degrees at the crease, so everything below it faces the bowler.
PlayerRig AddPlayerRig(Object& parent, MenuTeams& teams) {
  Object& stand = parent.CreateChild("CameraParent_", {0, 0, ground::kCreaseZ}, {0, 180, 0});
  Object& rig = stand.CreateChild("PlayerCamera_");
  Object& eye = rig.CreateChild("CameraEye_", {-0.3f, 2.2f, 0}, {9, 0, 0});
  Object& hand = rig.CreateChild("RightController_", {0.25f, 1.35f, 0.7f}, {0, 0, 160});
  Object& bat = hand.CreateChild("Bat");
  // The bat is made with the kit chosen at this moment, and the follower renews its texture when
  // the choice changes. It holds the settings by reference, so they must outlive it.
  teams.followers.push_back([willow = AddHeldBatLook(bat, teams.settings.MyTeamKit_), &settings = teams.settings] {
    willow->texture = HeldBatTexture(settings.MyTeamKit_);
  });
  return {stand, rig, eye, hand, bat};
}

MirrorViews AddMirrorViews(MirrorCast& cast, const PlayerRig& rig) {
  Object& parent = cast.GamePlayThings_.CreateChild("Cameras_");
  MirrorViews views;
  views.SignalTextPoint = parent.CreateChild("SignalTextPoint", kUmpireSpot + Vec3(-2.3f, 2.5f, -1.5f));
  views.OverChangedScene = AddOverChangedScene(cast);
  views.EndingScene_ = AddEndingScene(cast);
  // The ending scene has to exist before the list below, because ResultView is placed by its
  // coordinates.
  const Object& ending = *views.EndingScene_;
  // The list goes to SetDataOnUI without names, so a camera's place in it is all that identifies
  // it. Add new views with that in mind, since one put in the middle shifts those after it.
  views.cameras = {
      AddEyeView(rig),
      AddCamera(parent, "SignalView", kUmpireSpot + Vec3(-0.8f, 1.7f, 3), kUmpireSpot + Vec3(-0.8f, 1.7f, 0), 50),
      AddReplayView(parent, views),
      AddCrowdView(parent, cast, views),
      AddWagonWheelView(parent, views),
      AddBallView(parent),
      AddCamera(parent, "ResultView", ending.ToWorld({0.3f, 1, -5.2f}), ending.ToWorld({1.85f, 1.3f, 0}), 40),
      AddOrbitView(parent, rig),
  };
  for (const Ref<Object>& camera : views.cameras) camera->SetActive(false);
  return views;
}

}  // namespace wickora

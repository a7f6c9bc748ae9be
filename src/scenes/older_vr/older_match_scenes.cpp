/*
 * Builds the two older VR innings, one in which the player bats and one in which he bowls. Both
 * start with SetOlderStage, which sorts out the teams and creates the stadium, ball templates,
 * marker and batting end. Each then adds its own bowlers, batsman and controls, links them to its
 * manager, and ends with CompleteCast, which adds the keeper, field, umpires, commentary and
 * scoreboard. The manager is created first because nearly everything else links back to it as the
 * innings.
 */
#include "art/props.h"
#include "bowling/ball_templates.h"
#include "bowling/random_spot.h"
#include "core/settings_keys.h"
#include "match/match_settings.h"
#include "older_vr/gaze.h"
#include "older_vr/older_batsmen.h"
#include "older_vr/older_bowlers.h"
#include "older_vr/older_fielder.h"
#include "older_vr/older_keeper.h"
#include "older_vr/older_managers.h"
#include "older_vr/older_umpire.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "presentation/older_vr_commentary.h"
#include "scenes/batting_controls.h"
#include "scenes/batting_end.h"
#include "scenes/bowling_props.h"
#include "scenes/camera_props.h"
#include "scenes/decision_props.h"
#include "scenes/field_figures.h"
#include "scenes/field_setting.h"
#include "scenes/older_vr/older_scenes.h"
#include "scenes/older_vr/older_screens.h"
#include "scenes/sound.h"
#include "scenes/stadium.h"

namespace wickora {
namespace {

// The keeper stands far enough back for a wide to be judged before he takes it.
constexpr Vec3 kOlderKeepersPlace{-0.4f, 0, 14.5f};
// The bowler's crease is the striker's with its z negated, as the pitch's middle is the origin.
constexpr Vec3 kOlderNonStrikersPlace{1.9f, 0, -ground::kCreaseZ};
// As deep in his crease as the player may stand.
constexpr Vec3 kPlayersStance{ground::kStrikerStance.x, 0, 6.4f};
// These fielders set off late for a catch, so they stand where mistimed strokes come down.
constexpr FieldingPosition kOlderFieldSetting[] = {
    {"Third man", {-25, 0, 50}},   {"Point", {-36, 0, 1}},      {"Extra cover", {-23, 0, -19}},
    {"Deep cover", {-51, 0, -20}}, {"Mid-off", {-4, 0, -30}},   {"Long-on", {11, 0, -47}},
    {"Midwicket", {28, 0, -17}},   {"Square leg", {42, 0, 11}}, {"Fine leg", {24, 0, 42}},
};
constexpr float kOlderFieldersSpeed = 5.5f;
constexpr float kOlderFieldersTurn = 6;
// Only boundaries score, so a struck ball is lighter than in other matches.
constexpr float kOlderStruckBallMass = 0.77f;

// The player's own view: from behind his batsman, or from a point that his bowler passes under as he bowls.
constexpr Vec3 kBehindTheBatsman{-1.1f, 3.3f, 7.6f};
constexpr Vec3 kBatsmansSubject{-0.4f, 0, 2};
constexpr float kBatsmansLens = 41;
constexpr Vec3 kBowlersViewAtRelease{-0.7f, 4.3f, -8.4f};
constexpr float kBowlersViewTrails = 11;
constexpr Vec3 kBowlersSubject{0, 0.8f, 5};
constexpr float kBowlersLens = 29;

// A decision's prop hangs in the upper right of whichever view shows, where the picture is twice this high.
constexpr float kHalfViewAtProp = 2.6f;
// Measured on the same scale as kHalfViewAtProp: 1.2 of 2.6 is a little under half way from the
// centre to the top edge.
constexpr Vec2 kPropOffCentre{2.4f, 1.2f};

// What both innings have. Components start in the order in which they are added.
struct OlderStage {
  // The scene, innings, marker and controls are references, so a stage is good for as long as the
  // scene it was made for.
  Scene& scene;
  OlderInnings& innings;
  int batting_team;
  int bowling_team;
  TeamKit batting_kit;
  TeamKit fielding_kit;
  Stadium stadium;
  BallTemplates balls;
  Object& marker;
  BattingEnd batting_end;
  Object& controls;
};

// Reads the mark for a struck ball, so it leaves delivered and thrown balls at their own mass. The
// ball must already carry its BallScript.
void LightenStruckBall(Object& ball) {
  if (ball.Get<BallScript>()->HittedWithBat_) ball.Get<Body>()->mass = kOlderStruckBallMass;
}

OlderStage SetOlderStage(OlderInnings& innings) {
  Scene& scene = innings.scene();
  const TeamSelectionMainMEnu& teams = MatchSettingsOrDefault(scene);
  // One flag decides all four team values. When the player bowls, the batting side takes
  // VersusTeamIndex_ and OppositeTeamKit_, and the fielding side takes his own.
  const bool mine = innings.player_bats();
  // Made ahead of the result because two of its members need it: the kit itself and the batting
  // end.
  const TeamKit batting_kit = MakeTeamKit(mine ? teams.MyTeamKit_ : teams.OppositeTeamKit_);
  AddCrowdSound(scene.Create("CrowdSound"));
  return {.scene = scene,
          .innings = innings,
          .batting_team = mine ? teams.MyTeamIndex_ : teams.VersusTeamIndex_,
          .bowling_team = mine ? teams.VersusTeamIndex_ : teams.MyTeamIndex_,
          .batting_kit = batting_kit,
          .fielding_kit = MakeTeamKit(mine ? teams.OppositeTeamKit_ : teams.MyTeamKit_),
          .stadium = BuildStadium(scene, scene.engine().Shared<StoredSettings>().GetInt(keys::kStadiumIndex)),
          .balls = MakeBallTemplates({.judge = &innings, .dress = AddBallLook, .equip = LightenStruckBall}),
          .marker = AddMarker(scene),
          .batting_end = BuildBattingEnd(scene, batting_kit),
          .controls = theme::Screen(scene, "Controls").object()};
}

// A ball for show, fixed to the figure's hand. The bowler starts with his showing, while the
// keeper's is hidden until he has something to hold.
Object& AddBallInHand(const Figure& figure, bool showing) {
  Object& ball = figure.ball.CreateChild("BallInHand").SetActive(showing);
  AddBallLook(ball);
  return ball;
}

// The values in which the bowlers differ. `mark` serves both as the place where the body is
// created and as the starting point given to the rig. `release_yaw` turns the release point and
// not the bowler.
struct BowlerPart {
  const char* name;
  const char* moves;
  Vec3 mark;
  float release_yaw;
  int look;
};

template <class Bowler>
Bowler& AddOlderBowler(const OlderStage& stage, const BowlerPart& part) {
  Object& body = stage.scene.Create(part.name, part.mark).SetTag("Bowler").SetLocalScale(Vec3(ground::kBowlerScale));
  const Figure figure = MakeFigure(body, {Outfit::Bareheaded, part.moves, stage.fielding_kit, part.look});
  auto& bowler = body.Add<Bowler>();
  // The release point is an object of the scene and not of the hand, so balls leave from the same
  // spot however the animation moves the arm.
  bowler.rig = {.anim_ = figure.animator,
                .innings = stage.innings,
                .Ball_ = stage.balls.delivered,
                .FakeBall_ = AddBallInHand(figure, true),
                .BallPos_ = stage.scene.Create("ReleasePoint", ground::kRightArmRelease, {0, part.release_yaw, 0}),
                .Target_ = stage.marker,
                .StaringPoint_ = part.mark,
                .WicketAnim_ = stage.stadium.striker_stumps};
  // Decided at compile time, so a bowler that is not an OlderPaceBowler needs no ThrowBall or
  // BallUthao. The animation event is called "ThrowBall" in both branches, but for the others it
  // leads to ThrowBallNow.
  if constexpr (std::derived_from<Bowler, OlderPaceBowler>) {
    figure.animator.Bind("ThrowBall", [&bowler] { bowler.ThrowBall(); });
    figure.animator.Bind("BallUthao", [&bowler] { bowler.BallUthao(); });
  } else {
    figure.animator.Bind("ThrowBall", [&bowler] { bowler.ThrowBallNow(); });
  }
  return bowler;
}

WicketKeeperScriptOld& AddOlderKeeper(const OlderStage& stage) {
  Object& body = stage.scene.Create("Keeper", kOlderKeepersPlace);
  const Figure figure = PlaceFigure(body, kKeeperScale, {Outfit::Keeper, "older_keeper", stage.fielding_kit, 9});
  auto& keeper = body.Add<WicketKeeperScriptOld>();
  keeper.links = {.anim_ = figure.animator,
                  .innings = stage.innings,
                  .FakeBall_ = AddBallInHand(figure, false),
                  .WicketTargetPos_ = kKeeperSpotsByTheStumps[0]};
  return keeper;
}

// Creates one fielder for each entry of kOlderFieldSetting, as a child of the manager's object and
// named after his position.
FielderManagerOld& AddOlderField(const OlderStage& stage) {
  auto& field = stage.scene.Create("FieldManager").Add<FielderManagerOld>();
  for (int look = 0; const FieldingPosition& position : kOlderFieldSetting) {
    Object& body = field.object().CreateChild(position.name, position.spot);
    // `look` counts up with the fielders, so the nine get the looks 0 to 8.
    const Figure figure =
        PlaceFigure(body, kFielderScale, {Outfit::Fielder, "older_fielder", stage.fielding_kit, look++});
    auto& fielder = body.Add<FilderAIOld>();
    fielder.MovingSpeed_ = kOlderFieldersSpeed;
    fielder.rotationSpeed_ = kOlderFieldersTurn;
    // The fielders share one template for thrown balls, but each throws from his own hand.
    fielder.links = {.innings = stage.innings, .BallSpwnPoint_ = figure.ball, .ball_ = stage.balls.thrown};
    figure.animator.Bind("BallUthao", [&fielder] { fielder.BallUthao(); });
    figure.animator.Bind("SelectFilderNextIdleAnimation", [&fielder] { fielder.SelectFilderNextIdleAnimation(); });
  }
  return field;
}

Object& AddPlaceForProps(Scene& scene) {
  Object& place = scene.Create("BoundaryPlace");
  // The place is worked out from whichever camera is found at the time, so it survives a change of
  // view or lens.
  place.FollowPose([&scene] {
    const Camera* camera = scene.Find<Camera>();
    // There may be no camera to find, and then the place falls back to the default pose.
    if (!camera) return Pose{};
    // The distance at which half the picture's height is 2.6. A lens of 41 degrees gives 2.6 /
    // tan(20.5) = about 7, and one of 29 gives about 10, so a prop looks equally large in both.
    const float range = kHalfViewAtProp / std::tan(glm::radians(camera->field_of_view / 2));
    return Pose{.position = camera->object().ToWorld({kPropOffCentre.x, kPropOffCentre.y, range})};
  });
  return place;
}

// The square-leg umpire is a mere figure without a script. Decisions are given by the other one,
// who therefore gets the tag, the links and the props.
UmpireScriptVROld& AddOlderUmpires(Scene& scene, WicketKeeperScriptOld& keeper) {
  PlaceFigure(scene.Create("Square-leg umpire", kSquareLegUmpireSpot), kUmpireScale,
              {.outfit = Outfit::Umpire, .moves = "umpire", .look = 6});
  Object& body = scene.Create("Umpire", kUmpireSpot).SetTag("Umpire");
  const Figure figure = PlaceFigure(body, kUmpireScale, {.outfit = Outfit::Umpire, .moves = "umpire", .look = 3});
  auto& umpire = body.Add<UmpireScriptVROld>();
  // The props are listed as six, four, out, and their order is all that tells them apart.
  umpire.links = {
      .anim_ = figure.animator,
      .keeper = keeper,
      .DecisionObjects_ = {DecisionPropTemplate(DecisionProp::Six), DecisionPropTemplate(DecisionProp::Four),
                           DecisionPropTemplate(DecisionProp::Out)},
      .BoundaryPlace_ = AddPlaceForProps(scene)};
  return umpire;
}

// He has no component that could make him run. He is set to his idle animation once and left
// there.
void AddIdleNonStriker(const OlderStage& stage) {
  Object& body = stage.scene.Create("NonStrikerEnd", kOlderNonStrikersPlace).SetLocalScale(Vec3(kNonStrikerScale));
  MakeFigure(body, {Outfit::Batsman, "batsman", stage.batting_kit, 2}).animator.Play("LeftIdle");
}

// A camera that is carried wherever `eye` says.
Object& AddGazingCamera(Scene& scene, std::string name, std::function<Vec3()> eye, Vec3 subject, float lens) {
  // The carrier moves and the camera on it turns, so Gaze can aim at the subject without
  // disturbing the position. The name is copied for the carrier before it is moved into the
  // camera.
  Object& carrier = scene.Create(name + "Carrier");
  carrier.FollowPose([eye = std::move(eye)] { return Pose{.position = eye()}; });
  // The camera is created at the carrier's position, so the carrier must already have been told
  // what to follow.
  Object& camera = AddCamera(carrier, std::move(name), carrier.position(), subject, lens);
  camera.Add<Gaze>(subject, lens);
  return camera;
}

// Comes last in both scenes, as it needs a batsman component that is already linked and the
// finished cameras. Both builders pass the player's own view first and the outside view second.
void CompleteCast(const OlderStage& stage, Batsman& batsman, std::array<Link<Object>, 2> cameras) {
  const BattingEnd& end = stage.batting_end;
  end.shot_model.links = {
      .batsman_ = end.batsman, .NewBallSpwanPoints_ = end.launch_points, .BallPitchingPoint_ = stage.marker};
  EquipBatsman(batsman, end, stage.balls.struck);
  AddIdleNonStriker(stage);
  // Built ahead of the cast because the umpire's links need him too.
  WicketKeeperScriptOld& keeper = AddOlderKeeper(stage);
  stage.innings.cast = {.batsman = batsman,
                        .keeper = keeper,
                        .fieldManager_ = AddOlderField(stage),
                        .umpire = AddOlderUmpires(stage.scene, keeper),
                        .commentator = AddOlderVrCommentary(stage.scene),
                        .Cameras_ = std::move(cameras),
                        .board = AddOlderBoard(stage.scene, stage.batting_team, stage.bowling_team)};
}

std::array<Link<Object>, 2> AddBatsmansViews(Object& batsman) {
  // Held as a Ref and tested, since the camera may ask once more after the batsman is gone. From
  // the player's stance the eye stands at z 6.4 + 7.6 = 14.
  const auto eyes = [man = Ref<Object>(batsman)] { return man ? man->position() + kBehindTheBatsman : Vec3(0); };
  Object& own = AddGazingCamera(batsman.scene(), "BatsmansView", eyes, kBatsmansSubject, kBatsmansLens);
  return {own, AddGazingCamera(
                   batsman.scene(), "OutsideView", [] { return kDeliveryView; }, kDeliverySubject, kDeliveryLens)};
}

// His own view runs in behind the bowler, gaining on him, and stays at the crease.
std::array<Link<Object>, 2> AddBowlersViews(BowlingManagerVR& manager) {
  // The Ref is tested because the view may outlast the innings. Once the ball is in play the view
  // rests at the release point, even if the bowler runs on.
  const auto shoulder = [innings = Ref<OlderInnings>(manager)] {
    if (!innings || innings->ball_in_play()) return kBowlersViewAtRelease;
    // How far the bowler still has to run to a point 1 short of the release. It is held at 0 when
    // he passes that point, so the view never overshoots.
    const float to_go = std::max(0.0f, ground::kRightArmRelease.z - 1 - innings->bowler().object().position().z);
    // The view trails by the distance to go plus three times that distance, with the extra part
    // capped at 11. With 10 to go it is 21 back, with 2 to go 8 back, and at 0 it has arrived. It
    // keeps the bowler's pace at first and closes in over his last 3.7 units.
    return kBowlersViewAtRelease - kForward * (to_go + std::min(to_go * 3, kBowlersViewTrails));
  };
  return {AddGazingCamera(manager.scene(), "BowlersView", shoulder, kBowlersSubject, kBowlersLens),
          AddGazingCamera(
              manager.scene(), "OutsideView", [] { return kAimingView; }, kAimingSubject, kDeliveryLens)};
}

}  // namespace

// The player bats against a single pace bowler. The timing bar and the prompt go on the stage's
// controls canvas.
void BuildBattingVr(Scene& scene) {
  auto& manager = scene.Create("GameManagerVR").Add<VRGameManager>();
  const OlderStage stage = SetOlderStage(manager);

  auto& bowler = AddOlderBowler<BallThrowScriptOld>(stage, {"Bowler", "older_bowler", kPaceStartRightArm, 0, 4});
  bowler.links = {.VRManager_ = manager};
  // Bound here and not in AddOlderBowler, because this event belongs to this bowler alone.
  bowler.anim().Bind("LockMovingSpot", [&bowler] { bowler.LockMovingSpot(); });

  // The batting end sets its batsman up for either innings, so he is moved to the player's stance
  // before his component is added.
  auto& batsman = stage.batting_end.batsman.SetPosition(kPlayersStance).Add<BatsmanVRManager>();
  batsman.links = {.manager_ = manager, .timing_bar = AddTimingBar(stage.controls)};

  manager.links = {.bowler = bowler,
                   .movingSpot_ = stage.marker.Add<MoveTargetSpotRandomlyOld>(),
                   .ready_prompt = AddReadyPrompt(stage.controls, "Press B / 2 to face the next ball")};
  CompleteCast(stage, batsman, AddBatsmansViews(batsman.object()));
  // Must follow CompleteCast, which fills in the keeper. It takes the first child of the keeper's
  // body, so nothing may be put there ahead of his figure.
  manager.cast->BodyParts_ = manager.cast->keeper->object().children().front();
}

// The player bowls with a pace bowler or a spinner, chosen on the desk, against a batsman who
// plays by himself.
void BuildBowlingVr(Scene& scene) {
  auto& manager = scene.Create("BowlingManagerVR").Add<BowlingManagerVR>();
  const OlderStage stage = SetOlderStage(manager);

  const BowlingDesk desk = AddBowlingDesk(stage.controls);
  // Button 0 is for pace and button 1 for spin. The same list goes to the manager as
  // BowlingTypeBtns_, so the order must stay the same in both.
  desk.type_buttons[0]->on_click = [&manager] { manager.FastBowlerFunc(); };
  desk.type_buttons[1]->on_click = [&manager] { manager.SpinBowlerFunc(); };
  auto& marker = stage.marker.Add<MoveMarkerVR>();
  // The ring is the marker's first child, so the marker must come from AddMarker with that child
  // in front.
  marker.links = {.bowlerManager_ = manager, .ring = *stage.marker.children().front()};

  // Both bowlers are created here, each at his own mark and with his own release point. They read
  // the same speed and swing sliders, so a change of bowler keeps the settings.
  auto& pace = AddOlderBowler<AutomaticBowlingOld>(stage, {"Bowler", "older_bowler", kPaceStartRightArm, 180, 4});
  pace.links = {.sliders = {desk.speed, desk.swing}, .bowlingVRManager_ = manager};
  auto& spinner = AddOlderBowler<AutomaticSpinBowling>(stage, {"Spinner", "older_spinner", kSpinStartRightArm, 0, 7});
  spinner.links = {desk.speed, desk.swing};

  auto& batsman = stage.batting_end.batsman.Add<BatsmanAI_VR>();
  // The batsman is given the marker and the swing slider, the same aim and swing that the player
  // sets for the ball.
  batsman.links = {.manager_ = manager, .ballPitchPos_ = stage.marker, .SwingSlider_ = desk.swing};

  // BowlerBody_ is the first child of the pace bowler. AddOlderBowler puts his figure there and
  // creates the release point elsewhere in the scene, so the figure can be handled apart from the
  // object that carries the script.
  manager.links = {.autoBowl_ = pace,
                   .autoSpinBowl_ = spinner,
                   .BowlerBody_ = *pace.object().children().front(),
                   .markerDrag_ = marker,
                   .slider_ = desk.speed,
                   .SwingSlider_ = desk.swing,
                   .SpeedValueText_ = desk.speed_text,
                   .BowlingTypeBtns_ = desk.type_buttons,
                   .ready_prompt = AddReadyPrompt(stage.controls, "Aim with the stick, then B / 2 to bowl")};
  CompleteCast(stage, batsman, AddBowlersViews(manager));
}

}  // namespace wickora

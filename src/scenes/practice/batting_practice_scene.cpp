/*
 * Assembles the batting nets, with a stroke drill for the ordinary practice and without one for
 * the VR scene. The builder creates the stage, the camera and the manager, adds components to
 * batsman and bowler, and then links them to each other. A stored setting chooses between swiping
 * and the second control scheme, and that choice decides which controls and hints appear. The
 * order counts: the manager's links are filled first, because the bowler's links and the drill
 * read buttons and players out of them.
 */
#include "batting/pre_shot_movement.h"
#include "bowling/random_spot.h"
#include "core/settings_keys.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "practice/batting_practice.h"
#include "practice/floating_label.h"
#include "practice/net_bowler.h"
#include "practice/swipe_practice.h"
#include "scenes/batting_controls.h"
#include "scenes/camera_props.h"
#include "scenes/practice/drill_layout.h"
#include "scenes/practice/practice_scenes.h"

namespace wickora {
namespace {

// The starting view, which takes in the whole pitch. The camera keeps this place relative to its
// dolly; the move to the close view is made by the dolly alone.
constexpr Vec3 kCameraPlace{-1.7f, 7, -36};
constexpr Vec3 kWholePitch{-0.6f, 0, -7.5f};
constexpr float kDollySeconds = 3;
// Nearer than the match's, for practice's wider lens.
constexpr Vec3 kCloseView{0, 5.6f, -18};

// The camera is a child of the dolly, and the animator belongs to the dolly, so its poses move the
// parent and not the camera itself.
struct PracticeCamera {
  Object& camera;
  Animator& dolly;
};

// The bowler places the camera on its dolly, and the dolly carries it in behind him.
PracticeCamera AddPracticeCamera(Scene& scene) {
  Object& dolly = scene.Create("CameraDolly");
  Object& camera = AddCamera(dolly, "Main Camera", kCameraPlace, kWholePitch, kDeliveryLens);
  // The dolly needs a pose that brings its child to the close view. The turn is the wanted
  // rotation times the inverse of the camera's present one, so applying it to the camera gives the
  // wanted rotation. It must be read while the dolly is still at rest.
  const Quat turn = LookRotation(kDeliverySubject - kCloseView) * glm::inverse(camera.rotation());
  // The turn also swings the camera's offset, so the turned offset is taken from the wanted place.
  // Without a turn the dolly would move by (0, 5.6, -18) - (-1.7, 7, -36) = (1.7, -1.4, 18). The
  // pose takes its angles in degrees, hence the conversion.
  const PoseKey close{kDollySeconds, kCloseView - turn * kCameraPlace, glm::degrees(glm::eulerAngles(turn))};
  return {camera, AddCameraMoves(dolly, {{"Home", {PoseKey{}}}, {"Run", {PoseKey{}, close}}})};
}

// Fills an object it is given instead of creating one, so it can be handed over as the recipe for
// the grade labels. "Good" is just the starting text.
void BuildGradeLabel(Object& object) {
  auto& pill = object.Add<Picture>();
  pill.place = At(anchor::kCentre, 0, 0, 210, 56);
  pill.color = Rgb(0x071230, 0.85f);
  pill.corner_radius = theme::kRound;
  theme::Label(pill, "AccuracyText_", "Good", Inset(12, 0, 12, 0), {.size = 30, .color = theme::kGold});
  object.Add<FloatingLabel>();
}

// Each button goes to a different component: READY to the bowler, LOFT to the batsman and skip to
// the manager. Call this before anything that reads the manager's links, such as the bowler's
// wiring or the drill.
void WireManager(const PracticeStage& stage, BattingPracticeGameManager& manager, BowlerPractice& bowler,
                 SwipePractice& batsman, Object& camera) {
  Button& ready = theme::PushButton(
      stage.screen, "ReadyBtn_", "READY", At(anchor::kBottomRight, -32, -28, 210, 90),
      [&bowler] { bowler.ReadyBtnFunc(); }, theme::Tone::Primary);
  Button& loft = theme::PushButton(
      stage.screen, "LoftBtn_", "LOFT", At(anchor::kBottomRight, -32, -190, 210, 72),
      [&batsman] { batsman.LoftBtnFunc(); }, theme::Tone::Quiet);
  manager.links = {.bowler_ = bowler,
                   .SwipePractice_ = batsman,
                   .instructions = stage.instructions,
                   .menu = stage.menu,
                   .Camera_ = *camera.Get<Camera>(),
                   .ReadyBtn_ = ready,
                   .ReadyBtnInstruction_ = AddButtonHint(ready, "ReadyBtnInstruction_", "Tap to face a ball"),
                   .LoftBtn_ = loft,
                   .LoftBtnInstructions_ = AddButtonHint(loft, "LoftBtnInstructions_", "Tap to hit in the air"),
                   .Skipbtn_ = AddSkipButton(stage, "Skipbtn_", [&manager] { manager.SkipBtnFunc(); })};
}

// The arrow is a child of the button and ends 12 short of its left edge (-52 + 40), pointing right
// at it. It starts hidden.
Object& AddLoftArrow(Button& loft) {
  Picture& arrow =
      theme::Symbol(loft, "ArrowForLoftButton_", Icon::ArrowRight, At(anchor::kLeft, -52, 0, 40, 40), theme::kGold);
  return arrow.object().SetActive(false);
}

void BuildNets(Scene& scene, bool with_drill) {
  const PracticeStage stage = BuildPracticeStage(scene, "InstructionsToggle_", keys::kInstructionsBatting);
  const PracticeCamera view = AddPracticeCamera(scene);
  Object& striker = stage.batting_end.batsman;
  // Zero means swiping; any other stored value selects the second scheme.
  const bool swipes = scene.engine().Shared<StoredSettings>().GetInt(keys::kControls) == 0;

  auto& manager = scene.Create("PracticeManager").Add<BattingPracticeGameManager>();
  manager.SwipeControl_ = swipes;
  const SecondScheme scheme = AddSecondScheme(stage.screen, striker, 28);
  scheme.Show(!swipes);
  auto& side_step = striker.Add<MovePlayerBeforeShot>();
  auto& batsman = striker.Add<SwipePractice>();
  // The batsman starts disabled, and the bowler below is switched off before he gets his
  // component, so neither is active while the links are still empty. Nothing in this builder turns
  // them on again.
  batsman.SetEnabled(false);
  auto& bowler = stage.bowler.SetActive(false).Add<BowlerPractice>();
  EquipPlayers(stage, bowler, batsman);
  // The names are the keys by which the figure's animator finds these callbacks, so they must stay
  // in step with its events.
  stage.bowler_figure.animator.Bind("ActiveSwipeScript", [&bowler] { bowler.ActiveSwipeScript(); });
  stage.bowler_figure.animator.Bind("GamePausedAfterSomeTime", [&bowler] { bowler.GamePausedAfterSomeTime(); });

  WireManager(stage, manager, bowler, batsman, view.camera);
  Object& how_to_play =
      AddHintCard(stage.screen, swipes ? "Instruc_" : "Instruc2_", swipes ? SwipeHint() : SecondSchemeHint()).object();
  // This reads the LOFT button back out of the manager's links, so it has to follow WireManager.
  bowler.links = {.manager_ = manager,
                  .setSpot_ = stage.marker.Add<SetBowlingSpot>(),
                  .MainCamera_ = view.camera,
                  .camera_animation = view.dolly,
                  .MovePlayer_ = side_step,
                  .second_scheme = scheme.controls,
                  .instructions = stage.instructions,
                  .Instruc_ = how_to_play,
                  .ArrowForLoftButton_ = AddLoftArrow(*manager.links->LoftBtn_)};
  batsman.links = {.manage_ = manager,
                   .BPractice_ = bowler,
                   .MovePlayer_ = side_step,
                   .secndControl_ = scheme.controls,
                   .instructions = stage.instructions,
                   .timing_bar = AddTimingBar(stage.screen),
                   .AccuracyText_ = {"AccuracyText", BuildGradeLabel},
                   .GenerateTextPoint_ =
                       theme::Group(stage.screen, "GenerateTextPoint_", At(anchor::kCentre, -280, -40, 0, 0)).object()};

  // The drill takes the batsman and bowler from the manager's links, so it too must come after
  // WireManager. It stays null in the scene without a drill.
  const Ref<SwipeScriptWithoutBowler> drill = with_drill ? &AddStrokeDrill(stage, manager) : nullptr;
  manager.links->drill = drill;
  // The first use of a zone can dismiss the how-to-play card in either scene; the drill hears of
  // it just where there is one. The drill reference is copied because the local is gone by the
  // time a touch arrives.
  scheme.controls.on_zone_used = [drill, &how_to_play, &instructions = stage.instructions](TouchControls::Zone zone) {
    instructions.Dismiss(how_to_play);
    if (drill) drill->FollowSecondScheme(zone);
  };
}

}  // namespace

void BuildBattingPractice(Scene& scene) { BuildNets(scene, /*with_drill=*/true); }

// The same nets, controls and hints as above, but the manager's drill is null and no drill board
// is built.
void BuildBattingPracticeVr(Scene& scene) { BuildNets(scene, /*with_drill=*/false); }

}  // namespace wickora

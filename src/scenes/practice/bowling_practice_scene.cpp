/*
 * Assembles bowling practice, in which the player aims a marker, chooses the swing and sends the
 * bowler in against a computer batsman. Touches and sticks report to the selector, whose BOWL
 * button starts the delivery through the selector and not through the bowler directly. Selector
 * and bowler hold links to each other, so both components are created before either is wired. The
 * hints and the place of the BOWL button depend on whether the selector uses a stick.
 */
#include "bowling/marker_controls.h"
#include "core/settings_keys.h"
#include "practice/manual_bowler.h"
#include "practice/practice_batsman.h"
#include "practice/practice_selector.h"
#include "scenes/bowling_props.h"
#include "scenes/camera_props.h"
#include "scenes/hint_card.h"
#include "scenes/practice/practice_scenes.h"
#include "scenes/practice/practice_stage.h"

namespace wickora {
namespace {

// The run-up shot starts here and reaches the delivery view at the end of the run-up time, looking
// at the same subject throughout.
constexpr Vec3 kBehindTheMark{0, 6.2f, -42};
constexpr float kRunUpSeconds = 3.1f;
constexpr float kCaptionSeconds = 2;

// It cuts from the aiming view to behind the bowler, and follows him in.
Animator& AddBowlersCamera(Scene& scene) {
  // Here the camera itself is animated, and its rig stays put. "Initial" has a single key and so
  // holds the aiming view. "Run" has its first key at time 0 behind the bowler, which makes the
  // cut, and its second at 3.1 seconds, which makes the follow.
  Object& camera = AddCamera(scene.Create("CameraRig"), "Main Camera", kAimingView, kAimingSubject, kDeliveryLens);
  return AddCameraMoves(camera, {{"Initial", {KeyOfView(0, kAimingView, kAimingSubject, Vec3(0))}},
                                 {"Run",
                                  {KeyOfView(0, kBehindTheMark, kDeliverySubject, Vec3(0)),
                                   KeyOfView(kRunUpSeconds, kDeliveryView, kDeliverySubject, Vec3(0))}}});
}

// The two schemes have cards with different names as well as different words, since one pushes a
// stick and the other taps arrows.
Object& AddSwingGuideline(Object& screen, bool sticks) {
  const Hint hint{sticks ? Gesture::SwipeAnyWay : Gesture::Tap, "CHOOSE THE SWING",
                  sticks ? "Push the left stick to swing the ball left or right, or up to bowl it straight."
                         : "Tap an arrow at the bottom left: swing it left, swing it right or bowl it straight."};
  return AddHintCard(screen, sticks ? "Guideline2_" : "Guideline_", hint).object();
}

// Both schemes share one card name here; only the words differ.
Object& AddAimingGuideline(Object& screen, bool sticks) {
  const Hint hint{Gesture::SwipeAnyWay, "AIM THE BALL",
                  sticks ? "Push the right stick to move the marker to where the ball should pitch."
                         : "Drag anywhere to move the marker to where the ball should pitch."};
  return AddHintCard(screen, "DraggingGuidelines_", hint).object();
}

void WireSelector(const PracticeStage& stage, SpeedoMeterScript& selector, BowlingManually& bowler) {
  // This has to come first, because the next line reaches through the selector's controls.
  AddAimingControls(stage.screen, stage.marker, selector);
  // Dragging and the stick get the same handler, so the selector learns that the player has aimed
  // whichever one is used.
  selector.controls->Drag_->on_aim = selector.controls->controls_->on_aim = [&selector] { selector.Aimed(); };
  const bool sticks = selector.UsesStick();
  // With sticks the button sits 308 above the screen's bottom instead of 124, which is 184 higher.
  Button& bowl = theme::PushButton(
      stage.screen, "BowlBtn_", "BOWL", At(anchor::kBottomRight, -28, sticks ? -308 : -124, 222, 96),
      [&selector] { selector.ReadyForBowlBtn(); }, theme::Tone::Primary);
  // The links are assigned as a whole, but the controls set up above are held apart from them and
  // survive.
  selector.links = {.BowlingMAnuallyPractice_ = bowler,
                    .instructions = stage.instructions,
                    .BowlBtn_ = bowl,
                    .Guideline_ = AddSwingGuideline(stage.screen, sticks),
                    .DraggingGuidelines_ = AddAimingGuideline(stage.screen, sticks),
                    .ReadyInstruction_ = AddButtonHint(bowl, "ReadyInstruction_", "Tap to run in")};
}

// Returns the backing that holds the text, so hiding or destroying the result removes the whole
// caption.
Object& AddCaption(Object& screen, const std::string& name, std::string words, const Place& place) {
  return *theme::Prompt(screen, name, std::move(words), place).object().parent();
}

}  // namespace

void BuildBowlingPractice(Scene& scene) {
  const PracticeStage stage = BuildPracticeStage(scene, "InstructionToggle_", keys::kInstructionsBowling);
  auto& selector = scene.Create("SwingSelector").Add<SpeedoMeterScript>();
  auto& bowler = stage.bowler.Add<BowlingManually>();
  auto& batsman = stage.batting_end.batsman.Add<BatsmanAIPractice>();
  // The players are equipped after their components are added, since the call takes both.
  EquipPlayers(stage, bowler, batsman);
  WireSelector(stage, selector, bowler);
  batsman.links = {.BowlerPractice_ = bowler, .ballPitchPos_ = stage.marker};
  // The swing caption is linked, so the bowler can change or hide it later, and its first words
  // suit pace bowling. The camera is also built here, as its animator is needed for nothing else.
  bowler.links = {.SpeedoMeter_ = selector,
                  .SwingMeter_ = AddCaption(stage.screen, "SwingMeter_", "Pace: the ball swings in the air",
                                            At(anchor::kBottomLeft, 28, -36, 300, 40)),
                  .camAnim_ = AddBowlersCamera(scene),
                  .menu = stage.menu};
  AddSkipButton(stage, "SkipBtnFunction", [&bowler] { bowler.SkipBtnFunction(); });
  // This caption removes itself after two seconds. It is in no links, so no component set up here
  // is left holding it.
  AddCaption(stage.screen, "BowlingModeText_", "Bowling practice", At(anchor::kTop, 0, 22, 320, 50))
      .DestroyAfter(kCaptionSeconds);
}

}  // namespace wickora

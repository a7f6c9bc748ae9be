/*
 * Builds the surroundings that a practice scene plays in and then joins its two players to them.
 * BuildPracticeStage makes the figures, the ground, the balls and two layers of screen, and
 * returns references to them in a PracticeStage. The scene then makes its own bowler and batsman
 * components and hands them to EquipPlayers, which needs that finished stage. The two button
 * helpers add to the same screens afterwards.
 */
#include "scenes/practice/practice_stage.h"

#include "art/props.h"
#include "core/ground.h"
#include "core/sounds.h"
#include "platform/audio/audio_source.h"
#include "presentation/sweeping_hint.h"
#include "scenes/bowling_props.h"
#include "scenes/sound.h"
#include "scenes/splash.h"

namespace wickora {
namespace {

constexpr KitColours kBatsmansKit{.shirt = 0x2a62e0, .trousers = 0x10245a, .trim = 0xffc531};
constexpr KitColours kBowlersKit{.shirt = 0xf58a2b, .trousers = 0x10245a, .trim = 0x10245a};

Instructions& AddInstructions(Object& screen, std::string toggle, std::string setting) {
  auto& instructions = screen.Add<Instructions>(std::move(setting));
  instructions.links = {theme::Switch(screen, std::move(toggle), "Instructions", At(20, 20, 250, 54), true)};
  return instructions;
}

PracticeMenu& AddMenu(Object& screen) {
  auto& menu = screen.Add<PracticeMenu>();
  // The button handlers hold the menu by reference, so it is added to the screen before them and
  // has to stay there as long as they do.
  theme::IconButton(screen, "PauseBtn", Icon::Pause, At(anchor::kTopRight, -18, 18, 64, 64),
                    [&menu] { menu.PauseBtn(); });
  const theme::DialogParts dialog = theme::Dialog(screen, "PanelPause_", "PRACTICE", 440, 364);
  theme::MenuButton(
      dialog.body, "ResumeBtn", Icon::Play, "RESUME", Strip(0, 72), [&menu] { menu.ResumeBtn(); },
      theme::Tone::Primary);
  theme::MenuButton(dialog.body, "RestartBtn", Icon::Restart, "RESTART", Strip(88, 72), [&menu] { menu.RestartBtn(); });
  theme::MenuButton(dialog.body, "ExitBtn", Icon::Home, "EXIT", Strip(176, 72), [&menu] { menu.ExitBtn(); });
  // The panel starts out of sight; the menu reaches it through the link below.
  dialog.root.Hide();
  menu.links = {.PanelPause_ = dialog.root.object(), .loading_ = BuildLoadingScreen(screen.scene())};
  return menu;
}

}  // namespace

PracticeStage BuildPracticeStage(Scene& scene, std::string instructions_toggle, std::string instructions_setting) {
  Object& bowler = scene.Create("Bowler", kPaceStartRightArm).SetLocalScale(Vec3(ground::kBowlerScale));
  // Layer 1 puts the instructions switch and the pause panel over "Controls", which is made
  // without a layer of its own.
  Object& overlay = theme::Screen(scene, "Overlay", 1).object();
  AddCrowdSound(scene.Create("CrowdSound"));
  return {.stadium = BuildStadium(scene),
          .balls = MakeBallTemplates({.dress = AddBallLook}),
          .marker = AddMarker(scene),
          .bowler = bowler,
          .bowler_figure = MakeFigure(
              bowler, {.outfit = Outfit::Bareheaded, .moves = "bowler", .kit = MakeTeamKit(kBowlersKit), .look = 4}),
          .batting_end = BuildBattingEnd(scene, MakeTeamKit(kBatsmansKit)),
          .screen = theme::Screen(scene, "Controls").object(),
          .instructions = AddInstructions(overlay, std::move(instructions_toggle), std::move(instructions_setting)),
          .menu = AddMenu(overlay)};
}

// Call it once for a stage, since each call adds another ball in the hand, another bowling end and
// another release sound.
void EquipPlayers(const PracticeStage& stage, PracticeBowler& bowler, Batsman& batsman) {
  const BattingEnd& end = stage.batting_end;
  end.shot_model.links = {
      .batsman_ = end.batsman, .NewBallSpwanPoints_ = end.launch_points, .BallPitchingPoint_ = stage.marker};
  EquipBatsman(batsman, end, stage.balls.struck);

  Animator& animator = stage.bowler_figure.animator;
  // This ball hangs from the figure's own ball joint and so follows the hand. It is a separate
  // object from the delivered ball.
  Object& ball_in_hand = stage.bowler_figure.ball.CreateChild("BallInHand");
  AddBallLook(ball_in_hand);
  bowler.rig = {.anim_ = animator,
                .end = AddBowlingEnd(stage.bowler.scene()),
                .Ball_ = stage.balls.delivered,
                .FakeBall_ = ball_in_hand,
                .source_ = AddSound(stage.bowler, sounds::kRelease),
                .Target_ = stage.marker,
                .Batsman_ = batsman,
                .Stumps_ = stage.stadium.striker_stumps};
  // The bowling animation calls these two by name at its own moments, so the names must match the
  // events in the clips. Both hold the bowler by reference, and it must outlive the bindings.
  animator.Bind("LockMovingSpot", [&bowler] { bowler.LockMovingSpot(); });
  animator.Bind("ThrowBall", [&bowler] { bowler.ThrowBall(); });
}

// The pause button covers 18 + 64 = 82 units from the right edge, so an offset of 96 leaves a gap
// of 14 between the two.
Button& AddSkipButton(const PracticeStage& stage, std::string name, theme::Action on_click) {
  return theme::PushButton(stage.screen, std::move(name), "SKIP", At(anchor::kTopRight, -96, 22, 120, 56),
                           std::move(on_click), theme::Tone::Quiet);
}

Object& AddButtonHint(Button& button, std::string name, std::string words) {
  // The pill starts 56 above the button's top and is 38 high, so it ends 18 above it, which leaves
  // room for the pointer. The name is copied here because the label's name is made from it next.
  Picture& pill = theme::Box(button, name, At(anchor::kTop, 0, -56, 226, 38), Rgb(0x071230, 0.85f), theme::kRound);
  theme::Label(pill, name + "Text", std::move(words), Inset(12, 0, 12, 0), {.size = 18});
  theme::Symbol(pill, "Pointer", Icon::Down, At(anchor::kBottom, 0, 16, 20, 20));
  pill.object().Add<SweepingHint>(Vec2(0, 3));
  return pill.object();
}

}  // namespace wickora

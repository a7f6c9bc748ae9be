/*
 * Puts the two batsmen of a match on the field and connects them to the rest of the cast.
 * AddBatting creates the striker, the two runners and the shot model and stores them in MatchCast.
 * WireBatting then links them to the manager, the bowler, the keeper and the controls, so those
 * must be in the cast by then. Whether a peer, the player or the computer bats decides the
 * striker's type in the first step, and the second step casts to that type without a check.
 */
#include "batting/computer_batsman.h"
#include "batting/mini_map.h"
#include "batting/pre_shot_movement.h"
#include "batting/run_controls.h"
#include "batting/runner.h"
#include "batting/swipe_batsman.h"
#include "batting/timing_bar.h"
#include "bowling/computer_bowler.h"
#include "bowling/player_bowler.h"
#include "core/edition.h"
#include "core/ground.h"
#include "core/settings_keys.h"
#include "duel/peer_batsman.h"
#include "fielding/field_manager.h"
#include "fielding/fielder.h"
#include "fielding/wicket_keeper.h"
#include "match/game_manager.h"
#include "match/innings_rules.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "scenes/batting_controls.h"
#include "scenes/batting_end.h"
#include "scenes/field_setting.h"
#include "scenes/match/match_cast.h"

namespace wickora {
namespace {

// The controls keep this far above the bottom of the screen, clear of the score bar.
constexpr float kAboveScoreBar = 100;

// The batsman is played on another device.
bool PeerBats(const MatchCast& cast) { return cast.manager.rules().two_devices && !cast.manager.rules().player_bats; }

void WireRunner(MatchCast& cast, NonStrikerBatsman& runner, NonStrikerBatsman& partner) {
  // Copies of the two links are taken now, so bowler and keeper must be set before the wiring; a
  // later change in the cast would not reach the runners.
  const auto break_wicket = [bowler = cast.bowler, keeper = cast.keeper](ThrowSide end) {
    end == ThrowSide::Bowler ? bowler->BreakWicket() : keeper->BreakWicket();
  };
  // Runners dive unbidden when the player does not bat, since the DIVE button is made only for a
  // batting player.
  runner.links = {.anim_ = *runner.object().Get<Animator>(),
                  .partner = partner,
                  .manager_ = cast.manager,
                  .BatsmanRunOut = break_wicket,
                  .dives_unbidden = !cast.player_bats()};
}

void AddMiniMap(MatchCast& cast) {
  Picture& map = theme::Box(cast.controls, "MiniMap_", At(anchor::kTopRight, -20, 100, 92, 224),
                            Color(Vec3(theme::kNight), 0.72f), 16);
  // The strip reaches half a unit beyond the stumps at both ends, so that their marks fall inside
  // it.
  const float pitch_length = 2 * (ground::kStumpsZ + 0.5f) * MiniMap::kScaleAlong;
  theme::Box(map, "Pitch", At(anchor::kCentre, 0, 0, 56, pitch_length), Rgb(0xcdb47c), 6);
  // The scale with either sign stands for an end, so one loop body draws both as mirror images.
  // The crease line lies 0.6 nearer the middle than kCreaseZ.
  for (const float end : {-MiniMap::kScaleAlong, MiniMap::kScaleAlong}) {
    theme::Box(map, "Crease", At(anchor::kCentre, 0, end * (ground::kCreaseZ - 0.6f), 56, 2), kWhite);
    theme::Box(map, "Stumps", At(anchor::kCentre, 0, end * ground::kStumpsZ, 14, 4), theme::kNight, 2);
  }
  const auto add_dot = [&map](Color color) -> Widget& {
    Picture& dot = theme::Box(map, "Runner", At(anchor::kCentre, 0, 0, 18, 18), color, theme::kRound);
    dot.border_width = 2;
    return dot;
  };
  map.Hide();
  cast.controls.Add<MiniMap>().links = {
      .MiniMap_ = map,
      .runners = {{{cast.striker_runner, add_dot(theme::kRed)}, {cast.non_striker, add_dot(theme::kBlue)}}}};
}

// The buttons keep a pointer to the RunControls script. It sits on the same controls object that
// the buttons are placed under.
void AddRunButtons(MatchCast& cast) {
  auto& calls = cast.controls.Add<RunControls>();
  const auto add_button = [&](std::string name, std::string label, float x, void (RunControls::*call)(),
                              theme::Tone tone) -> Button& {
    // Offsets count from the bottom right corner, so negative values move left and up. At x of
    // -20, -184 and -348 the buttons, 150 wide, stand 14 apart, and all are 148 above the bottom
    // edge.
    const Place place = At(anchor::kBottomRight, x, -kAboveScoreBar - 48, 150, 84);
    Button& button = theme::PushButton(cast.controls, name, label, place, std::bind_front(call, &calls), tone);
    button.Hide();
    return button;
  };
  // Each has a place of its own, so that a second tap on one never lands on another.
  const bool tv = IsTvEdition(cast.scene.engine());
  calls.links = {
      .manager_ = cast.manager,
      .striker = cast.striker,
      .striker_runner = cast.striker_runner,
      .non_striker = cast.non_striker,
      .keeper = cast.keeper,
      .RunBtn_ = add_button("RunBtn_", tv ? "OK: RUN" : "RUN", -20, &RunControls::RunBtnFunc, theme::Tone::Primary),
      .DontRunBtn_ = add_button("DontRunBtn_", "GO BACK", -184, &RunControls::RunCancelBtn, theme::Tone::Danger),
      .DiveBtn_ = add_button("DiveBtn_", "DIVE", -348, &RunControls::DiveNow, theme::Tone::Normal)};
}

// The card stays hidden here; the bowler receives it as TutorialImage. On a TV the control scheme
// is not looked at, as one hint for the remote serves both.
Object& AddTutorial(MatchCast& cast, bool second_scheme) {
  if (!IsTvEdition(cast.scene.engine())) {
    return AddHintCard(cast.controls, "TutorialImage", second_scheme ? SecondSchemeHint() : SwipeHint()).object();
  }
  const Hint remote{Gesture::ArrowKeys, "PRESS AN ARROW TO PLAY",
                    "Left hits to the off side, right to the leg side. Press OK to take a run."};
  return AddHintCard(cast.controls, "TutorialImageTv", remote).object();
}

// The two casts hold because AddBatting and AddBowling choose SwipeScript and BallThrowScript when
// the player bats. If either choice changes, this must change with it.
void WirePlayersBatsman(MatchCast& cast) {
  auto& striker = static_cast<SwipeScript&>(*cast.striker);
  auto& bowler = static_cast<BallThrowScript&>(*cast.bowler);
  // Any stored value other than 0 selects the second scheme.
  const bool second = cast.scene.engine().Shared<StoredSettings>().GetInt(keys::kControls) != 0;

  // The second scheme is built even when it is not chosen, because the striker's links and the
  // side-step switch both need its controls. Show decides whether it is seen.
  const SecondScheme scheme = AddSecondScheme(cast.controls, striker.object(), kAboveScoreBar);
  scheme.Show(second);
  TimingBar& timing_bar = AddTimingBar(cast.controls);
  striker.links = {.timing_bar = timing_bar, .Controls2_ = scheme.controls, .ballthrowScript_ = bowler};
  AddRunButtons(cast);
  bowler.TutorialImage = AddTutorial(cast, second);

  auto& side_step = striker.object().Add<MovePlayerBeforeShot>();
  // One switch governs both ways of moving before the shot. The side-step script obeys it in the
  // first scheme only, while the zones are told in either case.
  const auto allow_side_step = [&side_step, &zones = scheme.controls, second](bool allow) {
    side_step.SetEnabled(allow && !second);
    zones.PlayerMovement_ = allow;
  };
  allow_side_step(false);
  // These run in the order of a delivery. Taking guard allows movement; opening the shot input
  // first ends the movement and then enables the striker, whom AddBatting left disabled, so that
  // stepping is over before a shot can be played.
  cast.batting_manager->controls = {.take_guard = [allow_side_step] { allow_side_step(true); },
                                    .open_shot_input =
                                        [allow_side_step, &striker] {
                                          allow_side_step(false);
                                          striker.SetEnabled(true);
                                        },
                                    .hide_timing_bar = [&timing_bar] { timing_bar.Hide(); }};
}

// The casts rest on the choices made when the player does not bat: BatsmanAI in AddBatting and
// AutomaticBowling in AddBowling.
void WireComputersBatsman(MatchCast& cast) {
  static_cast<BatsmanAI&>(*cast.striker).links = {.ballPitchPos_ = cast.marker,
                                                  .AutoBowl_ = static_cast<AutomaticBowling&>(*cast.bowler),
                                                  .runner = cast.striker_runner,
                                                  .non_striker = cast.non_striker,
                                                  .keeper = cast.keeper};
}

}  // namespace

// Reads the marker, the ball templates, the field and the keeper from the cast, so AddBowling and
// the fielding must come first.
void AddBatting(MatchCast& cast) {
  const BattingEnd end = BuildBattingEnd(cast.scene, cast.batting_kit);
  // The peer is tested first, because the last branch would otherwise hand his batsman to the
  // computer.
  if (PeerBats(cast)) {
    cast.striker = end.batsman.Add<PeerBatsman>();
  } else if (cast.player_bats()) {
    cast.striker = end.batsman.Add<SwipeScript>();
  } else {
    cast.striker = end.batsman.Add<BatsmanAI>();
  }
  cast.striker->SetEnabled(false);
  EquipBatsman(*cast.striker, end, cast.balls.struck);
  // Both batsmen run with the same script, and the role tells them apart. The striker carries it
  // beside his batting script, on the same object.
  cast.striker_runner = end.batsman.Add<NonStrikerBatsman>(NonStrikerBatsman::Role::Striker);

  std::vector<Ref<Object>> fielders;
  // The shot model wants the objects and not their scripts. The list is taken once, so a fielder
  // added later would be missing from it.
  for (const Ref<NewFielderAI>& fielder : cast.field->links->AllFielders_) fielders.emplace_back(fielder->object());
  cast.shot_model = end.shot_model;
  end.shot_model.links = {.batsman_ = end.batsman,
                          .NewBallSpwanPoints_ = end.launch_points,
                          .BallPitchingPoint_ = cast.marker,
                          .Keeper_ = cast.keeper,
                          .Fielders_ = fielders};

  Object& partner = cast.scene.Create("NonStrikerEnd");
  partner.SetLocalScale(Vec3(kNonStrikerScale));
  MakeFigure(partner, {.outfit = Outfit::Batsman, .moves = "batsman", .kit = cast.batting_kit, .look = 2});
  cast.non_striker = partner.Add<NonStrikerBatsman>(NonStrikerBatsman::Role::NonStriker);
}

void WireBatting(MatchCast& cast) {
  cast.striker->match = {
      .manager_ = cast.manager, .bowler = cast.bowler, .Stumps_ = cast.stadium.striker_stumps.object()};
  // Each runner links to the other, so both must exist before either is wired.
  WireRunner(cast, *cast.striker_runner, *cast.non_striker);
  WireRunner(cast, *cast.non_striker, *cast.striker_runner);
  AddMiniMap(cast);
  // With a peer at bat there is no input or computer batsman to connect here, but the runners and
  // the map above are still needed.
  if (PeerBats(cast)) return;
  cast.player_bats() ? WirePlayersBatsman(cast) : WireComputersBatsman(cast);
}

}  // namespace wickora

// The bowler of a match, with his ball, his marker and, when the player bowls, the controls.
#include "art/figure.h"
#include "art/props.h"
#include "art/theme.h"
#include "batting/runner.h"
#include "batting/shot_model.h"
#include "batting/striker.h"
#include "bowling/ball_templates.h"
#include "bowling/bowler_fielding.h"
#include "bowling/computer_bowler.h"
#include "bowling/marker_controls.h"
#include "bowling/match_selector.h"
#include "bowling/player_bowler.h"
#include "core/edition.h"
#include "fielding/field_manager.h"
#include "fielding/wicket_keeper.h"
#include "match/game_manager.h"
#include "platform/audio/audio_source.h"
#include "presentation/camera_rigs.h"
#include "presentation/commentary.h"
#include "presentation/shot_classifier.h"
#include "presentation/six_flight.h"
#include "scenes/bowling_props.h"
#include "scenes/match/match_cameras.h"
#include "scenes/match/match_cast.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

constexpr int kBowlerLook = 10;
constexpr float kNonStrikerX = 2.3f;
constexpr float kBesideStumpsX = 1.1f;

// The likeness starts without a look, so it gets both the look and the highlight. The ball itself
// already has its look from the template's dress function.
void EquipStruckBall(Object& ball) {
  HighlightBall(ball);
  ball.Add<SixFlight>([](Object& likeness) {
    AddBallLook(likeness);
    HighlightBall(likeness);
  });
}

// The names must match the events in the bowler's clips letter for letter, odd spellings included.
// The clip therefore sets the moment at which the ball leaves his hand.
void BindClipEvents(MatchBowler& bowler, Animator& animator) {
  animator.Bind("LockMovingSpot", [&bowler] { bowler.LockMovingSpot(); });
  animator.Bind("ThrowBall", [&bowler] { bowler.ThrowBall(); });
  animator.Bind("BallUthao", [&bowler] { bowler.BallUthao(); });
  animator.Bind("RemoveTheBails", [&bowler] { bowler.RemoveTheBails(); });
  animator.Bind("SelecttCelebrationAnimation", [&bowler] { bowler.SelecttCelebrationAnimation(); });
}

// Used when the player bats. The spot and the bowler refer to each other, so both exist before
// either is linked.
void WireComputerBowler(MatchCast& cast, BallThrowScript& bowler) {
  MoveTargetSpotRandomly& spot = cast.marker->Add<MoveTargetSpotRandomly>();
  spot.links = {.bowling_ = bowler, .manager_ = cast.manager};
  const BattingCameraRigs rigs = AddBattingCameras(cast);
  bowler.stage = {
      .movingSpot_ = spot, .chase = rigs.chase, .CameraAnim_ = rigs.animation, .smothcamera_ = rigs.push_in};
}

Object& AddBowlButton(MatchCast& cast, SpeedoMeterScriptForGamePlay& selector) {
  const bool tv = IsTvEdition(cast.scene.engine());
  // With the stick on screen the button moves up by 184, from -104 to -288, to stay clear of it.
  // This is asked once, while building, so a later change of the setting would not move the
  // button.
  const bool above_stick = !tv && selector.UsesStick();
  return theme::PushButton(
             cast.controls, tv ? "bowlingbtnTv" : "BowlBtn_", tv ? "OK TO BOWL" : "BOWL",
             At(anchor::kBottomRight, -28, above_stick ? -288 : -104, 222, 96),
             [&selector] { selector.ReadyForBowlButton(); }, theme::Tone::Primary)
      .object();
}

void WirePlayerBowler(MatchCast& cast, AutomaticBowling& bowler) {
  auto& selector = cast.scene.Create("SwingSelector").Add<SpeedoMeterScriptForGamePlay>();
  AddAimingControls(cast.controls, *cast.marker, selector);
  // Either way of aiming puts the tutorial away. The selector's controls are read here, so
  // AddAimingControls, which is given the selector, has to run first.
  selector.controls->Drag_->on_aim = selector.controls->controls_->on_aim = [&selector] { selector.HideTutorial(); };
  const bool tv = IsTvEdition(cast.scene.engine());
  selector.links = {.bowlingManager_ = cast.bowling_manager,
                    .bowler = bowler,
                    .Marker_ = cast.marker,
                    .BowlBtn_ = AddBowlButton(cast, selector),
                    .BowlingDemoImg_ = AddAimingTutorial(cast.controls, tv ? "BowlingDemoImg_Tv" : "BowlingDemoImg_")};
  bowler.stage = {.speedoMeter_ = selector, .camAnim_ = AddBowlingCameras(cast)};
}

}  // namespace

// Creates what the rest of the cast links to: the marker, the ball templates and a bowler without
// a figure. AddBatting reads the first two, so this comes before it. The commentary must already
// be in the cast, since the equip function copies that link.
void AddBowling(MatchCast& cast) {
  cast.marker = AddMarker(cast.scene);
  cast.balls = MakeBallTemplates(
      {.judge = &cast.manager, .dress = AddBallLook, .equip = [commentary = cast.commentary](Object& ball) {
         ball.Add<BallScriptForCommentry>(*commentary);
         // BallScript must be on the ball by now. Its flag tells the struck ball from the
         // delivered one, and only the struck ball gets the highlight and the six's flight.
         if (ball.Get<BallScript>()->HittedWithBat_) EquipStruckBall(ball);
       }});

  Object& body =
      cast.scene.Create("Bowler", kPaceStartRightArm).SetTag("Bowler").SetLocalScale(Vec3(ground::kBowlerScale));
  // Despite its name, AutomaticBowling is the bowler whom the player controls, and BallThrowScript
  // is the one who bowls when the player bats. WireBowling repeats this test to get the right type
  // back.
  if (cast.player_bats()) {
    cast.bowler = body.Add<BallThrowScript>();
  } else {
    cast.bowler = body.Add<AutomaticBowling>();
  }
}

// Needs the striker, both runners, the shot model, the keeper and the field in the cast, so it
// follows AddBatting and the fielding.
void WireBowling(MatchCast& cast) {
  MatchBowler& bowler = *cast.bowler;
  Object& body = bowler.object();
  const Figure figure = MakeFigure(
      body, {.outfit = Outfit::Bareheaded, .moves = "bowler", .kit = cast.fielding_kit, .look = kBowlerLook});
  BindClipEvents(bowler, figure.animator);
  // This ball has a look but no body or ball script. As a child of the figure's ball it follows
  // the hand, and the bowler gets it as FakeBall_.
  Object& ball_in_hand = figure.ball.CreateChild("BallInHand");
  AddBallLook(ball_in_hand);

  BowlerFielding& fielding = body.Add<BowlerFielding>();
  // The bowler's end lies at negative z. The two places are 1.1 to either side of its stumps.
  fielding.links = {.bowler = bowler,
                    .WicketPosLeft_ = {-kBesideStumpsX, 0, -ground::kStumpsZ},
                    .WicketPosRight_ = {kBesideStumpsX, 0, -ground::kStumpsZ}};
  bowler.links = {
      .anim_ = figure.animator,
      .fielding = fielding,
      .manager_ = cast.manager,
      .BatsmanScript_ = cast.striker,
      .striker_runner = cast.striker_runner,
      .NonStrikerBatsman_ = cast.non_striker,
      .KeeperScript_ = cast.keeper,
      .fieldManager_ = cast.field,
      .commonScript_ = cast.shot_model,
      .NonStrikerStumps_ = cast.stadium.bowler_stumps,
      .Target_ = cast.marker,
      .Ball_ = cast.balls.delivered,
      .FakeBall_ = ball_in_hand,
      .end = AddBowlingEnd(cast.scene),
      .NonStrikerBatsmanPos_ = {Vec3(-kNonStrikerX, 0, -ground::kCreaseZ), Vec3(kNonStrikerX, 0, -ground::kCreaseZ)},
      .source_ = AddSound(body)};

  // Get finds the script because AddBowling made the same choice; a mismatch would leave nothing
  // to dereference.
  if (cast.player_bats()) {
    WireComputerBowler(cast, *body.Get<BallThrowScript>());
  } else {
    WirePlayerBowler(cast, *body.Get<AutomaticBowling>());
  }
}

}  // namespace wickora

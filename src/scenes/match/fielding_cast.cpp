/*
 * Puts the fielding side and the two umpires on the ground, then joins them to the rest of the
 * cast. AddFielding creates each figure with its script, binds the names its animations call to
 * that script's methods, and enters the scripts in the cast. WireFielding runs in the second
 * round, because it reads the bowler, batsmen, shot model and balls that other areas enter. The
 * two halves also meet through the scene itself: wiring looks up again, by type or by name, the
 * parts that adding hung on each body.
 */
#include "art/figure.h"
#include "art/props.h"
#include "batting/runner.h"
#include "batting/shot_model.h"
#include "batting/striker.h"
#include "bowling/match_bowler.h"
#include "core/ground.h"
#include "core/sounds.h"
#include "fielding/field_manager.h"
#include "fielding/fielder.h"
#include "fielding/umpire.h"
#include "fielding/wicket_keeper.h"
#include "match/innings_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "scenes/decision_props.h"
#include "scenes/field_figures.h"
#include "scenes/field_setting.h"
#include "scenes/match/match_cast.h"
#include "scenes/sound.h"

namespace wickora {

namespace {

// Adding and wiring share this name. The wiring dereferences what FindChild returns without a
// check, so each fielder and the keeper must have been given a child with exactly this name.
constexpr char kHeldBall[] = "Held ball";

void AddField(MatchCast& cast) {
  Object& field = cast.scene.Create("FieldManager");
  cast.field = field.Add<NewFieldManager>();
  std::vector<Ref<NewFielderAI>> fielders;
  for (const FieldingPosition& position : kFieldSetting) {
    Object& body = field.CreateChild(position.name, position.spot);
    // Counted before the fielder joins the list, so the first gets look 0 and the second look 1.
    // The keeper has 9.
    const int look = static_cast<int>(fielders.size());
    const Figure figure = PlaceFigure(body, kFielderScale, {Outfit::Fielder, "fielder", cast.fielding_kit, look});
    // Only a place in the hand: unlike the keeper's held ball it is given no look. WireField
    // passes it on as Hands_.
    figure.ball.CreateChild(kHeldBall);

    auto& fielder = body.Add<NewFielderAI>(position.leg_side());
    // `fielder` refers to the component itself and not to a local copy, so these callbacks stay
    // good after the loop turn ends, for as long as the component lives.
    figure.animator.Bind("BallUthao", [&fielder] { fielder.BallUthao(); });
    figure.animator.Bind("BallThrowFunc", [&fielder] { fielder.BallThrowFunc(); });
    figure.animator.Bind("SelectFilderNextIdleAnimation", [&fielder] { fielder.SelectFilderNextIdleAnimation(); });
    figure.animator.Bind("SelecttCelebrationAnimation", [&fielder] { fielder.SelecttCelebrationAnimation(); });
    fielders.emplace_back(fielder);
  }
  // WireField walks this list, so a fielder left out of it would get no links.
  cast.field->links = {fielders};
}

void AddKeeper(MatchCast& cast) {
  Object& body = cast.scene.Create("Keeper", {0, 0, ground::kKeeperUpZ});
  const Figure figure = PlaceFigure(body, kKeeperScale, {Outfit::Keeper, "keeper", cast.fielding_kit, 9});
  // Hidden at first. WireKeeper hands this one object over twice, as the ball to show and as the
  // place a throw starts from.
  AddBallLook(figure.ball.CreateChild(kHeldBall).SetActive(false));
  // WireKeeper takes an AudioSource from this body without a check, so the sound has to be added
  // in the first round.
  AddSound(body, sounds::kGloves);

  auto& keeper = body.Add<WicketKeeperScript>();
  figure.animator.Bind("BallUthao", [&keeper] { keeper.BallUthao(); });
  figure.animator.Bind("BallThrowFunc", [&keeper] { keeper.BallThrowFunc(); });
  figure.animator.Bind("RemoveTheBails", [&keeper] { keeper.RemoveTheBails(); });
  figure.animator.Bind("SelecttCelebrationAnimation", [&keeper] { keeper.SelecttCelebrationAnimation(); });
  figure.animator.Bind("SelecttDisappointedAnimation", [&keeper] { keeper.SelecttDisappointedAnimation(); });
  cast.keeper = keeper;
}

void AddUmpires(MatchCast& cast) {
  Object& body = cast.scene.Create("Umpire", kUmpireSpot).SetTag("Umpire");
  PlaceFigure(body, kUmpireScale, {.outfit = Outfit::Umpire, .moves = "umpire", .look = 3});
  cast.umpire = body.Add<UmpireScriptVR>();

  // A figure without a script. The cast therefore holds him as a plain object, and WireUmpire has
  // nothing to do for him.
  Object& square_leg = cast.scene.Create("Square-leg umpire", kSquareLegUmpireSpot);
  PlaceFigure(square_leg, kUmpireScale, {.outfit = Outfit::Umpire, .moves = "umpire", .look = 6});
  cast.square_leg_umpire = square_leg;

  // Close enough to keep the stumps, and whoever stands by them, out of the picture.
  Object& camera = cast.umpire_view.CreateChild("Umpire camera", kUmpireSpot + Vec3(-0.8f, 1.7f, 3));
  // Camera and aim are both 0.8 to the same side of the umpire's spot, so the view runs straight
  // along z, rising 0.05 over 3 units, and leaves him off centre.
  camera.LookAt(kUmpireSpot + Vec3(-0.8f, 1.75f, 0)).Add<Camera>(48.f);
}

void WireField(MatchCast& cast) {
  for (const Ref<NewFielderAI>& fielder : cast.field->links->AllFielders_) {
    // Batsman_ is the striker's running component, not the Striker that plays the shots. Both
    // runners come from AddBatting.
    fielder->links = {.anim_ = *fielder->object().Get<Animator>(),
                      .manager_ = cast.manager,
                      .field = cast.field,
                      .Batsman_ = cast.striker_runner,
                      .non_striker = cast.non_striker,
                      .Bowler_ = cast.bowler,
                      .Keeper_ = cast.keeper,
                      .Hands_ = *fielder->object().FindChild(kHeldBall)};
  }
}

void WireKeeper(MatchCast& cast) {
  Object& body = cast.keeper->object();
  Object& held_ball = *body.FindChild(kHeldBall);
  // The umpire and the striker's stumps are dereferenced here, so AddUmpires must have run and the
  // stadium must stand.
  cast.keeper->links = {.anim_ = *body.Get<Animator>(),
                        .manager_ = cast.manager,
                        .bowler = cast.bowler,
                        .striker = cast.striker,
                        .runner = cast.non_striker,
                        .shot_model = cast.shot_model,
                        .fieldManager_ = cast.field,
                        .source_ = *body.Get<AudioSource>(),
                        .umpire = cast.umpire->object(),
                        .FakeBall_ = held_ball,
                        .BallForThrow_ = cast.balls.thrown,
                        .BallSpawnPoint_ = held_ball,
                        .KeeperWicketNearPos_ = kKeeperSpotsByTheStumps,
                        .StumpsStrikerEnd = cast.stadium.striker_stumps.object()};
}

void WireUmpire(MatchCast& cast) {
  Object& beside_him = cast.umpire_view.CreateChild("Decision place", kUmpireSpot + Vec3(-2.3f, 2.5f, -1.5f));
  cast.umpire->links = {
      .anim_ = *cast.umpire->object().Get<Animator>(),
      .manager = cast.manager,
      .runner = cast.non_striker,
      .DecisionObjects_ = {DecisionPropTemplate(DecisionProp::Six), DecisionPropTemplate(DecisionProp::Four),
                           DecisionPropTemplate(DecisionProp::Out), DecisionPropTemplate(DecisionProp::Wide)},
      .BoundaryPlace_ = beside_him,
      .OutPlace_ = beside_him};
}

}  // namespace

// Components start in the order they are added: the keeper first, then the field manager, the
// fielders and the umpire.
void AddFielding(MatchCast& cast) {
  AddKeeper(cast);
  AddField(cast);
  AddUmpires(cast);
}

void WireFielding(MatchCast& cast) {
  WireKeeper(cast);
  WireField(cast);
  WireUmpire(cast);
}

}  // namespace wickora

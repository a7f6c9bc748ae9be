// The players and the umpire of the headset match, with their balls and the marker.
#include "art/effects.h"
#include "art/held_bat.h"
#include "art/props.h"
#include "bowling/ball_bodies.h"
#include "core/sounds.h"
#include "fielding/steering.h"
#include "headset/devices/tracked_bat.h"
#include "headset/headset_ball.h"
#include "headset/headset_batsman.h"
#include "headset/headset_bowler.h"
#include "headset/headset_bowler_fielding.h"
#include "headset/headset_field.h"
#include "headset/headset_keeper.h"
#include "headset/headset_match.h"
#include "headset/headset_umpire.h"
#include "presentation/headset_commentary.h"
#include "presentation/shot_classifier.h"
#include "scenes/bowling_props.h"
#include "scenes/field_setting.h"
#include "scenes/mirror/mirror_cast.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

constexpr Vec3 kNonStrikersStand{2.3f, 0, -ground::kCreaseZ};
constexpr Vec3 kWalkBackPoint{2.2f, 0, -9.5f};  // A left-armer's.
// Metres from the ground's origin, compared with a strict greater-than: a fielder at {30, 0, 40}
// is exactly 50 out and does not count as a boundary fielder.
constexpr float kBoundaryFieldersFrom = 50;

// The bearings of the five widest gaps in the field, and how far out they are entered.
constexpr float kGapBearings[] = {-88, -43, 62, 135, -147};
constexpr float kGapDistance = 38;
// The centre is half the height, so the box stands on the grass and reaches up to 3.
constexpr BoxShape kGapShape{.size = {9, 3, 2}, .centre = {0, 1.5f, 0}};

// In the bat's own space.
struct BatPart {
  const char* tag;
  BoxShape shape;
};
// The three boxes meet without a gap or an overlap down the bat: the handle runs from y 0 to
// -0.34, the next from -0.34 to -0.60 and the last from -0.60 to -0.96. Change one and its
// neighbours must follow.
constexpr BatPart kBatParts[] = {{"Handle", {{0.04f, 0.34f, 0.04f}, {0, -0.17f, 0}}},
                                 {"Bat", {{0.13f, 0.26f, 0.05f}, {0, -0.47f, 0}}},
                                 {"Middle", {{0.13f, 0.36f, 0.05f}, {0, -0.78f, 0}}}};

// Stands a figure on the grass, looking at the striker.
Figure AddActor(Object& body, float scale, const FigureSetup& setup) {
  Face(body.SetLocalScale(Vec3(scale)), {0, 0, ground::kCreaseZ});
  return MakeFigure(body, setup);
}

// A ball to look at only: it has no body or ball script, and it moves with the figure because it
// hangs from the figure's own ball object. It starts visible, so callers whose figure begins
// empty-handed switch it off.
Object& AddBallInHand(const Figure& figure) {
  Object& ball = figure.ball.CreateChild("BallInHand");
  AddBallLook(ball);
  return ball;
}

// The recipe runs for every ball made from the template, long after this call. It therefore
// captures the manager and the commentary themselves and not the cast. The kind decides the parts:
// a played ball gets the struck body as a trigger and the commentary script, a delivered one the
// solid body and BatPartsScript, and a replay ball the solid body with neither script.
Template HeadsetBallTemplate(MirrorCast& cast, std::string name, BallScript_::Kind kind) {
  return {std::move(name), [&manager = cast.manager, &commentary = cast.commentary, kind](Object& ball) {
            const bool played = kind == BallScript_::Kind::Played;
            // A replay ball stays untagged, so a check for the tag "Ball" passes it over.
            if (kind != BallScript_::Kind::Replay) ball.SetTag("Ball");
            ball.Add<Body>(played ? kStruckBody : kDeliveredBody).is_trigger = played;
            const BallScript_& script = ball.Add<BallScript_>(manager, kind);
            // BallScript_ must already be on the ball, since the commentary script is given its
            // HittedWithBat_.
            if (played) ball.Add<BallScriptForCommentry_>(commentary, script.HittedWithBat_);
            if (kind == BallScript_::Kind::Delivered) ball.Add<BatPartsScript>();
            AddBallLook(ball);
          }};
}

// Sets up the bowler's end: the bowler with his two scripts, the non-striker, and a collider and
// tag for the stumps the stadium already holds.
void AddHeadsetBowler(MirrorCast& cast) {
  Object& body = cast.GameScene_.CreateChild("Bowler", kPaceStartRightArm).SetTag("Bowler");
  const Figure figure = AddActor(body, ground::kBowlerScale, {Outfit::Bareheaded, "bowler", cast.fielding_kit, 10});
  Object& non_striker = cast.GameScene_.CreateChild("NonStrikerEnd", kNonStrikersStand);
  const Figure partner = AddActor(non_striker, kNonStrikerScale, {Outfit::Batsman, "batsman", cast.batting_kit, 2});
  Object& stumps = cast.stadium.bowler_stumps.object().SetTag("2ndWicket");
  // Raised by half its height, so the box starts at the foot of the stumps.
  stumps.Add<Collider>(BoxShape{kWicketSize, kUp * kWicketSize.y / 2.0f});

  // The two scripts link to each other, so both are added before either one's links are filled.
  auto& bowler = body.Add<BallThrowScript_>();
  auto& fielding = body.Add<HeadsetBowlerFielding>();
  // Multiplying by this flips x and so mirrors a point across the pitch: the walk-back point {2.2,
  // 0, -9.5} becomes {-2.2, 0, -9.5}. Both lists below hold the mirrored point first and the
  // constant as written second, so the order must stay the same in the two.
  const Vec3 across{-1, 1, 1};
  bowler.links = {.manager_ = cast.manager,
                  .anim_ = figure.animator,
                  .fielding = fielding,
                  .source_ = AddSound(body),
                  .FakeBall_ = AddBallInHand(figure),
                  .Ball_ = HeadsetBallTemplate(cast, "Ball", BallScript_::Kind::Delivered),
                  .ReplayBall_ = HeadsetBallTemplate(cast, "ReplayBall", BallScript_::Kind::Replay),
                  .end = AddBowlingEnd(cast.scene),
                  .NonStrikerBatsman_ = partner.animator,
                  .NonStrikerBatsmanPos_ = {kNonStrikersStand * across, kNonStrikersStand},
                  .NonStrikerStumps_ = cast.stadium.bowler_stumps};
  fielding.links = {.bowler = bowler, .first_points = {kWalkBackPoint * across, kWalkBackPoint}};
  // The names are the events in the figure's animations, and must match them exactly. BallUthao
  // goes to the fielding script, the rest to the bowling script.
  figure.animator.Bind("LockMovingSpot", [&bowler] { bowler.LockMovingSpot(); });
  figure.animator.Bind("ThrowBall", [&bowler] { bowler.ThrowBall(); });
  figure.animator.Bind("KeeperSit", [&bowler] { bowler.KeeperSit(); });
  figure.animator.Bind("ShowStats", [&bowler] { bowler.ShowStats(); });
  figure.animator.Bind("SmallReset", [&bowler] { bowler.SmallReset(); });
  figure.animator.Bind("BallUthao", [&fielding] { fielding.BallUthao(); });
  figure.animator.Bind("SelecttCelebrationAnimation", [&bowler] { bowler.SelecttCelebrationAnimation(); });
  cast.bowler = bowler;
}

// The client places the spot, so it does not wander.
void AddHeadsetMarker(MirrorCast& cast) {
  cast.marker = AddMarker(cast.scene);
  cast.marker->SetParent(&cast.GameScene_);
  cast.marker->Add<MoveTargetSpotRandomly_>(cast.manager).Stop_ = true;
  // Only the children are hidden. The marker itself stays active, so its looks can be switched on
  // without touching the object that carries the script.
  for (Object* look : cast.marker->children()) look->SetActive(false);
}

// The batsman is in two places: the script and the blade's colliders are on the bat the player
// holds, while the body is a bare capsule at the stance. The fielders later read that body from
// these links.
void AddHeadsetBatsman(MirrorCast& cast) {
  // Each part has its own object and tag, so a contact can be told apart by where on the bat it
  // fell.
  for (const BatPart& part : kBatParts) cast.bat.CreateChild(part.tag).SetTag(part.tag).Add<Collider>(part.shape);
  Object& body = cast.GameScene_.CreateChild("PlayerBody", ground::kStrikerStance).SetTag("Batsman");
  body.Add<Collider>(CapsuleShape{.radius = 0.2f, .height = 1.8f, .centre = {0, 0.9f, 0}});

  cast.batsman = cast.bat.Add<HTCBatsman>();
  // ContactPoint lies at y -0.74, inside the "Middle" box, which spans -0.60 to -0.96. Move the
  // boxes and this point should be checked with them.
  cast.batsman->links = {.manager_ = cast.manager,
                         .source_ = AddSound(cast.bat),
                         .Stumps_ = cast.stadium.striker_stumps,
                         .ContactPoint_ = cast.bat.CreateChild("ContactPoint", {0, -0.74f, 0}, {-90, 0, 0}),
                         .toe = cast.bat.CreateChild("Toe", {0, -kHeldBatLength, 0}),
                         .PlayerBody_ = body,
                         .NewFakeBall_ = HeadsetBallTemplate(cast, "Ball Played", BallScript_::Kind::Played)};
}

void AddHeadsetKeeper(MirrorCast& cast) {
  Object& body = cast.GameScene_.CreateChild("Keeper", {0, 0, ground::kKeeperUpZ});
  const Figure figure = AddActor(body, kKeeperScale, {Outfit::Keeper, "headset_keeper", cast.fielding_kit, 9});
  auto& keeper = body.Add<WicketKeeperScript_>();
  // The ball in the gloves is switched off from the start, and the script holds it to show it when
  // needed.
  keeper.links = {.manager_ = cast.manager,
                  .anim_ = figure.animator,
                  .source_ = AddSound(body, sounds::kGloves),
                  .FakeBall_ = AddBallInHand(figure).SetActive(false)};
  figure.animator.Bind("BallUthao", [&keeper] { keeper.BallUthao(); });
  figure.animator.Bind("ShowStats", [&keeper] { keeper.ShowStats(); });
  figure.animator.Bind("SelecttCelebrationAnimation", [&keeper] { keeper.SelecttCelebrationAnimation(); });
  cast.keeper = keeper;
}

// Needs cast.field and cast.batsman to be set already: the fielder hangs under the first and takes
// the striker's body from the second.
FilderAI_& AddHeadsetFielder(MirrorCast& cast, const FieldingPosition& position, int look) {
  Object& body = cast.field->object().CreateChild(position.name, position.spot);
  const Figure figure = AddActor(body, kFielderScale, {Outfit::Fielder, "headset_fielder", cast.fielding_kit, look});
  Object& ball = AddBallInHand(figure).SetActive(false);

  auto& fielder = body.Add<FilderAI_>();
  fielder.LeftSide_ = position.leg_side();
  fielder.BoundaryFieder_ = glm::length(position.spot) > kBoundaryFieldersFrom;
  fielder.links = {.manager_ = cast.manager,
                   .anim_ = figure.animator,
                   .Batsman_ = cast.batsman->links->PlayerBody_,
                   .fakeBall_ = ball};
  figure.animator.Bind("BallUthao", [&fielder] { fielder.BallUthao(); });
  figure.animator.Bind("ThrowFunc", [&fielder] { fielder.ThrowFunc(); });
  // Bound straight to the ball and not to the script: this event does nothing but empty the hand.
  figure.animator.Bind("BallThrowFunc", [&ball] { ball.SetActive(false); });
  figure.animator.Bind("SelectFilderNextIdleAnimation", [&fielder] { fielder.SelectFilderNextIdleAnimation(); });
  figure.animator.Bind("SelecttCelebrationAnimation", [&fielder] { fielder.SelecttCelebrationAnimation(); });
  return fielder;
}

void AddHeadsetField(MirrorCast& cast) {
  cast.field = cast.GameScene_.CreateChild("FieldManager").Add<FielderManager_>();
  std::vector<Ref<FilderAI_>> fielders;
  // The look goes up by one with each position, so no two fielders are given the same number.
  for (int look = 0; const FieldingPosition& position : kFieldSetting) {
    fielders.emplace_back(AddHeadsetFielder(cast, position, look++));
  }
  cast.field->links = {.AllFielders_ = fielders, .manager_ = cast.manager};

  for (const float bearing : kGapBearings) {
    // One bearing both places the box and turns it, so its 9-wide side lies across the line from
    // the middle.
    Object& gap = cast.GameScene_.CreateChild("Gap", FromYaw(bearing) * kForward * kGapDistance, {0, bearing, 0});
    gap.SetTag("Gap").Add<Collider>(kGapShape, true);
    cast.gaps.emplace_back(gap);
  }
}

// Places that point at the sky, at those bearings round the ground.
Object& AddEffectPlaces(Scene& scene, std::string name, float radius, std::initializer_list<float> bearings) {
  // Made at the root of the scene and not under GameScene_, so hiding the actors does not hide the
  // effects.
  Object& places = scene.Create(std::move(name));
  for (const float bearing : bearings) places.CreateChild("Place", FromYaw(bearing) * kForward * radius, {-90, 0, 0});
  return places;
}

void AddHeadsetUmpire(MirrorCast& cast) {
  Object& body = cast.GameScene_.CreateChild("Umpire", kUmpireSpot).SetTag("Umpire");
  const Figure figure = AddActor(body, kUmpireScale, {.outfit = Outfit::Umpire, .moves = "umpire", .look = 3});
  Object& fires =
      AddEffectPlaces(cast.scene, "Fire Positions", ground::kBoundaryRadius + 1, {-165, -152, 152, 165, -20, 20});
  Object& rockets = AddEffectPlaces(cast.scene, "Fire Works Positions", 110, {-160, 180, 160, -20, 20});
  std::vector<Template> fireworks;
  // One template for each place, numbered alike: the five bearings above give 0 to 4. Adding a
  // bearing adds a template with it.
  for (int i = 0; i < std::ssize(rockets.children()); ++i) fireworks.push_back(FireworksTemplate(i));

  auto& umpire = body.Add<UmpireScriptVR_>();
  // The idle pose is read after AddActor has turned him, so it includes his facing as well as his
  // spot.
  umpire.links = {.manager_ = cast.manager,
                  .anim_ = figure.animator,
                  .UmpireIdlePosition_ = body.pose(),
                  .FirePositionsContainer = fires,
                  .FireWorksContainer = rockets,
                  .FireEffect = FireTemplate(),
                  .fireWorks = fireworks};
  // The animation event carries a plain number, so the numbers in the umpire's moves have to agree
  // with the values of UmpireDecision.
  figure.animator.Bind("CreateInstantEffects",
                       [&umpire](int decision) { umpire.CreateInstantEffects(static_cast<UmpireDecision>(decision)); });
  cast.umpire = umpire;
}

}  // namespace

// Fills the Refs that MirrorCast starts without. The batsman must come before the field, because
// each fielder reads cast.batsman while being made; the other steps do not use one another's Refs.
void AddHeadsetActors(MirrorCast& cast) {
  // The client scores the boundaries, so nothing need keep a six out of the stands.
  cast.stadium.boundary.Get<Collider>()->SetEnabled(false);
  AddHeadsetBowler(cast);
  AddHeadsetMarker(cast);
  AddHeadsetBatsman(cast);
  AddHeadsetKeeper(cast);
  AddHeadsetField(cast);
  AddHeadsetUmpire(cast);
}

}  // namespace wickora

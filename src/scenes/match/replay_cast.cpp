/*
 * Sets up the replay beside the running match: recorders go on the live actors, and each recorder
 * has a double under one parent that starts inactive. AddReplays directs the work. It makes the
 * ReplayPlayer first, since each recorder refers to it, then doubles the actors and the ball, and
 * last fills the player's links with the collected recorders, the cameras and the caption. Live
 * people and stumps are moved to layers that the replay cameras hide, which leaves the doubles in
 * view without the originals.
 */
#include "scenes/match/replay_cast.h"

#include "art/figure_casting.h"
#include "art/props.h"
#include "batting/runner.h"
#include "batting/striker.h"
#include "bowling/match_bowler.h"
#include "fielding/field_manager.h"
#include "fielding/fielder.h"
#include "fielding/umpire.h"
#include "fielding/wicket_keeper.h"
#include "match/game_manager.h"
#include "match/innings_manager.h"
#include "platform/render/ribbons.h"
#include "presentation/replay_player.h"
#include "presentation/replay_record.h"
#include "scenes/camera_props.h"
#include "scenes/match/match_cameras.h"
#include "scenes/match/match_screens.h"

namespace wickora {
namespace {

constexpr int kRecordedFrames = 600;

// Each looks across the pitch, square on, at the far side of the ground.
constexpr Vec3 kBoundaryGantry{-42, 11, -6};

// Makes the recorders, each with its double.
struct Understudies {
  ReplayPlayer& player;
  Object& doubles;
  std::vector<Ref<ReplayRecord>> recorders{};

  // The double hangs under the shared doubles object and not under the actor, so it does not
  // follow the live actor. It begins at the actor's present pose, and the recorder stays on the
  // actor itself.
  ReplayRecord& Record(Object& actor, ReplayKind kind) {
    ReplayRecord& recorder = actor.Add<ReplayRecord>(kind);
    recorder.replay_Player = player;
    recorder.FakeTransform = doubles.CreateChild(actor.name() + " double").SetPose(actor.pose());
    recorders.emplace_back(recorder);
    return recorder;
  }

  // The double is cast from the actor's own setup, so both look alike. Root motion is off to keep
  // the double's clips from carrying it away from the place it is given.
  void AddPerson(Object& actor, ReplayKind kind, Ref<Object> ball_in_hand = nullptr) {
    DrawOnLayer(actor, MatchLayer::People);
    ReplayRecord& recorder = Record(actor, kind);
    const Figure figure = MakeFigure(*recorder.FakeTransform, SetupOf(actor));
    figure.animator.root_motion = false;
    // Without a ball in hand both ball fields of the recorder stay unset. Here the bowler and the
    // keeper pass one.
    if (!ball_in_hand) return;
    recorder.ball_in_hand = ball_in_hand;
    recorder.doubles_ball = figure.ball;
    AddBallLook(figure.ball);
  }

  void AddStumps(Object& stumps) {
    DrawOnLayer(stumps, MatchLayer::Stumps);
    AddStumpsLook(*Record(stumps, ReplayKind::Stump).FakeTransform);
  }

  // For the ball the double is itself the ball to show, so both fields name one object. The trail
  // exists only once the looks have been added, so halving its width has to come after them.
  ReplayRecord& AddBall(Object& holder) {
    ReplayRecord& recorder = Record(holder, ReplayKind::Ball);
    recorder.doubles_ball = recorder.FakeTransform;
    AddBallLook(*recorder.FakeTransform);
    HighlightBall(*recorder.FakeTransform);
    recorder.FakeTransform->Get<TrailRenderer>()->width /= 2;  // It is seen from much closer.
    return recorder;
  }
};

void DoubleTheActors(MatchCast& cast, Understudies& understudies) {
  understudies.AddPerson(cast.bowler->object(), ReplayKind::Bowler, cast.bowler->links->FakeBall_);
  understudies.AddPerson(cast.keeper->object(), ReplayKind::Keeper, cast.keeper->links->FakeBall_);
  understudies.AddPerson(cast.striker->object(), ReplayKind::Batsman);
  understudies.AddPerson(cast.non_striker->object(), ReplayKind::NonStriker);
  for (const auto& fielder : cast.field->links->AllFielders_) {
    understudies.AddPerson(fielder->object(), ReplayKind::Fielder);
  }
  understudies.AddPerson(cast.umpire->object(), ReplayKind::Umpire);
  understudies.AddPerson(*cast.square_leg_umpire, ReplayKind::Umpire);
  understudies.AddStumps(cast.stadium.striker_stumps.object());
  understudies.AddStumps(cast.stadium.bowler_stumps.object());
}

std::array<Link<Object>, ReplayPlayer::kViewCount> AddReplayCameras(Object& parent, Object& ball, Object& striker) {
  const auto add = [&parent](std::string name, Vec3 position, Vec3 subject, float lens) -> Object& {
    Object& camera = AddCamera(parent, std::move(name), position, subject, lens);
    LookPastThePlayers(camera);
    // Hidden here and not in LookPastThePlayers, because the stumps have doubles in a replay,
    // while other users of that function may still want the real ones.
    HideFrom(camera, MatchLayer::Stumps);
    return camera.SetActive(false);
  };
  const auto on_the_boundary = [&](std::string name, float side) -> Object& {
    // Side mirrors the gantry across the pitch: 1 keeps it at x = -42 and -1 puts it at x = 42,
    // with height and z unchanged.
    Object& camera = add(std::move(name), kBoundaryGantry * Vec3(side, 1, 1), Vec3(0), 20);
    camera.Add<BoundaryCoverage>(ball);
    return camera;
  };
  Object& bowler = add("BowlerReplayCamera", Vec3(0), kForward, 24);
  AddCameraMoves(bowler, {{"BowlerReplay",
                           {KeyOfView(0, {0.3f, 1.9f, -1.5f}, {-0.1f, 1.4f, -13}, Vec3(0)),
                            KeyOfView(1.6f, {0, 1.7f, 2.8f}, {-0.1f, 1.45f, -7.5f}, Vec3(0))}}});
  Object& wicket = add("WicketReplayCamera", {-4.6f, 1.6f, -0.5f}, {0, 1.15f, 8.2f}, 25);
  Object& overview = add("OverviewReplayCamera", {-4.5f, 2.8f, -5}, {0.1f, 1.35f, 7}, 24);
  // These two are given the live striker, whereas the boundary cameras are given the ball's
  // double.
  wicket.Add<OffSideCamera>(striker);
  overview.Add<OffSideCamera>(striker);
  // The player receives the views by position, so this order (bowler, wicket, left, right,
  // overview) has to agree with its own numbering.
  return {bowler, wicket, on_the_boundary("LeftReplayCamera", 1), on_the_boundary("RightReplayCamera", -1), overview};
}

}  // namespace

void LookPastThePlayers(Object& camera) {
  HideFrom(camera, MatchLayer::People);
  HideFrom(camera, MatchLayer::Marker);
}

ReplayManager& AddReplays(MatchCast& cast, std::function<void()> on_complete) {
  Object& studio = cast.scene.Create("Replay");
  ReplayPlayer& player = studio.Add<ReplayPlayer>();
  ReplayManager& skip = studio.Add<ReplayManager>();
  skip.links = {player};

  // Understudies holds references to the player and the doubles' parent, so both are made before
  // it.
  Understudies understudies{player, studio.CreateChild("Doubles").SetActive(false)};
  DoubleTheActors(cast, understudies);
  ReplayRecord& ball = understudies.AddBall(studio.CreateChild("Replay ball"));

  player.max_lenght = kRecordedFrames;
  player.links = {.ReplaySystemCameras_ = AddReplayCameras(studio, *ball.FakeTransform, cast.striker->object()),
                  .recorders = understudies.recorders,
                  .replayRecord_ = ball,
                  .doubles = understudies.doubles,
                  .ReplayImage_ = AddReplayCaption(studio,
                                                   [&skip, bowling = cast.bowling_manager] {
                                                     // The caption's handler outlives this function: it
                                                     // holds the skip manager by reference and the
                                                     // bowling manager as a pointer, which is null in a
                                                     // match without one.
                                                     skip.SkipBtnFunc();
                                                     // The player bowls on as soon as the line being spoken ends.
                                                     if (bowling) bowling->skipCommentart();
                                                   }),
                  .ball_went_left = [&manager = cast.manager] { return manager.ball().BallWasLeftSide_; },
                  .GoGameMode = std::move(on_complete)};
  return skip;
}

}  // namespace wickora

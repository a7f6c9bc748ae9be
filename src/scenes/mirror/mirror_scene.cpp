/*
 * Builds one scene that holds both the menu and a headset cricket match, then ties their parts
 * together. The match hangs under GamePlayThings_, which starts inactive, while the server link,
 * the menu's components and the sounds are created outside it. Building comes first and wiring
 * last, because the link tables refer to actors, views and screens that must all exist by then.
 * MirrorCast carries the actors from step to step, and MirrorSet gathers the rest for the two
 * wiring functions.
 */
#include "scenes/mirror/mirror_scene.h"

#include "bowling/ball_aids.h"
#include "core/ground.h"
#include "core/settings_keys.h"
#include "headset/client_mirror.h"
#include "headset/dot_ball_view.h"
#include "headset/headset_ball.h"
#include "headset/headset_batsman.h"
#include "headset/headset_bowler.h"
#include "headset/headset_field.h"
#include "headset/headset_keeper.h"
#include "headset/headset_match.h"
#include "headset/headset_umpire.h"
#include "headset/mirror_menu.h"
#include "headset/screen_effects.h"
#include "headset/server_link.h"
#include "match/opponent_bowlers.h"
#include "platform/render/ribbons.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "presentation/headset_commentary.h"
#include "presentation/match_sounds.h"
#include "scenes/mirror/mirror_parts.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

// The ball trail starts one unit up from this point, and the manager's resetPoint lies exactly on
// it.
constexpr Vec3 kBattingCrease{0, 0, ground::kCreaseZ};

// Puts the follower and the renderer on the same object, since WireHeadsetMatch fetches both from
// it by type and dereferences them without a check.
Object& AddBallTrail(Object& parent) {
  Object& trail = parent.CreateChild("BallTrail", kBattingCrease + kUp);
  // The follower is told which part of a ball to copy, so a ball given to it must carry
  // BallScript_, which the lambda dereferences.
  trail.Add<CopyPositionOfBall>([](const Object& ball) { return ball.Get<BallScript_>()->OnlyOnceTrailRenderer_; });
  trail.Add<TrailRenderer>().color = Rgb(0xfff2b0, 0.8f);
  return trail;
}

// What stands around the cast.
struct MirrorSet {
  const PlayerRig& rig;
  const MirrorViews& views;
  const MirrorScreens& screens;
  Object& menu_panel;
  MatchSounds& sounds;
  UdpReceiverServer& receiver;
  ClientMirror& mirror;
  DotBallView& dot_ball_view;
};

// Fills the manager's whole link table in one assignment, so it must run after the actors, views
// and screens are built. It also creates the last two objects that the table needs, the trail and
// resetPoint.
void WireHeadsetMatch(MirrorCast& cast, const MirrorSet& set) {
  Object& trail = AddBallTrail(cast.GameScene_);
  cast.manager.links = {
      .bowler_ = cast.bowler,
      .batsman_ = cast.batsman,
      .KeeperScript_ = cast.keeper,
      .FieldManager_ = cast.field,
      .umpire_ = cast.umpire,
      .markerDrag_ = cast.marker,
      .GapsCollider_ = cast.gaps,
      .commentary_ = cast.commentary,
      .sounds = set.sounds,
      .setDataUI_ = set.screens.displays,
      .stats_ = set.screens.board,
      .strip = set.screens.strip,
      .screenEffect = set.screens.effects,
      .dot_ball_view = set.dot_ball_view,
      .ballTrailRenderer_ = *trail.Get<TrailRenderer>(),
      .trail_follower = *trail.Get<CopyPositionOfBall>(),
      .DebuggerTxt = set.screens.DebuggerTxt,
      .CameraParent_ = set.rig.CameraParent_,
      .PlayerCamera_ = set.rig.PlayerCamera_,
      .BAT_ = set.rig.bat,
      .resetPoint = cast.GamePlayThings_.CreateChild("resetPoint", kBattingCrease),
      .GameScene_ = cast.GameScene_,
      .OverChangedScene = set.views.OverChangedScene,
      .EndingScene_ = set.views.EndingScene_,
      .GamePlayPanels_ = {set.menu_panel, set.screens.play_panel, set.screens.board.object()},
      .play_game = set.screens.play_game,
      .opponentTeamData_ = EnsureOpponentBowlers(cast.scene),
      .reciever_ = set.receiver,
  };
}

// Gives the two menu components their way into the match. Both sit on MainMenuManager, outside
// GamePlayThings_, so they reach the manager, cameras and stumps through these links and not
// through a common parent.
void WireClientMirror(MirrorCast& cast, const MirrorSet& set) {
  set.mirror.links = {.gameManager_ = cast.manager,
                      .dot_ball_view = set.dot_ball_view,
                      .CameraEye_ = set.rig.CameraEye_,
                      .RightController_ = set.rig.RightController_,
                      .ParentOfWeagonWheelRend_ = set.views.wagon_wheel,
                      .runs_text = set.views.runs_text};
  // The replay stumps and the striker's real stumps are handed over as a pair, along with the
  // camera and the clapping supporters that AddMirrorViews made.
  set.dot_ball_view.links = {.gameManager_ = cast.manager,
                             .replay_camera = set.views.replay_camera,
                             .clappers = set.views.clappers,
                             .ReplayStumps_ = set.views.ReplayStumps_,
                             .Stumps_ = cast.stadium.striker_stumps.object()};
}

}  // namespace

void BuildMirrorScene(Scene& scene) {
  UdpReceiverServer& receiver = EnsureServerLink(scene);
  Object& menu_object = scene.Create("MainMenuManager");
  auto& menu = menu_object.Add<MainMenuManager>();
  auto& mirror = menu_object.Add<ClientMirror>();
  auto& dot_ball_view = menu_object.Add<DotBallView>();
  MenuTeams teams = AddMenuTeams(scene);
  teams.settings.SetEnabled(false);  // Until a quick game.

  // Inactive from the start, so that nothing of the match shows behind the menu while the rest is
  // still being built.
  Object& play_things = scene.Create("GamePlayThings_").SetActive(false);
  auto& manager = play_things.CreateChild("GameManager").Add<GameManagerHTC>();
  const PlayerRig rig = AddPlayerRig(play_things, teams);
  // The cast is made without its bowler, batsman, keeper, field, umpire, marker and gaps.
  // WireHeadsetMatch reads all of these, so they must be filled in before it runs.
  MirrorCast cast{.scene = scene,
                  .stadium = BuildStadium(scene, scene.engine().Shared<StoredSettings>().GetInt(keys::kStadiumIndex)),
                  .batting_kit = teams.my_kit,
                  .fielding_kit = teams.versus_kit,
                  .manager = manager,
                  .commentary = AddHeadsetCommentary(scene),
                  .GamePlayThings_ = play_things,
                  .GameScene_ = play_things.CreateChild("GameScene_"),
                  .bat = rig.bat};
  AddHeadsetActors(cast);
  MatchSounds& sounds = AddMatchSounds(scene);
  sounds.links->crowd->SetEnabled(false);  // Until a game is prepared.

  const MirrorViews views = AddMirrorViews(cast, rig);
  const MirrorScreens screens = AddMirrorScreens(cast, teams, views);
  Object& menu_panel =
      BuildMirrorMenu(cast, {menu, scene.Create("mainMenuThings_"), teams, mirror, receiver, *sounds.links->crowd});

  // MirrorSet refers to locals of this function, so it may be used during the wiring below but
  // must not be kept afterwards.
  const MirrorSet set{rig, views, screens, menu_panel, sounds, receiver, mirror, dot_ball_view};
  WireHeadsetMatch(cast, set);
  WireClientMirror(cast, set);
}

}  // namespace wickora

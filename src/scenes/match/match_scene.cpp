/*
 * Assembles a complete match scene for one innings. The manager type given to SetStage decides
 * which of the cast's two specific manager references is filled, and later steps test those to add
 * what only one scene needs. BuildInnings then adds the manager's helper components, lets each
 * area add its actors, and wires everything in a second pass. The order matters throughout:
 * components start as they are added, and wiring reads references that the adding steps entered.
 */
#include "scenes/match/match_scene.h"

#include "art/theme.h"
#include "batting/runner.h"
#include "batting/shot_model.h"
#include "batting/striker.h"
#include "bowling/match_bowler.h"
#include "duel/batting_device.h"
#include "duel/bowling_device.h"
#include "fielding/field_manager.h"
#include "fielding/umpire.h"
#include "fielding/wicket_keeper.h"
#include "match/decision_sequence.h"
#include "match/game_manager.h"
#include "match/innings_rules.h"
#include "match/loading_bar.h"
#include "match/match_panels.h"
#include "match/match_settings.h"
#include "match/match_views.h"
#include "match/scorecards.h"
#include "platform/animation/animator.h"
#include "presentation/commentary.h"
#include "presentation/match_sounds.h"
#include "presentation/replay_player.h"
#include "scenes/developer_aids.h"
#include "scenes/duel/duel_scenes.h"
#include "scenes/match/cut_scenes.h"
#include "scenes/match/match_cast.h"
#include "scenes/match/match_screens.h"
#include "scenes/match/replay_cast.h"
#include "scenes/sound.h"
#include "scenes/splash.h"

namespace wickora {
namespace {

// Screens of a higher order cover those of a lower.
constexpr int kBoardOrder = 1;
constexpr int kPanelOrder = 2;

// The components beside the manager that share its work.
struct Crew {
  MatchViews& views;
  PreMatchIntro& intro;
  DecisionSequence& decisions;
  MatchPanels& panels;
};

// Everything but the actors. The commentary starts before the manager, who may have a first word for it.
template <class Manager>
MatchCast SetStage(Scene& scene, const char* manager_name) {
  TeamSelectionMainMEnu& settings = MatchSettingsOrDefault(scene);
  CommentryForHTC& commentary = AddCommentary(scene);
  // Held by its base type from here on, so the code below serves every kind of manager. The rules
  // are read at once, which means they must be ready as soon as the component has been added.
  InningsManager& manager = scene.Create(manager_name).Add<Manager>();
  // Decides which side wears which kit: when the player bats, MyTeamKit_ goes to the batsmen, and
  // otherwise to the fielders.
  const bool player_bats = manager.rules().player_bats;
  // The members are initialised from top to bottom, so the scene objects are also created in that
  // order. Three of the four sub-scenes start inactive, which leaves the play view showing. Each
  // cast to a specific manager gives null when the manager is of another kind, and that empty
  // reference is what later code checks.
  return {.scene = scene,
          .settings = settings,
          .stadium = BuildStadium(scene, settings.StadiumIndex_),
          .batting_kit = MakeTeamKit(player_bats ? settings.MyTeamKit_ : settings.OppositeTeamKit_),
          .fielding_kit = MakeTeamKit(player_bats ? settings.OppositeTeamKit_ : settings.MyTeamKit_),
          .play_view = scene.Create("PlayView"),
          .intro = scene.Create("Intro").SetActive(false),
          .out_scene = scene.Create("BatsmanOut").SetActive(false),
          .umpire_view = scene.Create("UmpireView").SetActive(false),
          .controls = theme::Screen(scene, "Controls").object(),
          .manager = manager,
          .batting_manager = dynamic_cast<GameManager*>(&manager),
          .bowling_manager = dynamic_cast<BowlingGameManager*>(&manager),
          .commentary = commentary};
}

void AddBowlerChangedMessage(GameManager& manager, Object& board) {
  // Prompt hands back a widget inside the message, so its parent is taken in order to hide the
  // message whole.
  Object& message = *theme::Prompt(board, "BowlerChangedMsg_", "New Bowler", At(24, 24, 220, 44)).object().parent();
  manager.BowlerChangedMsg_ = message.SetActive(false);
}

void WirePanels(MatchCast& cast, const Crew& crew) {
  MatchPanels& panels = crew.panels;
  Object& board = theme::Screen(cast.scene, "Board", kBoardOrder).object();
  Object& screen = theme::Screen(cast.scene, "Panels", kPanelOrder).object();
  Button& pause = theme::IconButton(board, "pausebtn_", Icon::Pause, At(anchor::kTopRight, -18, 18, 64, 64),
                                    [&panels] { panels.PauseBtn(); });
  // Tests the reference before dereferencing it, as it is empty when the manager is not a
  // GameManager.
  if (cast.batting_manager) AddBowlerChangedMessage(*cast.batting_manager, board);
  LoadingBarScript& loading = BuildLoadingScreen(cast.scene);
  loading.object().SetName("LoadingCanvas_");
  // The pause and result panels are built while these links are still being put together. They may
  // keep `panels` for later taps but cannot use its links yet.
  panels.links = {.manager = cast.manager,
                  .teamSelec_ = cast.settings,
                  .views = crew.views,
                  .intro = crew.intro,
                  .decisions = crew.decisions,
                  .loading_ = loading,
                  .scorebar_ = AddScoreBar(cast, board),
                  .pausebtn_ = pause.object(),
                  .controls = cast.controls,
                  .pause = AddPausePanel(cast, screen, panels),
                  .result = AddResultPanel(cast, screen, panels)};
  AddFieldAids(cast.stadium, cast.controls, board);
}

void WireViews(MatchCast& cast, const Crew& crew) {
  // The camera list is filled by WireBowling, so the views have to be wired after it.
  crew.views.links = {{cast.play_view, cast.intro, cast.out_scene, cast.umpire_view}, cast.cameras};
  crew.intro.links = {StageIntro(cast), cast.commentary};
  AddIntroCaption(cast, [&intro = crew.intro] { intro.SkipBtnFunc(); });
  StageWalkBack(cast);
  if (cast.bowling_manager) {
    AddUmpireViewTap(cast.umpire_view, [&manager = *cast.bowling_manager] { manager.SkipUmpireSignal(); });
  }
  // Made before the decisions are linked, because the replay player is read out of its links
  // below. The callback runs only when a replay completes, so it may refer to decisions that have
  // no links yet.
  ReplayManager& replay = AddReplays(cast, [&decisions = crew.decisions] { decisions.CompleteReplay(); });
  crew.decisions.links = {
      .manager = cast.manager,
      .bowler = cast.bowler,
      .umpire = cast.umpire,
      .batsmanStat_ = AddOutCard(cast, [&decisions = crew.decisions] { decisions.ExitTheBatsmanOutScene(); }),
      .replay_ = replay.links->replay_Player,
      .replayManager_ = replay,
      .umpire_view = cast.umpire_view,
      .stumps = {cast.stadium.striker_stumps, cast.stadium.bowler_stumps}};
}

void WireManager(MatchCast& cast, const Crew& crew) {
  Engine& engine = cast.scene.engine();
  // The commentary was created ahead of the actors and gets its bowler only now.
  cast.commentary->bowler = cast.bowler;
  cast.manager.links = {.teamSelec_ = cast.settings,
                        .views = crew.views,
                        .intro = crew.intro,
                        .sounds = AddMatchSounds(cast.scene),
                        .decisions = crew.decisions,
                        .panels = crew.panels,
                        .ComentryManager_ = cast.commentary,
                        .bowler_ = cast.bowler,
                        .Batsman_ = cast.striker,
                        .NonStrikerScript_ = cast.non_striker,
                        .commonScript_ = cast.shot_model,
                        .KeeperScript_ = cast.keeper,
                        .FieldManager_ = cast.field,
                        .my_flag = FlagTexture(engine, cast.settings.MyTeamIndex_),
                        .opponents_flag = FlagTexture(engine, cast.settings.VersusTeamIndex_)};
}

// The cast is a local copy that ends with this function. Callbacks which outlive the build must
// capture scene components or references taken from the cast, not the cast itself.
void BuildInnings(MatchCast cast) {
  // The panels come before the actors, so that the key which closes one is used up before it can bowl or run.
  Object& desk = cast.manager.object();
  // Braces evaluate from left to right, so views, intro, decisions and panels are added, and
  // start, in that order.
  const Crew crew{desk.Add<MatchViews>(), desk.Add<PreMatchIntro>(), desk.Add<DecisionSequence>(),
                  desk.Add<MatchPanels>()};
  AddBowling(cast);
  AddFielding(cast);
  AddBatting(cast);

  // All actors must exist before the first of these calls. The keeper's links, for example, need
  // the striker, whom AddBatting enters after AddFielding has run.
  WireBowling(cast);
  WireFielding(cast);
  WireBatting(cast);
  WireViews(cast, crew);
  WirePanels(cast, crew);
  WireManager(cast, crew);
  // Comes last, so a duel is joined to a manager and panels that already have their links.
  if (cast.manager.rules().two_devices) WireDuel(cast, crew.panels);
}

}  // namespace

void BuildBattingScene(Scene& scene) {
  const TeamSelectionMainMEnu& settings = MatchSettingsOrDefault(scene);
  // Without multiplayer the plain GameManager runs the innings and FinalDecision_ is not
  // consulted. With it, kDeviceBats gives a BattingDevice and any other value a BowlingDevice, so
  // this scene serves both devices of a duel.
  const auto set_stage = !settings.IsMultiPlayer_                 ? SetStage<GameManager>
                         : settings.FinalDecision_ == kDeviceBats ? SetStage<BattingDevice>
                                                                  : SetStage<BowlingDevice>;
  BuildInnings(set_stage(scene, "GameManager"));
}

// Takes its manager type directly, with no look at the multiplayer setting.
void BuildBowlingScene(Scene& scene) { BuildInnings(SetStage<BowlingGameManager>(scene, "BowlingManager")); }

}  // namespace wickora

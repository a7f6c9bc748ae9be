/*
 * Puts the menu scene together in code: the scripts, a stadium with two posed players and a
 * swaying camera, the screen, and the page and dialogs on it. MenuCast carries the shared parts,
 * such as the teams, the scripts and the page, from one builder to the next. The builders run
 * first and the scripts' links are filled afterwards, because those links refer to widgets that
 * come from several builders. The TV and phone editions differ here in the page, the camera's
 * place and the words on two buttons.
 */
#include "scenes/menu/menu_scene.h"

#include "art/props.h"
#include "core/edition.h"
#include "core/settings_keys.h"
#include "core/sounds.h"
#include "platform/animation/keyed_clip.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "scenes/menu/menu_cast.h"
#include "scenes/sound.h"
#include "scenes/splash.h"
#include "scenes/stadium.h"

namespace wickora {
namespace {

using namespace theme;

// Starts hidden. BuildMenuScene links it to the menu script as OnlineStatusImage_, which is how
// that script can reach it.
Widget& AddOnlineMarker(Parent page) {
  Picture& marker = Symbol(page, "OnlineStatusImage_", Icon::Globe, At(282, 68, 22, 22), kGreen);
  marker.Hide();
  return marker;
}

// Carries references out of the builder to the menu script's links. It owns nothing, so the
// widgets must outlive whatever is linked to them.
struct SavedMatchPanel {
  Widget& root;
  Text& teams;
  Text& score;
};

// Both answers call the same handler, with true to resume and false to give the match up. The
// teams and the score start empty, and the dialog starts hidden.
SavedMatchPanel AddSavedMatchPanel(MenuCast& cast, bool tv) {
  const DialogParts dialog = Dialog(cast.screen, "SavedGamePanel", "RESUME YOUR MATCH?", 680, 372);
  Picture& card = Card(dialog.body, "SavedMatch", Strip(4, 116));
  Label(dialog.body, "AbandonNote", "If not, it counts as a match without result.", Strip(132, 36),
        {.size = 19, .color = kMuted, .weight = FontWeight::Regular});
  MainMenuScript& menu = cast.menu;
  PushButton(
      dialog.body, "ResumeNo", tv ? "NO  (BACK)" : "NO", At(anchor::kBottomLeft, 0, 0, 306, 70),
      [&menu] { menu.YesAndNoBtnOnSavedGamePanel(false); }, Tone::Quiet);
  PushButton(
      dialog.body, "ResumeYes", tv ? "YES  (OK)" : "YES", At(anchor::kBottomRight, 0, 0, 306, 70),
      [&menu] { menu.YesAndNoBtnOnSavedGamePanel(true); }, Tone::Primary);
  dialog.root.Hide();
  return {dialog.root, Title(card, "SavedTeams", "", Strip(14, 48, 16), 32),
          Label(card, "SavedScore", "", Strip(64, 36, 16), {.color = kGold})};
}

}  // namespace

void AddMenuPair(Object& stage, const TeamKit& batting, const TeamKit& bowling) {
  MakeFigure(stage.CreateChild("MenuBatsman", {-0.62f, 0, 0}, {0, 165, 0}),
             {.outfit = Outfit::Batsman, .moves = "menu_batsman", .kit = batting, .look = 3});
  const Figure bowler = MakeFigure(stage.CreateChild("MenuBowler", {0.62f, 0, 0.25f}, {0, 198, 0}),
                                   {.outfit = Outfit::Fielder, .moves = "menu_bowler", .kit = bowling, .look = 8});
  AddBallLook(bowler.ball.CreateChild("MenuBall").SetLocalScale(Vec3(0.5f)));
}

Object& AddMenuBackdrop(Object& root, const TeamKit& batting, const TeamKit& bowling, bool tv) {
  // The figures and the boom are placed relative to the stage, so moving the stage moves the whole
  // picture together without changing the framing.
  Object& stage = root.CreateChild("MenuStage", {0, 0, 2});
  AddMenuPair(stage, batting, bowling);

  // The phone's page keeps its left free for them, the TV's its middle.
  Object& boom = stage.CreateChild("CameraBoom");
  // The camera hangs at a distance from the boom's centre, so turning the boom carries it along an
  // arc round the players instead of panning on the spot.
  boom.CreateChild("MenuCamera", tv ? Vec3(0, 1.1f, -5.7f) : Vec3(0.92f, 1.0f, -5), {tv ? 5.6f : -0.6f, 0, 0})
      .Add<Camera>(36);
  // The boom turns from -9 to 9 by time 14 and is back at -9 by 28. The last key equals the first,
  // so the loop shows no jump.
  const auto drift =
      MakeClip({.tracks = {{{0, {}, {0, -9, 0}}, {14, {}, {0, 9, 0}}, {28, {}, {0, -9, 0}}}}, .loops = true});
  stage
      .Add<Animator>(
          std::make_shared<StateMachine>(std::vector<AnimationState>{{"Drift", drift}}, std::vector<Transition>{}))
      .Drive(boom);
  return stage;
}

void BuildMenuScene(Scene& scene) {
  Engine& engine = scene.engine();
  const bool tv = IsTvEdition(engine);
  // They start in this order: the menu, the match settings, the rest.
  Object& manager = scene.Create("MenuManager");
  auto& menu = manager.Add<MainMenuScript>();
  // Has to come before the backdrop, whose two figures wear the kits chosen here.
  MenuTeams teams = AddMenuTeams(scene);
  scene.Create("AdsManager").Add<DetectAndroidTV>();

  BuildStadium(scene, engine.Shared<StoredSettings>().GetInt(keys::kStadiumIndex));
  Object& main_scene = scene.Create("MainScene_");
  AddMenuBackdrop(main_scene, teams.my_kit, teams.versus_kit, tv);
  AudioSource& music = AddSound(main_scene, sounds::kMenuMusic);
  music.loop = true;

  Canvas& screen = Screen(main_scene, "MenuScreen");
  // Braced values are evaluated from left to right, so the sound script joins the manager before
  // the loading screen is built, and the page group comes last.
  MenuCast cast{teams, menu, manager.Add<MenuSound>(), BuildLoadingScreen(scene), screen, Group(screen, "mainMenu_")};
  Picture& plate = Panel(cast.page, "LogoPlate", At(28, 18, 318, 82));
  plate.corner_radius = kRound;
  Logo(plate, "Logo", At(5, 5, 288, 72));
  Widget& online_marker = AddOnlineMarker(cast.page);
  // Both builders return the same FrontPage, so the linking below need not know the edition.
  const FrontPage page = tv ? BuildTvPage(cast) : BuildPhonePage(cast);
  const SavedMatchPanel saved = AddSavedMatchPanel(cast, tv);
  const Ceremony ceremony = BuildCeremony(scene, teams, cast.loading);
  ClickWithEveryButton(manager);

  // Waits for the page, because the two icons that show whether sound is on are made there.
  cast.sound.links = {.cricMusic = music, .soundOn = page.soundOn, .soundOff = page.soundOff};
  menu.links = {
      .teamSelection_ = teams.settings,
      .sound = cast.sound,
      .canvasLoading_ = cast.loading,
      .mainMenu_ = cast.page,
      .MainTextHeader_ = page.MainTextHeader_,
      .OnlineStatusImage_ = online_marker,
      .saved_match_panel = saved.root,
      .saved_match_teams = saved.teams,
      .saved_match_score = saved.score,
      .SkipbtnText = ceremony.SkipbtnText,
      .tossSkipText_ = ceremony.tossSkipText_,
      .BallMaterial_ = BallMaterial(engine),
      .limited_overs_ball = BallTexture(BallColor::White),
  };
  // Comes last: it needs the overs text from the page and the toss scene from the ceremony.
  WireMenuTeams(teams, page.OverText_, main_scene, ceremony.TossScene_);
}

}  // namespace wickora

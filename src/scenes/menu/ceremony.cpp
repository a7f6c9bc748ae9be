/*
 * Stages what comes between the menu and the match: first the toss, then the two anthems with
 * their line-ups and a board for picking a player. BuildCeremony puts both parts under one
 * inactive root and gives each the objects it needs from the other: the toss gets the anthem
 * scene, and the anthems get the toss manager and the root. Movement runs on keyed clips that
 * start when their object shows or when a trigger is fired. Flags and team names are not filled in
 * here; they are added to the shared badges, which the team menu receives later.
 */
#include "art/props.h"
#include "core/sounds.h"
#include "frontend/anthems.h"
#include "platform/animation/keyed_clip.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "scenes/menu/menu_cast.h"
#include "scenes/sound.h"

namespace wickora {
namespace {

using namespace theme;

// In the order of their anthems.
constexpr WhichTeam kSides[] = {WhichTeam::Versus, WhichTeam::My};
// Eleven places span 10 * 0.78 = 7.8, so one line runs from x = -12 to -4.2 and the other from 4
// to 11.8, with a gap between them.
constexpr float kShoulderToShoulder = 0.78f;

// Moves an object along keys, from when it first shows or, given a trigger, from when that is fired.
Animator& MoveAlong(Object& holder, Object& object, KeyedClip keys, const std::string& trigger = "") {
  std::vector<AnimationState> states{{.name = "Move", .clip = MakeClip(std::move(keys)), .fade = 0}};
  std::vector<Transition> transitions;
  // Ready has no clip and goes in front of Move, so the machine waits there until the trigger
  // leads on to Move. Without a trigger Move is the sole state and starts at once.
  if (!trigger.empty()) {
    states.insert(states.begin(), {.name = "Ready"});
    transitions.push_back({trigger, "Move"});
  }
  auto& animator = holder.Add<Animator>(std::make_shared<StateMachine>(std::move(states), std::move(transitions)));
  // The animator sits on the holder but moves the object, which may be a child of the holder or
  // the holder itself.
  animator.Drive(object);
  return animator;
}

Animator& AddTrackingShot(Object& parent, std::string name, PoseKey from, PoseKey to, const std::string& trigger = "") {
  Object& rig = parent.CreateChild(std::move(name));
  // The camera is created at the first key's pose, so a shot that waits for its trigger already
  // has its opening view.
  Object& camera = rig.CreateChild("Camera", from.position, from.euler);
  camera.Add<Camera>(36);
  return MoveAlong(rig, camera, {.tracks = {{from, to}}}, trigger);
}

// A tap anywhere skips; the prompt is the button's label.
Button& AddSkipButton(Parent screen, std::string name, std::string text_name, const Place& place, Action skip) {
  Button& button = PushButton(screen, std::move(name), "", Inset(), std::move(skip), Tone::Clear);
  // The prompt replaces the button's own empty label, so the callers that return *skip.label hand
  // out the prompt's text.
  button.label = Prompt(button, std::move(text_name), "", place);
  return button;
}

void AddCoinFlip(Object& stage) {
  Object& flight = stage.CreateChild("CoinFlight");
  Object& coin = flight.CreateChild("Coin").SetLocalScale(Vec3(0.15f));
  AddCoinLook(coin);
  constexpr float kFlightSeconds = 1.3f;
  constexpr int kKeys = 26;
  // The path is a straight line from hand to ground plus a hump of 5.6 * part * (1 - part), which
  // is zero at both ends. Halfway the line is at 0.64 and the hump adds 1.4, so the coin is at
  // about 2.04. The 27 keys lie 0.05 s apart, and the 1800 degrees make five turns, about 69
  // degrees from key to key. Far fewer keys would leave the direction of the spin unclear.
  std::vector<PoseKey> keys;
  for (int i = 0; i <= kKeys; ++i) {
    const float part = static_cast<float>(i) / kKeys;
    const Vec3 along = Lerp(Vec3(-0.15f, 1.25f, 0.55f), Vec3(0, 0.03f, 0.1f), part);
    keys.push_back({part * kFlightSeconds, along + kUp * 5.6f * part * (1 - part), {1800 * part, 0, 0}});
  }
  MoveAlong(flight, coin, {.tracks = {keys}, .eases = false});
  // The sound and the clip sit on the same object and both start when it is shown, which keeps
  // them together.
  AddSound(flight, sounds::kCoin).play_on_enable = true;
}

// The umpire spins the coin, and the captains shake hands.
Object& AddHandshake(Object& root, const MenuTeams& teams) {
  // The captains stand 0.9 apart and face each other, with the umpire between and behind them. The
  // stage is returned inactive, so the coin, the camera and the remark's cue wait until it is
  // shown.
  Object& stage = root.CreateChild("ShakeHandScene_");
  MakeFigure(stage.CreateChild("MyCaptain", {-0.45f, 0, 0}, {0, 90, 0}),
             {.moves = "toss_captain", .kit = teams.my_kit, .look = 3});
  MakeFigure(stage.CreateChild("VersusCaptain", {0.45f, 0, 0}, {0, -90, 0}),
             {.moves = "toss_captain", .kit = teams.versus_kit, .look = 8});
  MakeFigure(stage.CreateChild("TossUmpire", {0, 0, 0.95f}, {0, 180, 0}),
             {.outfit = Outfit::Umpire, .moves = "toss_umpire", .look = 5});
  AddCoinFlip(stage);
  AddTrackingShot(stage, "TossCamera", {0, {-0.35f, 1.15f, -5.2f}, {0, 3.8f, 0}},
                  {5, {0.15f, 1.3f, -3.1f}, {1.5f, -2.8f, 0}});
  return stage.SetActive(false);
}

// In the gap between the toss's result and the first anthem.
void AddCaptainsRemark(Object& stage, MainMenuCommentry& commentary) {
  // This object serves as a timer. Its two keys differ in time alone, so nothing moves, and the
  // clip exists for the event it fires 3.75 s after the stage is shown.
  Object& cue = stage.CreateChild("CaptainsCue");
  MoveAlong(cue, cue, {.tracks = {{{0}, {5}}}, .events = {{3.75f, "CaptainsAreOut"}}})
      .Bind("CaptainsAreOut", [&commentary] { commentary.PlayDesiredClip(MainMenuCommentry::Remark::CaptainsAreOut); });
}

void AddTossFlag(MenuTeams& teams, Parent banner, WhichTeam side) {
  const bool mine = side == WhichTeam::My;
  Widget& end = Group(banner, "Side", At(mine ? anchor::kLeft : anchor::kRight, mine ? 22 : -22, 0, 88, 96));
  // This badge carries a short name, while the anthem captions add badges with a full name. One
  // side therefore has several badges, each holding just the parts its place shows.
  teams.badges.push_back(
      {.side = side,
       .flag = Flag(end, "TossFlag", 0, Strip(2, 66)),
       .short_name = Label(end, mine ? "MyTeamText_" : "OppositeTeamText_", "", Strip(72, 24), {.size = 20})});
}

Text& AddToss(Object& root, MenuTeams& teams, TossManager& toss, MainMenuCommentry& commentary, Object& anthem_scene) {
  Object& stage = AddHandshake(root, teams);
  AddCaptainsRemark(stage, commentary);
  Canvas& screen = Screen(stage, "TossScreen");
  Button& skip = AddSkipButton(screen, "SkiptossScene", "tossSkipText_", At(anchor::kTopRight, -28, 28, 300, 50),
                               [&toss] { toss.SkiptossScene(); });

  Picture& banner = Panel(screen, "ResultPanel_", At(anchor::kBottom, 0, -28, 1000, 124));
  // The banner takes no touches, so a tap on it is left to the skip button that covers the screen.
  banner.takes_touches = false;
  Label(Box(banner, "Tab", At(anchor::kTop, 0, -18, 170, 34), kGold, kRound), "TossHeading", "THE TOSS", Inset(),
        {.size = 19, .color = kNight, .weight = FontWeight::Black});
  for (const WhichTeam side : kSides) AddTossFlag(teams, banner, side);
  banner.Hide();

  Widget& choice = Group(screen, "ModeSelectPanel_", At(anchor::kBottom, 0, -190, 500, 76));
  MenuButton(
      choice, "BatOrBowlFunc0", Icon::Bat, "BAT", Share(0, 0, 0.48f, 1),
      [&toss] { toss.BatOrBowlFunc(TossChoice::Bat); }, Tone::Primary);
  MenuButton(
      choice, "BatOrBowlFunc1", Icon::Ball, "BOWL", Share(0.52f, 0, 1, 1),
      [&toss] { toss.BatOrBowlFunc(TossChoice::Bowl); }, Tone::Primary);
  choice.Hide();

  // The stage and the anthem scene are both handed over here, which lets the toss manager switch
  // from one to the other. The anthem scene may still be empty at this point, since only a
  // reference is kept.
  toss.links = {
      .team_Selection = teams.settings,
      .commentry_ = commentary,
      .ResultPanel_ = banner,
      .ModeSelectPanel_ = choice,
      .TossResultText_ = Title(banner, "TossResultText_", "", Strip(24, 48, 130), 36),
      .OtherTeamDecisionText_ =
          Label(banner, "OtherTeamDecisionText_", "", Strip(74, 34, 130), {.size = 22, .color = kGold}),
      .ShakeHandScene_ = stage,
      .AnthemScene_ = anthem_scene,
  };
  return *skip.label;
}

struct LineUp {
  Animator& camera;
  Object& keeper;
  Object& batsman;
};

// Ten stand to attention; the eleventh is padded up to bat or to keep. The camera tracks along the line toward him.
LineUp AddLineUp(Object& stage, const MenuTeams& teams, WhichTeam side) {
  const bool mine = side == WhichTeam::My;
  Object& line = stage.CreateChild(mine ? "MyLineUp" : "VersusLineUp", {mine ? -12.0f : 4.0f, 0, 16});
  const auto stand = [&](int place, Outfit outfit, const char* moves) -> Object& {
    Object& body = line.CreateChild("Player", {place * kShoulderToShoulder, 0, 0}, {0, 180, 0});
    // Heights vary by a fixed pattern, so the line does not look stamped out: place * 7 % 5 gives
    // 0, 2, 4, 1, 3 and then repeats, for scales from 0.97 to 1.03. Looks run from 3 to 13 for one
    // side and from 20 to 30 for the other, so the two lines share none.
    body.SetLocalScale(Vec3(0.97f + 0.015f * (place * 7 % 5)));
    MakeFigure(body, {.outfit = outfit, .moves = moves, .kit = teams.KitOf(side), .look = place + (mine ? 3 : 20)});
    return body;
  };
  constexpr int kPaddedPlace = 4;
  for (int place = 0; place < kPlayersPerSide; ++place) {
    // Place 4 is left empty here for the padded player. Of the others, places 1, 7 and 10 get the
    // anthem_heart moves.
    if (place != kPaddedPlace) stand(place, Outfit::Bareheaded, place % 3 == 1 ? "anthem_heart" : "anthem");
  }
  // My side's camera waits for Team2Anim because its anthem is second; the other side's trigger is
  // empty, so its shot starts when the scene shows. Keeper and batsman are both made at place 4,
  // and both are passed on, so the choice between them is left to the anthem script.
  return {AddTrackingShot(line, "AnthemCamera", {0, {-1.2f, 1.4f, -3.1f}, {3, 48, 0}},
                          {11, {3.3f, 1.3f, -4.3f}, {2, 16, 0}}, mine ? "Team2Anim" : ""),
          stand(kPaddedPlace, Outfit::Keeper, "anthem"), stand(kPaddedPlace, Outfit::Batsman, "menu_batsman")};
}

Widget& AddAnthemCaption(Parent screen, MenuTeams& teams, WhichTeam side) {
  Picture& caption = Panel(screen, "AnthemCaption", At(anchor::kBottomLeft, 28, -28, 460, 108));
  caption.takes_touches = false;
  Caption(caption, "NATIONAL ANTHEM", At(138, 18, 300, 24)).color = kGold;
  Text& name = Title(caption, "AnthemTeamName", "", At(138, 42, 304, 48), 38);
  name.align = TextAlign::Left;
  teams.badges.push_back(
      {.side = side, .flag = Flag(caption, "AnthemFlag", 0, At(anchor::kLeft, 18, 0, 100, 75)), .full_name = name});
  return caption;
}

Text& AddAnthems(Object& root, Object& stage, MenuTeams& teams, TossManager& toss, MainMenuCommentry& commentary,
                 LoadingBarScript& loading) {
  auto& anthems = stage.Add<CameraManagementOnAnthem>();
  // Index 0 is Versus and index 1 is My, as in kSides. The cameras, captions, keepers and batsmen
  // below are paired by that index, so their order must change together.
  const LineUp lines[] = {AddLineUp(stage, teams, kSides[0]), AddLineUp(stage, teams, kSides[1])};
  Canvas& screen = Screen(stage, "AnthemScreen");
  Button& skip =
      AddSkipButton(screen, "skipBtn_", "SkipbtnText", At(28, 28, 300, 50), [&anthems] { anthems.SkipBtnFunc(); });
  Picture& selection = Panel(screen, "BowlBatSelection_", At(anchor::kTopRight, -28, 28, 400, 664));
  anthems.links = {
      .teamSelectionScript_ = teams.settings,
      .tossManager_ = toss,
      .commentry_ = commentary,
      .canvasLoading_ = loading,
      .TossScene_ = root,
      .Cameras_ = {lines[0].camera, lines[1].camera},
      .sources_ = {AddSound(stage), AddSound(stage)},
      .captions = {AddAnthemCaption(screen, teams, kSides[0]), AddAnthemCaption(screen, teams, kSides[1])},
      .KeeperObject_ = {lines[0].keeper, lines[1].keeper},
      .BatsmanObject_ = {lines[0].batsman, lines[1].batsman},
      .BowlersNames_ = AddPlayerBoard(selection, "BowlersNames_", Strip(92, 558, 14), {.shows_hands = true},
                                      [&anthems](int row) { anthems.PlayerSelectedBtn(row); }),
      .BowlBatSelection_ = selection,
      .WhatSelectText_ = Title(selection, "WhatSelectText_", "", Strip(16, 40, 16), 28),
      .selection_hint = Caption(selection, "", Strip(56, 24, 16), TextAlign::Centre),
      .skipBtn_ = skip,
  };
  return *skip.label;
}

}  // namespace

Ceremony BuildCeremony(Scene& scene, MenuTeams& teams, LoadingBarScript& loading) {
  // The root is made inactive before anything is added, so nothing beneath it starts while the
  // ceremony is still being built.
  Object& root = scene.Create("TossScene_").SetActive(false);
  auto& toss = root.Add<TossManager>();
  AddCrowdSound(root);
  MainMenuCommentry& commentary = AddCeremonyCommentary(scene);
  // Created empty and ahead of its contents, because AddToss needs a reference to it before
  // AddAnthems fills it.
  Object& anthem_scene = root.CreateChild("AnthemScene_").SetActive(false);
  return {.TossScene_ = root,
          .tossSkipText_ = AddToss(root, teams, toss, commentary, anthem_scene),
          .SkipbtnText = AddAnthems(root, anthem_scene, teams, toss, commentary, loading)};
}

}  // namespace wickora

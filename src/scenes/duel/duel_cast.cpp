// What a two-device innings adds to the batting scene.
#include <fmt/format.h>

#include <algorithm>

#include "art/theme.h"
#include "batting/swipe_batsman.h"
#include "bowling/computer_bowler.h"
#include "bowling/marker_controls.h"
#include "duel/batting_device.h"
#include "duel/bowling_device.h"
#include "duel/duel_panels.h"
#include "duel/peer_batsman.h"
#include "match/innings_rules.h"
#include "match/match_panels.h"
#include "match/match_settings.h"
#include "platform/animation/animator.h"
#include "scenes/duel/duel_scenes.h"
#include "scenes/match/match_cast.h"

namespace wickora {
namespace {

using namespace theme;

// Shared by the header and the rows, which keeps the two aligned. The columns must not overlap:
// BOWLER ends at 306 and OVERS starts at 316. AddBowlerRow unpacks the array by name, so adding or
// removing a column stops it compiling until it is updated.
const Column kBowlerCardColumns[] = {{"BOWLER", 16, 290, TextAlign::Left},
                                     {"OVERS", 316, 90},
                                     {"WICKETS", 410, 100},
                                     {"RUNS", 514, 90},
                                     {"ECONOMY", 606, 110, TextAlign::Right}};

// The child must exist and carry a Widget, since the result is used as a reference at once.
Widget& WidgetNamed(Object& parent, std::string_view name) {
  return *Ref<Object>(parent.FindChild(name))->Get<Widget>();
}

// In the corner, clear of the striker and the keeper.
Widget& AddWaitingPrompt(MatchCast& cast, const char* words) {
  // Prompt returns the text, so its parent is the pill around it. Switching off the parent hides
  // words and background together, and the caller gets the pill to show later.
  Object& pill = *Prompt(cast.controls, "WaitingText", words, At(24, 24, 360, 46)).object().parent();
  return *pill.SetActive(false).Get<Widget>();
}

// The index serves as the row's position, as the suffix of its widget names and as the number
// given to the card when the row is pressed.
BowlerCard::Row AddBowlerRow(Parent body, BowlerCard& card, int index, float height) {
  const std::string name = fmt::format("BowlerRow{}", index);
  // The rows start at 34, just below the header's 30. With five bowlers each row has 70: they
  // begin at 34, 104 and so on, and 4 of each is left as a gap.
  Button& button = PushButton(
      body, name, "", Strip(34 + index * height, height - 4),
      [&card, index] { card.HighlightTheSelectedBowler(index); }, Tone::Quiet);
  button.corner_radius = 8;
  // Each cell's name joins field and index, as in BowlersOversMP_2.
  const auto add_cell = [&](const char* field, const Column& column) -> Text& {
    Text& cell = Label(button, fmt::format("{}{}", field, index), "", At(anchor::kLeft, column.x, 0, column.width, 30),
                       {.size = 21, .align = column.align});
    cell.takes_ink = true;
    return cell;
  };
  const auto& [bowler, overs, wickets, runs, economy] = kBowlerCardColumns;
  return {button,
          add_cell("MyBowlerNamesMP_", bowler),
          add_cell("BowlersOversMP_", overs),
          add_cell("BowlersWicketsMP_", wickets),
          add_cell("BowlersScoresMP_", runs),
          add_cell("BowlersEconomyMP_", economy)};
}

// It leaves the score bar in sight. Only the bowling device is given something to do with the choice.
BowlerCard& AddBowlerCard(MatchCast& cast, std::function<void(int)> on_chosen) {
  constexpr float kRowsHeight = 350;
  // An empty callback makes this a card to look at: no NEXT button, a waiting line instead, and
  // the opponent's bowlers in the rows.
  const bool chooses = on_chosen != nullptr;
  const DialogParts dialog =
      Dialog(cast.controls, "BowlerSlectionPanelMP_", chooses ? "CHOOSE THE NEXT BOWLER" : "END OF THE OVER", 780, 570);
  dialog.panel.place = At(anchor::kCentre, 0, -40, 780, 570);
  dialog.root.Hide();
  auto& card = dialog.root.object().Add<BowlerCard>();
  TableHeader(dialog.body, kBowlerCardColumns, Strip(0, 30));

  // The device that chooses is the one bowling, so it lists its own team. The other device lists
  // its opponent's.
  const PlayerList& side = chooses ? cast.settings.MyTeamData_ : cast.settings.OpponentTeamData_;
  // Counts the players who bowl, and the rows share the height evenly: seven bowlers get 50 each.
  // With none the loop does not run, so the division by zero is never reached.
  const auto bowlers = std::ranges::count_if(side, [](const PlayerPtr& player) { return Bowls(*player); });
  std::vector<BowlerCard::Row> rows;
  for (int i = 0; i < bowlers; ++i) {
    rows.push_back(AddBowlerRow(dialog.body, card, i, kRowsHeight / static_cast<float>(bowlers)));
    // Gives a disabled row its normal look, so the list stays readable on the device that cannot
    // choose.
    if (!chooses) rows.back().button->disabled_face = rows.back().button->normal_face;
  }

  if (chooses) {
    PushButton(
        dialog.body, "NextBtnOnBowlersCard_", "NEXT", At(anchor::kBottomRight, 0, 0, 220, 64),
        [&card] { card.NextBtnOnBowlerSelection(); }, Tone::Primary);
  } else {
    Label(dialog.body, "ChoosingText", "The other player is choosing the next bowler...",
          At(anchor::kBottom, 0, 0, 700, 64), {.size = 22, .color = kMuted});
  }
  Text& error = Label(dialog.body, "quotaCompletedErrorMP_", "He has bowled all his overs. Choose another.",
                      At(anchor::kBottomLeft, 0, 0, 500, 64), {.size = 21, .color = kGold, .align = TextAlign::Left});
  // The callback is moved away here, which is why chooses was worked out at the top. Do not read
  // on_chosen after this line.
  card.links = {cast.manager, std::move(rows), error, std::move(on_chosen)};
  return card;
}

// The countdown stands where the buttons to continue and to restart would.
void AddSharedPause(MatchCast& cast, MatchPanels& panels, LobbyManager& lobby) {
  const MatchPanels::PausePanel& panel = panels.links->pause;
  // The pause panel's body is found through its continue button, so that button must stay a direct
  // child of the body.
  Object& body = *panel.ContinueBtnPausePanel_->object().parent();
  panel.RestartBtnOnPausePanel_->Hide();
  Picture& notice = Card(body, "PauseNotice", At(0, 244, 356, 136));
  notice.Hide();
  // The component goes on the match manager's object, not on the notice, which starts hidden. It
  // receives both widgets that can continue the game, the panel's own button and the one named
  // ContinueBtn.
  cast.manager.object().Add<SharedPause>().links = {
      .lobby = lobby,
      .panels = panels,
      .notice = notice,
      .words = Label(notice, "PauseNoticeText", "", Inset(112, 10, 14, 10),
                     {.size = 20, .align = TextAlign::Left, .wraps = true}),
      .PauseTimerTextMP_ =
          Label(notice, "PauseTimerTextMP_", "", At(anchor::kLeft, 12, 0, 88, 80), {.size = 60, .color = kGold}),
      .ways_to_continue = {panel.ContinueBtnPausePanel_, WidgetNamed(body, "ContinueBtn")}};
}

// The bar has the player's own team first, so a tab on it says whose score that is.
void AddRoleTab(MatchCast& cast, MatchPanels& panels) {
  const std::string_view opponent = TeamAt(cast.settings.VersusTeamIndex_).full_name;
  const bool bats = cast.manager.rules().player_bats;
  // The tab is 28 high and starts 30 above the score bar, so it ends 2 short of the bar's top
  // edge.
  Picture& tab = Box(*panels.links->scorebar_, "RoleTab", At(12, -30, 380, 28), Color(Vec3(kNight), 0.85f), 8);
  Label(tab, "RoleText",
        bats ? fmt::format("You bat  ·  {} bowling", opponent) : fmt::format("You bowl  ·  {} batting", opponent),
        Inset(10, 2, 10, 2), {.size = 17, .color = kSky, .align = TextAlign::Left});
}

Widget& AddAimingByDrag(MatchCast& cast, BowlingDevice& device) {
  Widget& controls = Group(cast.controls, "AimingControls");
  // The drag area fills the whole group, so a drag need not begin on the ring. It is added first,
  // with the arrows and the BOWL button laid over it.
  Add<DragArea>(controls, "DragMarkerMP_", Inset()).object().Add<MarkerDraggerScript>().links = {cast.marker};
  Picture& arrows = Box(controls, "ArrowsMP_", At(anchor::kTop, 0, 24, 340, 46), Color(Vec3(kNight), 0.72f), kRound);
  Symbol(arrows, "Left", Icon::ArrowLeft, At(anchor::kLeft, 16, 0, 24, 24), kGold);
  Symbol(arrows, "Right", Icon::ArrowRight, At(anchor::kRight, -16, 0, 24, 24), kGold);
  Label(arrows, "AimingHint", "Drag to move the ring", Inset(48, 4, 48, 4), {.size = 21});
  PushButton(
      controls, "ReadyBtn_", "BOWL", At(anchor::kBottomRight, -28, -104, 222, 96), [&device] { device.ReadyBtnFunc(); },
      Tone::Primary);
  return controls;
}

void WireBattingDevice(MatchCast& cast, BattingDevice& device, BallThrowScript& bowler, LobbyManager& lobby) {
  // This scene has no loft control.
  static_cast<SwipeScript&>(*cast.striker).LoftPressed_ = false;
  // Passes the batsman's run calls to the other device, each wrapped as a duel::Call. The device
  // is held by reference and must live as long as the controls.
  cast.controls.Get<RunControls>()->on_call = [&device](RunCall call) { device.Tell(duel::Call{call}); };
  device.stage = {bowler, AddWaitingPrompt(cast, "Waiting for the bowler...")};
  // With no callback the card only shows the bowlers, as the choice is made on the other device.
  device.pairing = {lobby, AddBowlerCard(cast, nullptr)};
}

void WireBowlingDevice(MatchCast& cast, BowlingDevice& device, LobbyManager& lobby) {
  // These batting steps have nothing to act on at the bowling end, so they are filled with
  // functions that do nothing and can be called like real ones.
  device.controls = {.take_guard = [] {}, .open_shot_input = [] {}, .hide_timing_bar = [] {}};
  device.stage = {.batsman = static_cast<PeerBatsman&>(*cast.striker),
                  .striker_stumps = cast.stadium.striker_stumps,
                  .aiming_controls = AddAimingByDrag(cast, device),
                  .waiting_prompt = AddWaitingPrompt(cast, "Waiting for the batsman...")};
  // The card reports the chosen bowler's number, and the device takes it from there.
  device.pairing = {lobby, AddBowlerCard(cast, [&device](int id) { device.ChooseBowler(id); })};
}

}  // namespace

// Finishes a batting scene that is already built: the manager, striker, bowler and controls must
// be in the cast, and a LobbyManager in the scene. One side's wiring runs, then the pause, the tab
// and the hidden skip buttons are set up for both.
void WireDuel(MatchCast& cast, MatchPanels& panels) {
  LobbyManager& lobby = *Ref<LobbyManager>(cast.scene.Find<LobbyManager>());
  // This cast and those below are not checked at run time. The objects must have been created as
  // the types that player_bats implies, or the behaviour is undefined.
  auto& bowler = static_cast<BallThrowScript&>(*cast.bowler);
  // Set before the branch, so it holds on the batting device too, where the bowler is aimed by the
  // other player.
  bowler.aimed_by_player = true;
  if (cast.manager.rules().player_bats) {
    WireBattingDevice(cast, static_cast<BattingDevice&>(cast.manager), bowler, lobby);
  } else {
    WireBowlingDevice(cast, static_cast<BowlingDevice&>(cast.manager), lobby);
  }
  AddSharedPause(cast, panels, lobby);
  AddRoleTab(cast, panels);
  // Neither player can hurry the other past a batsman's walk back.
  for (const char* skip : {"tapToContinueBtn_", "PlayerGoingBackText_Pill"}) WidgetNamed(cast.out_scene, skip).Hide();
}

}  // namespace wickora

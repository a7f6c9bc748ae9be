/*
 * Holds what both devices of a two-device innings do alike: the rules, the event clock, the change
 * of bowler, the aim and the result. player_bats tells the devices apart, and turns the same chase
 * into a win on one and a loss on the other. ReadyForNextBall stops and clears the clock, and
 * OnFrame advances it once a subclass sets StartFrameCountMP_.
 */
#include "duel/duel_innings.h"

#include "batting/shot_model.h"
#include "bowling/match_bowler.h"
#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "duel/duel_panels.h"
#include "match/innings_rules.h"
#include "match/match_panels.h"
#include "match/match_settings.h"
#include "match/scorecards.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "presentation/commentary.h"

namespace wickora {
namespace {

constexpr ResultWording kChaseWon{.heading = "Second Inning Completed", .trophy = std::nullopt, .tells_coins = true};
constexpr ResultWording kChaseConceded{.heading = "Second Inning Completed", .trophy = true};
constexpr ResultWording kChaseFellShort{.heading = "Game Completed -MultiPlayer"};
constexpr ResultWording kTotalDefended{.heading = "Game Completed -MultiPlayer", .trophy = true};

// Both devices keep to the rules of the batting scene, whichever side they play.
InningsRules TwoDeviceRules(bool bats) {
  InningsRules rules = kBattingInnings;
  rules.player_bats = bats;
  rules.two_devices = true;
  rules.next_scene = scene_names::kSecondInningMp;
  rules.saves_on_pause = false;
  // Only the middle wording is the same on both devices; the first and last depend on who chases.
  rules.results = {bats ? kChaseWon : kTotalDefended, kChaseFellShort, bats ? kChaseFellShort : kChaseConceded};
  return rules;
}

const InningsRules& RulesOfDevice(bool bats) {
  // The flag is the index: false is 0, the bowling device, so the two entries must keep this
  // order. They are static because a reference to them is handed out.
  static const std::array kRules{TwoDeviceRules(false), TwoDeviceRules(true)};
  return kRules[bats];
}

}  // namespace

DuelInnings::DuelInnings(bool bats) : GameManager(RulesOfDevice(bats)) {}

void DuelInnings::OnFrame() {
  GameManager::OnFrame();
  if (StartFrameCountMP_) MydeltaTime_ += frame_time();
}

void DuelInnings::ReadyForNextBall() {
  StartFrameCountMP_ = false;
  MydeltaTime_ = 0;
  controls->take_guard();
  // over_with_bowler_ starts at 0, so the card stays away while CountOvers_ is 0. At 1 the two
  // differ and the card opens, until NextBtnOnBowlerSelection2 stores the 1.
  if (AwaitsBowler()) pairing->BowlerSlectionPanelMP_->SetCurrentTeamBowlersMP();
}

void DuelInnings::NextBtnOnBowlerSelection2(int id) {
  // Recorded first, so that AwaitsBowler turns false and the same over does not ask for a bowler
  // twice.
  over_with_bowler_ = figures().CountOvers_;
  pairing->BowlerSlectionPanelMP_->Close();
  ChangeBowler(id);
  links->commonScript_->SetKeeperUpAndFar(StrikerHand());
  links->bowler_->StartForNewBall();
}

// The bowling device passes the message it is about to send and the batting device the one it
// received, so both use the same spot and speed.
void DuelInnings::AimBall(const duel::Ready& ready) {
  links->bowler_->links->Target_->SetPosition(ready.spot);
  links->bowler_->agreed_speed = ready.speed;
}

void DuelInnings::NextButtonOnModeCompleted() {
  GameManager::NextButtonOnModeCompleted();
  // The sides swap for the next innings: the device that has just batted bowls.
  links->teamSelec_->FinalDecision_ = rules().player_bats ? kDeviceBowls : kDeviceBats;
}

// Of the results only a tie is stored (the anthems counted the match as it was set up), and only a chase that gets
// there earns the winner's coins.
void DuelInnings::DecideMatch() {
  // From here on a lost link no longer stops the game with a notice.
  lobby().MatchDecided();
  MatchPanels& panels = *links->panels;
  const MatchResult result = ResultOfChase(figures().CountScore_, TargetScore(), rules().player_bats);
  if (result == MatchResult::Tied) {
    StoreTheTeamsWinLooseStats(result);
    return panels.GameEndPanel_(result, nullptr);
  }

  const bool won = result == MatchResult::Won;
  const Side& winner = won ? my_side() : their_side();
  commentary().HasWonTheMatch(winner.team, (won ? their_side() : my_side()).team);
  // Compares addresses, not teams. It holds on both devices when the chase has succeeded, so the
  // coins need the further test of won.
  if (&winner == &batting_side()) {
    if (won) engine().Shared<StoredSettings>().AddInt(keys::kTotalCoins, CoinsFor(result));
    return panels.GameEndPanel_(result, &winner);
  }

  // After a failed chase each card speaks of its own side.
  const Team& mine = TeamAt(my_side().team);
  // The chase has failed here, so won means that this device bowled. The losing device passes its
  // own side too, not the winner's.
  panels.GameEndPanel_(result, &my_side());
  panels.links->result.card->links->WinningText->text = won ? fmt::format("{} has Won The match ", mine.short_name)
                                                            : fmt::format("{} has loose The match ", mine.full_name);
}

}  // namespace wickora

/*
 * Runs the bowler card between overs and the ten-second pause that both devices share. The card
 * lists the bowlers, keeps the player id behind each row in id_in_row_, and hands a permitted
 * choice to on_chosen. MayBowlNextOver is the test for the card and also for a choice that reaches
 * the batting device. SharedPause starts from a pause on this device or from the other's message,
 * and counts down in real time.
 */
#include "duel/duel_panels.h"

#include <algorithm>
#include <cmath>

#include "duel/lobby.h"
#include "match/innings_manager.h"
#include "match/innings_rules.h"
#include "match/match_panels.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr float kSharedPauseSeconds = 10;

bool IsFreshBowler(const InningsManager& innings, const PlayerData& player) {
  // Bowls is asked first, so figures are looked up only for players who bowl.
  return Bowls(player) && player.ID_ != innings.figures().bowler &&
         HasOversLeft(innings.figures().bowling.at(player.ID_), innings.total_overs());
}

std::string CardEconomy(const BowlingFigures& line) {
  // This also keeps the division from meeting zero overs. Otherwise 37 runs in 5 overs give
  // "7.400", and 2 in 3 give ".667", without the leading zero.
  if (line.runs < 1 || line.overs < 1) return "0.00";
  const std::string text = fmt::format("{:.3f}", 1.0 * line.runs / line.overs);
  return text.starts_with('0') ? text.substr(1) : text;
}

}  // namespace

bool MayBowlNextOver(const InningsManager& innings, int id) {
  const auto fresh = [&innings](const PlayerPtr& player) { return IsFreshBowler(innings, *player); };
  if (id == innings.figures().bowler) return std::ranges::none_of(innings.bowling_side().players, fresh);
  return IsFreshBowler(innings, innings.bowling_side().Player(id));
}

void BowlerCard::SetCurrentTeamBowlersMP() {
  const InningsManager& innings = *links->manager;
  const bool chooses = !innings.rules().player_bats;
  id_in_row_.clear();
  // All rows are hidden first, since a side may have fewer bowlers than the card has rows.
  for (const Row& row : links->rows) row.button->Hide();
  for (const PlayerPtr& player : innings.bowling_side().players) {
    if (!Bowls(*player)) continue;
    const int id = player->ID_;
    const BowlingFigures& line = innings.figures().bowling.at(id);
    const Row& row = links->rows.at(id_in_row_.size());
    row.button->Show();
    // A bowler whose overs are used up can still be pressed, and is refused with the quota message
    // on confirming. Only the last over's bowler is barred here, unless nobody else can bowl.
    row.button->interactable = chooses && (id != innings.figures().bowler || MayBowlNextOver(innings, id));
    row.MyBowlerNamesMP_->text = player->Name_;
    row.BowlersOversMP_->text = std::to_string(line.overs);
    row.BowlersWicketsMP_->text = std::to_string(line.wickets);
    row.BowlersScoresMP_->text = std::to_string(line.runs);
    row.BowlersEconomyMP_->text = CardEconomy(line);
    // The last permitted row wins: if rows 0, 2 and 4 may bowl, 4 is preselected.
    if (MayBowlNextOver(innings, id)) IndexOfNextBowler_ = static_cast<int>(id_in_row_.size());
    id_in_row_.push_back(id);
  }
  // No row has index -1, so the batting device highlights none.
  HighlightTheSelectedBowler(chooses ? IndexOfNextBowler_ : -1);
  object().SetActive(true);
}

// Every frame, because the end of a pause sets time going.
void BowlerCard::OnLateFrame() { engine().SetTimeScale(0); }

void BowlerCard::Close() {
  // The card is hidden before time is set going, because while it is active OnLateFrame puts the
  // scale back to 0.
  object().SetActive(false);
  engine().SetTimeScale(1);
}

void BowlerCard::HighlightTheSelectedBowler(int row) {
  IndexOfNextBowler_ = row;
  for (int i = 0; i < std::ssize(links->rows); ++i) links->rows[i].button->chosen = i == row;
  links->quotaCompletedErrorMP_->Hide();
}

void BowlerCard::NextBtnOnBowlerSelection() {
  const int id = id_in_row_.at(IndexOfNextBowler_);
  MayBowlNextOver(*links->manager, id) ? links->on_chosen(id) : links->quotaCompletedErrorMP_->Show();
}

void SharedPause::OnFrame() {
  MatchPanels& panels = *links->panels;
  // Begin sets GamePauseMP_, so a local pause is sent once and not on each frame that it lasts.
  if (panels.paused() && !GamePauseMP_) {
    links->lobby->Send(duel::Pause{});
    Begin("You have Paused The game and will be back After 10 Seconds");
  } else if (links->lobby->Take<duel::Pause>()) {
    // Read before PauseBtn, so that only a stop older than this pause is remembered.
    if (!panels.showing()) time_stood_still_ = engine().time_scale() == 0;
    panels.PauseBtn();
    if (panels.paused()) Begin("The other player has paused the game for 10 seconds");
  }
  if (!GamePauseMP_) return;

  // Real time, because game time may stand still. Rounding up shows 10 at 9.2 seconds and 1 at
  // 0.3, so 0 appears only when the pause is over.
  PauseTimerMP_ -= engine().real_frame_time();
  links->PauseTimerTextMP_->text = std::to_string(static_cast<int>(std::ceil(PauseTimerMP_)));
  if (PauseTimerMP_ > 0 && panels.paused()) return;
  ShowNotice(false);
  if (panels.paused()) panels.ContinueBtn();
  // Comes after ContinueBtn, which would otherwise leave time running under the tutorial.
  if (std::exchange(time_stood_still_, false)) engine().SetTimeScale(0);
}

void SharedPause::Begin(const char* words) {
  PauseTimerMP_ = kSharedPauseSeconds;
  links->words->text = words;
  ShowNotice(true);
}

void SharedPause::ShowNotice(bool show) {
  // The flag, the notice and the hidden continue controls change together, which is what keeps a
  // pause from being cut short.
  GamePauseMP_ = show;
  links->notice->Show(show);
  for (const Ref<Widget>& way : links->ways_to_continue) way->Show(!show);
}

}  // namespace wickora

/*
 * Runs the toss and the handshake, then hands over to the anthem screen. In a match on one device
 * the start calls tails, which lets the opponent choose; in a two-device match WhoWonToss comes
 * from outside, followed by OpponentElects or BatOrBowlFunc. Both of these set FinalDecision_ and
 * start a handshake timer, and without that decision the anthem screen does not open.
 */
#include "frontend/toss.h"

#include "core/edition.h"
#include "core/settings_keys.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr float kResultDelay = 0.1f;
constexpr float kCommentaryDelay = 0.3f;
constexpr float kHandshakeSeconds = 5;

}  // namespace

void TossManager::OnStart() {
  links->commentry_->LoadAnthem(links->team_Selection->VersusTeamIndex_);
  links->commentry_->LoadAnthem(links->team_Selection->MyTeamIndex_);
  // The handshake's five seconds run from here, not from the result shown a moment later.
  ShakeHandSceneFunc();
  if (!links->team_Selection->IsMultiPlayer_) HTFunc(TossCall::Tail);
}

void TossManager::OnFrame() {
  // The edition is tested first, so other editions do not take the OK press from the input here.
  if (IsTvEdition(engine()) && input().TakeOk()) SkiptossScene();
}

void TossManager::HTFunc(TossCall call) {
  After(kResultDelay, [this, call] { TossResult(call); });
}

void TossManager::TossResult(TossCall call) {
  links->ResultPanel_->Show();
  call == TossCall::Head ? ShowTossWon("Congrats! You has Won The Toss ") : LetOpponentChoose();
}

void TossManager::WhoWonToss(std::string_view msg_) {
  links->ResultPanel_->Show();
  msg_ == "Server" ? ShowTossLooseLayOut() : ShowTossWon("Congrats! You has Won The Toss..");
}

void TossManager::ShowTossWon(std::string words) {
  links->ModeSelectPanel_->Show();
  links->TossResultText_->text = std::move(words);
  links->OtherTeamDecisionText_->Hide();
}

void TossManager::ShowTossLooseLayOut() {
  links->TossResultText_->text =
      fmt::format("{} Has Won the Toss ", TeamAt(links->team_Selection->VersusTeamIndex_).full_name);
  links->OtherTeamDecisionText_->text = "Waiting for their decision";
}

void TossManager::LetOpponentChoose() {
  auto& stored = engine().Shared<StoredSettings>();
  // A stored 1 lets the opponent bat and leaves 0, so the next time it bowls and leaves 1.
  const bool opponent_bats = stored.GetInt(keys::kToss) == 1;
  stored.SetInt(keys::kToss, !opponent_bats);
  OpponentElects(opponent_bats);
}

void TossManager::OpponentElects(bool opponent_bats) {
  ShowTossLooseLayOut();
  links->OtherTeamDecisionText_->text =
      links->TossResultText_->text + (opponent_bats ? " And Elected To Bat First.." : "And Elected to Bowl First..");
  // Kept from the player's side, so it is the reverse of what the opponent does.
  FinalDecision_ = opponent_bats ? TossChoice::Bowl : TossChoice::Bat;
  TossCommentry(links->team_Selection->VersusTeamIndex_, opponent_bats);
  ShakeHandSceneFunc();
}

void TossManager::BatOrBowlFunc(TossChoice choice) {
  FinalDecision_ = choice;
  TossCommentry(links->team_Selection->MyTeamIndex_, choice == TossChoice::Bat);
  links->ModeSelectPanel_->Hide();
  ShakeHandSceneFunc();
}

void TossManager::TossCommentry(int winner, bool winner_bats) {
  After(kCommentaryDelay, [=, this] { links->commentry_->SpeakTeamName(winner, winner_bats); });
}

void TossManager::ShakeHandSceneFunc() {
  links->ShakeHandScene_->SetActive(true);
  // Timers may overlap. The one from the start does nothing if it fires before there is a
  // decision; a player who chooses at eight seconds starts a new one, which ends at thirteen.
  After(kHandshakeSeconds, [this] { NationalAnthemScene(); });
}

void TossManager::SkiptossScene() {
  if (links->ShakeHandScene_->showing()) NationalAnthemScene();
}

// The anthem screen needs the decision, and nothing of the toss may run on into it.
void TossManager::NationalAnthemScene() {
  if (!FinalDecision_) return;
  // Drops timers still pending, such as a second handshake timer, which would otherwise come here
  // again.
  CancelTasks();
  SetEnabled(false);
  links->ShakeHandScene_->SetActive(false);
  links->AnthemScene_->SetActive(true);
}

}  // namespace wickora

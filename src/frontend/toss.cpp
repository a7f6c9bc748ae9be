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
  ShakeHandSceneFunc();
  HTFunc(TossCall::Tail);
}

void TossManager::OnFrame() {
  if (IsTvEdition(engine()) && input().TakeOk()) SkiptossScene();
}

void TossManager::HTFunc(TossCall call) {
  After(kResultDelay, [this, call] { TossResult(call); });
}

void TossManager::TossResult(TossCall call) {
  links->ResultPanel_->Show();
  call == TossCall::Head ? ShowTossWon() : LetOpponentChoose();
}

void TossManager::ShowTossWon() {
  links->ModeSelectPanel_->Show();
  links->TossResultText_->text = "Congrats! You has Won The Toss ";
  links->OtherTeamDecisionText_->Hide();
}

void TossManager::LetOpponentChoose() {
  auto& stored = engine().Shared<StoredSettings>();
  const bool opponent_bats = stored.GetInt(keys::kToss) == 1;
  const int opponent = links->team_Selection->VersusTeamIndex_;
  const std::string result = fmt::format("{} Has Won the Toss ", TeamAt(opponent).full_name);
  links->TossResultText_->text = result;
  links->OtherTeamDecisionText_->text =
      result + (opponent_bats ? " And Elected To Bat First.." : "And Elected to Bowl First..");
  FinalDecision_ = opponent_bats ? TossChoice::Bowl : TossChoice::Bat;
  stored.SetInt(keys::kToss, !opponent_bats);
  TossCommentry(opponent, opponent_bats);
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
  After(kHandshakeSeconds, [this] { NationalAnthemScene(); });
}

void TossManager::SkiptossScene() {
  if (links->ShakeHandScene_->showing()) NationalAnthemScene();
}

// The anthem screen needs the decision, and nothing of the toss may run on into it.
void TossManager::NationalAnthemScene() {
  if (!FinalDecision_) return;
  CancelTasks();
  SetEnabled(false);
  links->ShakeHandScene_->SetActive(false);
  links->AnthemScene_->SetActive(true);
}

}  // namespace wickora

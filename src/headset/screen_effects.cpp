#include "headset/screen_effects.h"

#include <fmt/format.h>

#include "headset/headset_match.h"

namespace wickora {

void ScreenEffects::OnStart() {
  links->txtTotalOvers->text = fmt::format("{} Overs Match", links->GameManager->TotalOvers_);
  UpdateScoreAgain();
  SetExtrasFalse();
}

void ScreenEffects::ManageExtraBall(std::string message) {
  if (extraBallIndex == std::ssize(links->ExtraBalls)) return;
  Text& mark = *links->ExtraBalls[extraBallIndex++];
  mark.text = std::move(message);
  mark.Show();
}

void ScreenEffects::SetExtrasFalse() {
  for (const Ref<Text>& mark : links->ExtraBalls) mark->Hide();
  extraBallIndex = 0;
}

void ScreenEffects::Dismiss() {
  CancelTasks();
  for (const auto& card : links->EventList_) card->Hide();
  links->screenEffect->Hide();
}

void ScreenEffects::UpdateScoreAgain() {
  links->txtTotalScore->text =
      fmt::format("{}/{}", links->GameManager->CountScore_, links->GameManager->TotalWcketsFall_);
}

Routine ScreenEffects::Flash(Event event, std::string word) {
  co_await Seconds{0.2f};
  UpdateScoreAgain();
  links->screenEffect->Show();
  links->EventList_[event]->Show();
  co_await Seconds{effectTime};
  links->EventList_[event]->Hide();
  links->screenEffect->Hide();

  const GameManagerHTC& manager = *links->GameManager;
  const bool over_complete = manager.CountBalls_ == 0 || manager.CountBalls_ >= GameManagerHTC::kBallsInOver;
  if (over_complete && manager.overs_left() && word != "Wide" && word != "Over") Run(FlashOverChange());
}

// Only the card: the bowler changes when the client says so.
Routine ScreenEffects::FlashOverChange() {
  co_await Seconds{2};
  links->screenEffect->Show();
  links->EventList_[kOverChange]->Show(links->GameManager->overs_left());
  co_await Seconds{0.1f};
  UpdateScoreAgain();
  co_await Seconds{3};
  links->EventList_[kOverChange]->Hide();
  links->screenEffect->Hide();
}

}  // namespace wickora

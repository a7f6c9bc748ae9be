#include "headset/screen_effects.h"

#include <fmt/format.h>

#include "headset/headset_match.h"

namespace wickora {

void ScreenEffects::OnStart() {
  links->txtTotalOvers->text = fmt::format("{} Overs Match", links->GameManager->TotalOvers_);
  UpdateScoreAgain();
}

void ScreenEffects::UpdateScoreAgain() {
  links->txtTotalScore->text =
      fmt::format("{}/{}", links->GameManager->CountScore_, links->GameManager->TotalWcketsFall_);
}

Routine ScreenEffects::FlashDotBall() {
  co_await Seconds{0.2f};
  UpdateScoreAgain();
  links->screenEffect->Show();
  links->dot_ball_card->Show();
  co_await Seconds{effectTime};
  links->dot_ball_card->Hide();
  links->screenEffect->Hide();

  const GameManagerHTC& manager = *links->GameManager;
  const bool over_complete = manager.CountBalls_ == 0 || manager.CountBalls_ >= GameManagerHTC::kBallsInOver;
  if (over_complete && manager.overs_left()) Run(FlashOverChange());
}

// Only the card: the bowler changes when the client says so.
Routine ScreenEffects::FlashOverChange() {
  co_await Seconds{2};
  if (!links->GameManager->overs_left()) co_return;
  links->screenEffect->Show();
  links->over_change_card->Show();
  co_await Seconds{0.1f};
  UpdateScoreAgain();
  co_await Seconds{3};
  links->over_change_card->Hide();
  links->screenEffect->Hide();
}

}  // namespace wickora

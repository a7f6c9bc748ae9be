#include "headset/screen_effects.h"

#include <fmt/format.h>

#include <algorithm>

#include "headset/headset_match.h"

namespace wickora {
namespace {

Text& TextOfDisc(const Picture& disc) { return *disc.object().children().front()->Get<Text>(); }

// Puts a mark in its place among its row's marks, and shows it.
void PlaceMark(Widget& mark, int place) {
  mark.object().SetSiblingIndex(static_cast<std::size_t>(std::max(place, 0)));
  mark.Show();
  if (Row* row = mark.object().parent()->Get<Row>()) row->Arrange();
}

}  // namespace

void ScreenEffects::OnStart() {
  links->txtTotalOvers->text = fmt::format("{} Overs Match", links->GameManager->TotalOvers_);
  UpdateScoreAgain();
  SetExtrasFalse();
}

void ScreenEffects::ManageExtraBall(int ballIndex, const std::string& exMessage) {
  const auto marks = std::min(std::ssize(links->ExtraBalls), std::ssize(links->ExtraBallsScoreCard));
  if (extraBallIndex >= marks) return;
  Picture& disc = *links->ExtraBalls[extraBallIndex];
  Text& card_mark = *links->ExtraBallsScoreCard[extraBallIndex];
  for (Text* text : {&TextOfDisc(disc), &card_mark}) {
    text->text = exMessage;
    text->color = kExtraMarkInk;
  }
  PlaceMark(disc, ballIndex + extraBallIndex);
  PlaceMark(card_mark, ballIndex + extraBallIndex);
  ++extraBallIndex;
}

void ScreenEffects::SetExtrasFalse() {
  for (const Ref<Picture>& disc : links->ExtraBalls) {
    disc->Hide();
    TextOfDisc(*disc).text.clear();
  }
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

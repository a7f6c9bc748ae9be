/*
 * Flashes event cards as timed routines and places the marks for extras. A flash refreshes the
 * score, shows its card for a while, then either leads into the over-change card or resets once
 * the commentator is silent. The extras use one counter for both rows of marks, so the overlay and
 * the score card stay paired until SetExtrasFalse starts again from the first mark.
 */
#include "headset/screen_effects.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/settings_keys.h"
#include "headset/headset_match.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"
#include "presentation/headset_commentary.h"

namespace wickora {
namespace {

constexpr char kThisOver[] = "This Over";
constexpr float kSecondsBeforeResetAfterWide = 3;
constexpr float kSecondsBeforeResetAfterOverCard = 0.6f;

// The disc's first child must be the object that carries the text.
Text& TextOfDisc(const Picture& disc) { return *disc.object().children().front()->Get<Text>(); }

// Puts a mark in its place among its row's marks, and shows it.
void PlaceMark(Widget& mark, int place) {
  // Clamped before the cast, which would turn -1 into a huge index.
  mark.object().SetSiblingIndex(static_cast<std::size_t>(std::max(place, 0)));
  mark.Show();
  if (Row* row = mark.object().parent()->Get<Row>()) row->Arrange();
}

}  // namespace

void ScreenEffects::OnStart() {
  links->txtThisOver->text = kThisOver;
  links->txtTotalOvers->text = fmt::format("{} Overs Match", links->GameManager->TotalOvers_);
  UpdateScoreAgain();
  SetExtrasFalse();
}

void ScreenEffects::ManageExtraBall(int ballIndex, const std::string& exMessage) {
  // One index serves both rows, so the shorter one sets the limit.
  const auto marks = std::min(std::ssize(links->ExtraBalls), std::ssize(links->ExtraBallsScoreCard));
  if (extraBallIndex >= marks) return;
  Picture& disc = *links->ExtraBalls[extraBallIndex];
  Text& card_mark = *links->ExtraBallsScoreCard[extraBallIndex];
  for (Text* text : {&TextOfDisc(disc), &card_mark}) {
    text->text = exMessage;
    text->color = kExtraMarkInk;
  }
  // After 3 balls and 1 earlier extra the place is 4, counted from 0: behind those three balls and
  // that extra.
  PlaceMark(disc, ballIndex + extraBallIndex);
  PlaceMark(card_mark, ballIndex + extraBallIndex);
  // Last, because both placements above count only the earlier extras.
  ++extraBallIndex;
}

void ScreenEffects::SetExtrasFalse() {
  for (const Ref<Picture>& disc : links->ExtraBalls) {
    disc->Hide();
    TextOfDisc(*disc).text.clear();
  }
  extraBallIndex = 0;
}

void ScreenEffects::UpdateScoreAgain() {
  links->txtTotalScore->text =
      fmt::format("{}/{}", links->GameManager->CountScore_, links->GameManager->TotalWcketsFall_);
}

// The word is taken by value because it is read after the waits, when a caller's string could be
// gone.
Routine ScreenEffects::Flash(Event event, std::string word) {
  co_await Seconds{0.2f};
  UpdateScoreAgain();
  links->screenEffect->Show();
  links->EventList_[event]->Show();
  co_await Seconds{effectTime};
  links->EventList_[event]->Hide();
  links->screenEffect->Hide();

  const GameManagerHTC& manager = *links->GameManager;
  // The ball count may already be back at 0 for the next over or still stand at the full over;
  // both mean that the over is done.
  const bool over_complete = manager.CountBalls_ == 0 || manager.CountBalls_ >= GameManagerHTC::kBallsInOver;
  if (over_complete && manager.overs_left() && word != "Wide" && word != "Over") {
    Run(FlashOverChange());
  } else if (word == "Wide") {
    // These seconds come on top of the wait for the commentator that InstantReset begins.
    After(kSecondsBeforeResetAfterWide, [this] { InstantReset(); });
  } else {
    InstantReset();
  }
}

// Only the card: the manager has changed the bowler when the client's over changed, and the over card has named him.
Routine ScreenEffects::FlashOverChange() {
  co_await Seconds{2};
  links->screenEffect->Show();
  // After the last over no card comes up and the heading is left alone, but the score below is
  // still refreshed.
  if (links->GameManager->CountOvers_ < engine().Shared<StoredSettings>().GetInt(keys::kTotalOvers)) {
    links->EventList_[kOverChange]->Show();
    links->txtThisOver->text = kThisOver;
  }
  co_await Seconds{0.1f};
  UpdateScoreAgain();
  co_await Seconds{3};
  links->EventList_[kOverChange]->Hide();
  links->screenEffect->Hide();
  // Goes straight to the last step, without the wait for the commentator that InstantReset would
  // add.
  After(kSecondsBeforeResetAfterOverCard, [this] { ResetBowler(); });
}

void ScreenEffects::InstantReset() {
  Run(WaitForCommentary());
  // Set without waiting for the commentary; only ResetBowler is held back until the voice stops.
  links->txtThisOver->text = kThisOver;
}

Routine ScreenEffects::WaitForCommentary() {
  co_await Until([this] { return !links->GameManager->links->commentary_->AudioSource_->IsPlaying(); });
  ResetBowler();
}

}  // namespace wickora

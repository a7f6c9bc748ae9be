/*
 * Switches the pages of the menu by hiding one panel and showing another, and leaves the menu by
 * loading a scene. PracticeSetup leads straight to the bowling practice or through a panel of
 * batting choices, as BattingMode_ decides. The store and the free coins panel open without hiding
 * the menu page, and FreeCoinsIndex_ tells whether closing the latter returns to the store.
 */
#include "frontend/classic/classic_menu.h"

#include <algorithm>

#include "core/scene_names.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

void TurnPage(const Ref<Widget>& from, const Ref<Widget>& to) {
  from->Hide();
  to->Show();
}

}  // namespace

void ShowOnlyOne(const std::vector<Ref<Widget>>& widgets, int index) {
  // The position is compared before it is incremented. An index outside the list hides all the
  // widgets.
  for (int i = 0; const Ref<Widget>& widget : widgets) widget->Show(i++ == index);
}

void ChooseAndEnlarge(const std::vector<Ref<Button>>& buttons, int index) {
  constexpr float kChosenScale = 1.2f;
  Choose(buttons, index);
  for (const Ref<Button>& button : buttons) button->scale = button->chosen ? kChosenScale : 1;
}

void PracticeSetup::PracticeMode() {
  TurnPage(links->MenuPanel_, links->PracticePanel_);
  BattingBtn();
}

void PracticeSetup::PracticeBackBtn() { TurnPage(links->PracticePanel_, links->MenuPanel_); }

void PracticeSetup::SetBattingMode(bool batting) {
  BattingMode_ = batting;
  links->BattingSelected_->Show(batting);
  links->BowlingSelected_->Show(!batting);
}

void PracticeSetup::PracticeNextBtn() {
  constexpr int kFirstBowlingType = 3, kFirstShot = 2;
  // Bowling skips the batting panel, so the defaults below are set for batting alone, anew on each
  // visit.
  if (!BattingMode_) return engine().LoadScene(scene_names::kBowlingPractice);
  TurnPage(links->PracticePanel_, links->BattingPanel_);
  RHBbtn();
  BowlingTypeBtns(kFirstBowlingType);
  ShotSelection(kFirstShot);
}

void PracticeSetup::ShotSelection(int index_) {
  ChooseAndEnlarge(links->ShotsType_, index_);
  // Comes after ChooseAndEnlarge, since the opacity follows the chosen flag.
  for (const Ref<Button>& shot : links->ShotsType_) shot->label->opacity = shot->chosen ? 1 : 0.5f;
}

void PracticeSetup::battingModeBackBtn() { TurnPage(links->BattingPanel_, links->PracticePanel_); }

void PracticeSetup::NextBtnBattingPanel() { engine().LoadScene(scene_names::kBattingPractice); }

// A match may have been left while it was paused.
void MainMenuScript_::OnStart() {
  engine().SetTimeScale(1);
  engine().Shared<AudioListener>().paused = false;
}

void MainMenuScript_::QuickPlayFunc(const std::string& MainText_) {
  constexpr std::array kPlayedByOvers{"QUICK PLAY", "CHAMPIONSHIP", "WORLD T20", "WORLD CUP", "ASIA CUP"};
  // Titles are matched letter for letter, so one that is reworded or not listed gets the series
  // panel instead of the overs.
  const bool by_overs = std::ranges::count(kPlayedByOvers, MainText_) > 0;
  TurnPage(links->MenuPanel_, links->TeamSelectionPanel_);
  links->MainTextHeader_->text = MainText_;
  links->OversPanel_->Show(by_overs);
  links->SeriesPanel_->Show(!by_overs);
}

void MainMenuScript_::SettingsFunc() { engine().LoadScene("Test"); }

void MainMenuScript_::TournamentFunc() { TurnPage(links->MenuPanel_, links->TornamentPanel_); }
void MainMenuScript_::TornamentBackBtn() { TurnPage(links->TornamentPanel_, links->MenuPanel_); }
void MainMenuScript_::SeriesBtnFunc() { TurnPage(links->TornamentPanel_, links->Series_); }
void MainMenuScript_::SeiresBackBtnFunc() { TurnPage(links->Series_, links->TornamentPanel_); }
void MainMenuScript_::LeaguesBtn() { TurnPage(links->TornamentPanel_, links->Leagues_); }
void MainMenuScript_::LeaguesBackBtnFunc() { TurnPage(links->Leagues_, links->TornamentPanel_); }

void MainMenuScript_::StoreBtnFunc() {
  links->StorePanel_->Show();
  links->StoreCharacter_->SetActive(true);
  // The store opens on its first tab each time.
  PurchasesThingsBtn(0);
}

void MainMenuScript_::PurchasesThingsBtn(int index_) {
  Choose(links->PurchasesThingsBtns_, index_);
  ShowOnlyOne(links->PurchasingPanels_, index_);
}

void MainMenuScript_::BackBtnOnStore() {
  links->StorePanel_->Hide();
  links->StoreCharacter_->SetActive(false);
}

void MainMenuScript_::GetFreeCoinsBtn(int index_) {
  FreeCoinsIndex_ = index_;
  links->FreeCoinsPAnel_->Show();
  links->StoreCharacter_->SetActive(false);
}

void MainMenuScript_::CancelFreeCoinsBtnFunc() {
  links->FreeCoinsPAnel_->Hide();
  // Reopening the store brings back the character that GetFreeCoinsBtn hid, and also returns to
  // the first tab. For another index, the panel just closes.
  if (FreeCoinsIndex_ == kFromStore) StoreBtnFunc();
}

}  // namespace wickora

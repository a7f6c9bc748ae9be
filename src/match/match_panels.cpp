/*
 * Runs the pause, innings-break and result panels and the remote's keys on the TV edition. panel_
 * says which panel is up, and the button methods test it before they act. Opening the pause panel
 * stops time and fills the scorecards; Leave() hides the panels and loads another scene. Remote
 * keys end in the same methods as the buttons, and the score bar, pause button and controls are
 * worked out afresh in each late frame, so no method here has to switch them itself.
 */
#include "match/match_panels.h"

#include <fmt/format.h>

#include "core/edition.h"
#include "core/scene_names.h"
#include "match/decision_sequence.h"
#include "match/innings_manager.h"
#include "match/loading_bar.h"
#include "match/match_settings.h"
#include "match/match_views.h"
#include "match/scorecards.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"

namespace wickora {

void MatchPanels::PauseBtn() {
  if (!showing()) Pause2Func(Panel::Pause);
}

// Borrows the pause panel, then gives it the break's heading and takes away Restart and the main
// menu.
void MatchPanels::ShowInningsBreak() {
  Pause2Func(Panel::InningsBreak);
  links->pause.MainTextOnPausePanel_->text = links->manager->rules().innings_break_heading;
  links->pause.RestartBtnOnPausePanel_->Hide();
  links->pause.mainMenuBtn_->Hide();
  // Two devices learn the target only as the innings are handed over.
  if (!links->manager->rules().two_devices) links->pause.copy_->SetTheTarget();
}

void MatchPanels::Pause2Func(Panel panel) {
  InningsManager& manager = *links->manager;
  panel_ = panel;
  engine().SetTimeScale(0);
  if (manager.rules().saves_on_pause) manager.GameSaver();
  // The records must be brought up to date before ShowValues() and ShowScorecard(), because the
  // cards are filled from them.
  manager.CopyFiguresToRecords();
  links->pause.copy_->ShowValues();
  ShowScorecard(0);
  FocusRestart(false);
  links->pause.PausePanel_->SetActive(true);
}

void MatchPanels::ShowScorecard(int index) {
  scorecard_ = index;
  for (int i = 0; const auto& [tab, card] : links->pause.scorecards) {
    tab->chosen = i++ == index;
    card->object().SetActive(tab->chosen);
    // The card is filled only when chosen and after it has been made active, so changing tabs also
    // refreshes it.
    if (tab->chosen) card->MyStart();
  }
}

void MatchPanels::FocusRestart(bool restart) {
  if (!IsTvEdition(engine())) return;
  links->pause.RestartBtnOnPausePanel_->focused = restart;
  links->pause.ContinueBtnPausePanel_->focused = !restart;
}

void MatchPanels::GameEndPanel_(MatchResult result, const Side* winner) {
  const ResultWording& wording = links->manager->rules().Wording(result);
  panel_ = Panel::Result;
  links->result.heading->text = wording.heading;
  links->result.card->GetCOuntryData(winner);
  // Tests whether the rules say anything about the trophy; the value inside then shows or hides
  // it. An empty one leaves the trophy as it was.
  if (wording.trophy) links->result.WinningTrophy->SetActive(*wording.trophy);
  links->result.CoinsText_->Show(wording.tells_coins);
  links->result.CoinsText_->text = fmt::format("Congratulations !! You Got {} Coins..!!", CoinsFor(result));
  links->result.GameOverPanel->SetActive(true);
}

void MatchPanels::ContinueBtn() {
  if (panel_ == Panel::InningsBreak) {
    // The target and opening choices are left for the next innings before the scene goes. With two
    // devices the target can be displayed only after this call.
    links->manager->NextButtonOnModeCompleted();
    if (links->manager->rules().two_devices) links->pause.copy_->SetTheTarget();
    Leave(links->manager->rules().next_scene);
  } else if (panel_ == Panel::Pause) {
    panel_ = Panel::None;
    engine().SetTimeScale(1);
    links->pause.PausePanel_->SetActive(false);
  }
}

void MatchPanels::RestartBtn() {
  if (panel_ != Panel::Pause) return;
  // Cleared before the same scene is loaded again, so that a restart does not carry over the flag
  // of a resumed game.
  links->teamSelec_->LoadPreviousGame_ = false;
  Leave(scene().name());
}

void MatchPanels::ExitBtn() {
  // A second press while the next scene loads must not destroy the team selection again.
  if (panel_ == Panel::Leaving) return;
  links->teamSelec_->object().Destroy();
  Leave(scene_names::kGamePlay);
}

// Time stays as it is behind the loading screen: every scene sets it going when it starts.
void MatchPanels::Leave(std::string_view scene_name) {
  // With Leaving set, Continue, Restart and Exit do nothing more while the load runs.
  panel_ = Panel::Leaving;
  links->pause.PausePanel_->SetActive(false);
  links->result.GameOverPanel->SetActive(false);
  links->loading_->LoadLevelNext(std::string(scene_name));
}

void MatchPanels::OnFrame() {
  if (!IsTvEdition(engine())) return;
  auto& keys = engine().Shared<Input>();
  if (panel_ == Panel::Pause || panel_ == Panel::InningsBreak) {
    ServePausePanelKeys();
  } else if (PlayIsOn() && keys.Take(Key::Escape)) {
    PauseBtn();
  } else if (keys.OkPressed()) {
    TvbtnConfiq();
  }
}

// The remote's OK outside the pause panel. In the play view it is left for the bowl and run buttons.
void MatchPanels::TvbtnConfiq() {
  const GameSceneIndex view = links->views->showing();
  if (!showing() && view == GameSceneIndex::Play) return;
  // Taken only now that the press is known to be meant for this method; until here it was merely
  // looked at.
  engine().Shared<Input>().TakeOk();
  if (panel_ == Panel::Result) {
    ExitBtn();
  } else if (view == GameSceneIndex::Intro) {
    links->intro->SkipBtnFunc();
  } else {
    links->decisions->Skip();
  }
}

void MatchPanels::ServePausePanelKeys() {
  auto& keys = engine().Shared<Input>();
  const int cards = static_cast<int>(links->pause.scorecards.size());
  if (keys.Take(Key::Right)) ShowScorecard((scorecard_ + 1) % cards);
  // Adding the number of cards keeps the value from going below zero: with three cards, left from
  // 0 gives (0 + 3 - 1) % 3 = 2, the last one.
  if (keys.Take(Key::Left)) ShowScorecard((scorecard_ + cards - 1) % cards);
  // Restart is hidden during the innings break, so there Down keeps the focus on Continue.
  if (keys.Take(Key::Down)) FocusRestart(panel_ == Panel::Pause);
  if (keys.Take(Key::Up)) FocusRestart(false);
  if (keys.TakeOk()) {
    links->pause.RestartBtnOnPausePanel_->focused ? RestartBtn() : ContinueBtn();
  } else if (keys.Take(Key::Escape)) {
    ExitBtn();
  }
}

bool MatchPanels::PlayIsOn() const {
  const GameSceneIndex view = links->views->showing();
  // A live ball with time at a standstill while the player bats is taken as the tutorial, which is
  // not one of the panels and so has to be recognised this way.
  const bool tutorial_showing =
      links->manager->rules().player_bats && links->manager->DeliveryUnderWay() && engine().time_scale() == 0;
  return !showing() && !tutorial_showing && (view == GameSceneIndex::Play || view == GameSceneIndex::Umpire);
}

void MatchPanels::OnLateFrame() {
  const bool play_is_on = PlayIsOn();
  links->scorebar_->SetActive(play_is_on);
  links->pausebtn_->SetActive(play_is_on && !IsTvEdition(engine()));
  // Stricter than play_is_on: the controls also go in the umpire's view, after the innings is over
  // and while a decision holds the ball.
  links->controls->SetActive(!showing() && links->manager->PlayViewShowing() && !links->manager->IsOver() &&
                             !links->decisions->holds_ball());
}

}  // namespace wickora

/*
 * Leads the player through the teams, stadium and kit pages to the team board, each page opening
 * with preset choices made by the same methods that serve its buttons. The teams page stays shown
 * underneath while the stadium and kit pages come and go, and is hidden only when the team board
 * opens. This component keeps its own copy of the two team indices, while the board looks up its
 * team through the indices of the match settings.
 */
#include "frontend/classic/classic_teams.h"

#include "frontend/classic/classic_menu.h"
#include "platform/scene/engine.h"

namespace wickora {

// Index 0 is the player's side and any other index the opponent's. The board has to be filled
// before the first player is marked, because marking copies the name out of the row; the other way
// round, the name beneath would still be that of the team shown before.
void ReadTeamsNameFromXML_::TeamBarSelection(int index_) {
  const bool mine = index_ == 0;
  Choose(links->TeamSelectionBtns_, index_);
  ReadString(TeamAt(mine ? links->temSelection_->MyTeamIndex_ : links->temSelection_->VersusTeamIndex_).sheet);
  links->MyTeamCharacter_->SetActive(mine);
  links->VersusTeamCharacter_->SetActive(!mine);
  PlayerSelectedBtn(0);
}

void ReadTeamsNameFromXML_::ReadString(std::string_view TeamName_) {
  for (const SheetRow& player : ReadTeamSheet(engine(), TeamName_)) {
    if (player.InPlayingXI()) links->TeamBoardTexts_.ShowRow(player.pid, player.BoardName(), player.Icon());
  }
}

void ReadTeamsNameFromXML_::PlayerSelectedBtn(int index_) {
  links->TeamBoardTexts_.Mark(index_);
  links->SelectedPlayerName_->text = links->TeamBoardTexts_.rows.at(index_).name->text;
}

void TeamSelectionMainMEnu_::OnStart() {
  object().KeepAcrossScenes();
  MyTeamIndex_ = links->settings->MyTeamIndex_;
  VersusTeamIndex_ = links->settings->VersusTeamIndex_;
  MarkTeams();
  // Button 0 stands for 1 over, so the stored total becomes an index by subtracting 1, and a total
  // beyond the last button falls back to that button. With 5 buttons and 20 stored overs, min(20,
  // 5) - 1 gives index 4, and SelectOvers then stores 5.
  SelectOvers(std::min<int>(TotalOvers(engine()), std::ssize(links->teams.OversBtn_)) - 1);
  DifficultySelection(0);
  SelectSeries(0);
}

void TeamSelectionMainMEnu_::SelectOvers(int index_) {
  Choose(links->teams.OversBtn_, index_);
  links->settings->StoreOvers(index_ + 1);
}

void TeamSelectionMainMEnu_::ResetValues() {
  SelectOvers(0);
  DifficultySelection(0);
  SelectSeries(0);
}

void TeamSelectionMainMEnu_::CheckSameTeamCondition(int index_, WhichTeam side) {
  (side == WhichTeam::My ? MyTeamIndex_ : VersusTeamIndex_) = index_;
  MarkTeams();
  StoreTeams(engine(), MyTeamIndex_, VersusTeamIndex_);
  links->settings->MoveNextFromTeamSelection();
}

// Derives the flags, the warning and the Next button from the two indices alone, so it has to run
// after either index changes.
void TeamSelectionMainMEnu_::MarkTeams() {
  const TeamsPage& page = links->teams;
  Choose(page.my_flags, MyTeamIndex_);
  Choose(page.versus_flags, VersusTeamIndex_);
  page.same_team_warning->Show(MyTeamIndex_ == VersusTeamIndex_);
  page.NextBtnTeamSelection_->interactable = MyTeamIndex_ != VersusTeamIndex_;
}

void TeamSelectionMainMEnu_::BackBtnTeamSelection() {
  links->mainMenu_->Show();
  links->teams.TeamSelection_->Hide();
}

void TeamSelectionMainMEnu_::NextBtnOnTeamSelection() { OpenStadiumPage(); }

void TeamSelectionMainMEnu_::OpenStadiumPage() {
  links->stadium.StadiumSelection_->Show();
  // These presets are applied at every opening, also on the way back from the kit page, so an
  // earlier choice of stadium gives way to index 1.
  StadiumBtnFunc(1);
  PitchTypeFunc(0);
  WheatherTypeFunc(2);
}

void TeamSelectionMainMEnu_::StadiumBtnFunc(int index_) {
  ShowOnlyOne(links->stadium.SelectedStadiumImages_, index_);
  StadiumIndex_ = index_;
}

// Hiding this page is enough to return to the teams page. The overs go back to 1 and difficulty
// and series to their first buttons, but the teams stay as chosen.
void TeamSelectionMainMEnu_::BackBtnStadiumSelection() {
  links->stadium.StadiumSelection_->Hide();
  ResetValues();
}

void TeamSelectionMainMEnu_::NextBtnStadiumSelection() {
  links->stadium.StadiumSelection_->Hide();
  ShowKitPage(true);
  KitSelectionButton(0);
  ShirtsVarietySelection(2);
  // The stadium buttons change only the picture and StadiumIndex_; the stadium itself is built
  // once the choice is confirmed here.
  CreateDesiredStadium();
}

void TeamSelectionMainMEnu_::CreateDesiredStadium() {
  Object& parent = *links->ParentOfStadiums_;
  // The parent must already hold a child, as front() needs one. The new stadium is attached to the
  // same parent, which leaves a child there for the next replacement.
  parent.children().front()->Destroy();
  scene().Spawn(links->Stadiums_.at(StadiumIndex_), Vec3(0), parent.rotation()).SetParent(&parent);
  links->settings->StadiumIndex_ = StadiumIndex_;
}

void TeamSelectionMainMEnu_::ShowKitPage(bool show) {
  links->kit.CustomizationSelection_->Show(show);
  links->Character_->SetActive(show);
}

void TeamSelectionMainMEnu_::KitSelectionButton(int index_) {
  ShowOnlyOne(links->kit.KitMat_, index_);
  ChooseAndEnlarge(links->kit.KitBtns_, index_);
}

void TeamSelectionMainMEnu_::ShirtsVarietySelection(int index_) {
  ChooseAndEnlarge(links->kit.ShirtsVarietyBtns_, index_);
}
void TeamSelectionMainMEnu_::ShoesVarietySelection(int index_) {
  ChooseAndEnlarge(links->kit.ShoesVarietyBtns_, index_);
}
void TeamSelectionMainMEnu_::BatVarietySelection(int index_) { ChooseAndEnlarge(links->kit.BatVarietyBtns_, index_); }
void TeamSelectionMainMEnu_::PadVarietySelection(int index_) { ChooseAndEnlarge(links->kit.PadsVarietyBtns_, index_); }

void TeamSelectionMainMEnu_::BackBtnOnCustomization() {
  ShowKitPage(false);
  OpenStadiumPage();
}

void TeamSelectionMainMEnu_::NextBtnCustomiztion() {
  ShowKitPage(false);
  links->teams.TeamSelection_->Hide();
  links->TeamPlayerSelection_->Show();
  links->TeamSelectCharacter_->SetActive(true);
  links->BG_->SetActive(true);
  links->readTeamNames_->TeamBarSelection(0);
}

}  // namespace wickora

#pragma once

#include <array>
#include <vector>

#include "frontend/player_board.h"
#include "frontend/team_menu.h"
#include "platform/scene/scene.h"

namespace wickora {

// The classic edition's team board: either side's eleven, with one player marked.
class ReadTeamsNameFromXML_ final : public Component {
 public:
  struct Links {
    Link<TeamSelectionMainMEnu> temSelection_;
    std::vector<Ref<Button>> TeamSelectionBtns_;  // The player's side, then the other.
    PlayerBoard TeamBoardTexts_;
    Link<Text> SelectedPlayerName_;
    Link<Object> MyTeamCharacter_;
    Link<Object> VersusTeamCharacter_;
  };
  Wiring<Links> links{this};

  void TeamBarSelection(int index_);
  void PlayerSelectedBtn(int index_);
  // Fills the board from the team sheet of that name. Rows that the sheet leaves out keep what they showed.
  void ReadString(std::string_view TeamName_);
};

// The classic edition's way to the toss: teams, stadium, kit and team board. The overs, the teams and the stadium go
// into the match; the other choices are only shown. It lasts until the menu is built again.
class TeamSelectionMainMEnu_ final : public Component {
 public:
  using Buttons = std::vector<Ref<Button>>;

  struct TeamsPage {
    Link<Widget> TeamSelection_;
    Buttons my_flags;
    Buttons versus_flags;
    Buttons OversBtn_;
    Buttons DifficultyLevel_;
    Buttons SeriesBtns_;
    Link<Widget> same_team_warning;
    Link<Button> NextBtnTeamSelection_;
  };
  struct StadiumPage {
    Link<Widget> StadiumSelection_;
    std::vector<Ref<Widget>> SelectedStadiumImages_;
    Buttons PitchTypes_;
    Buttons WheatherTypes_;
  };
  struct KitPage {
    Link<Widget> CustomizationSelection_;
    Buttons KitBtns_;
    std::vector<Ref<Widget>> KitMat_;  // For each kit button, the row of its varieties.
    Buttons ShirtsVarietyBtns_;
    Buttons ShoesVarietyBtns_;
    Buttons BatVarietyBtns_;
    Buttons PadsVarietyBtns_;
  };
  struct Links {
    Link<TeamSelectionMainMEnu> settings;
    Link<TeamMenu> team_menu;
    Link<ReadTeamsNameFromXML_> readTeamNames_;
    Link<Widget> mainMenu_;
    TeamsPage teams;
    StadiumPage stadium;
    KitPage kit;
    Link<Widget> TeamPlayerSelection_;
    Link<Object> Character_;
    Link<Object> TeamSelectCharacter_;
    Link<Object> BG_;
    std::vector<Template> Stadiums_;
    Link<Object> ParentOfStadiums_;
  };
  Wiring<Links> links{this};

  int MyTeamIndex_ = 0;
  int VersusTeamIndex_ = 0;
  int StadiumIndex_ = 0;

  void SelectOvers(int index_);
  void DifficultySelection(int index_) { Choose(links->teams.DifficultyLevel_, index_); }
  void SelectSeries(int index_) { Choose(links->teams.SeriesBtns_, index_); }
  void ResetValues();
  // Gives that side the team, and bars the way on while both have the same.
  void CheckSameTeamCondition(int index_, WhichTeam side);
  void BackBtnTeamSelection();
  void NextBtnOnTeamSelection();

  void StadiumBtnFunc(int index_);
  void PitchTypeFunc(int index_) { Choose(links->stadium.PitchTypes_, index_); }
  void WheatherTypeFunc(int index_) { Choose(links->stadium.WheatherTypes_, index_); }
  void BackBtnStadiumSelection();
  void NextBtnStadiumSelection();
  // Replaces the stadium on show by the chosen one.
  void CreateDesiredStadium();

  void KitSelectionButton(int index_);
  void ShirtsVarietySelection(int index_);
  void ShoesVarietySelection(int index_);
  void BatVarietySelection(int index_);
  void PadVarietySelection(int index_);
  void BackBtnOnCustomization();
  void NextBtnCustomiztion();

  void NextBtnTeamCardBorad() { links->team_menu->NextBtnTeamCardBorad(); }

  void OnStart() override;

 private:
  void MarkTeams();
  void OpenStadiumPage();
  void ShowKitPage(bool show);
};

}  // namespace wickora

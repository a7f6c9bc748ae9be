#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"

namespace wickora {

void ShowOnlyOne(const std::vector<Ref<Widget>>& widgets, int index);
// Marks one button of a group as chosen, and draws it larger than the others.
void ChooseAndEnlarge(const std::vector<Ref<Button>>& buttons, int index);

// The classic menu's way into practice. What is chosen here is only shown: the practice scenes have their own choices.
class PracticeSetup final : public Component {
 public:
  struct Links {
    Link<Widget> MenuPanel_;
    Link<Widget> PracticePanel_;
    Link<Widget> BattingPanel_;
    Link<Widget> BattingSelected_;
    Link<Widget> BowlingSelected_;
    std::vector<Ref<Button>> hands;  // Left, then right.
    std::vector<Ref<Button>> BowlingTypes_;
    std::vector<Ref<Button>> ShotsType_;
  };
  Wiring<Links> links{this};

  void PracticeMode();
  void PracticeBackBtn();
  void BattingBtn() { SetBattingMode(true); }
  void BowlingBtn() { SetBattingMode(false); }
  // Starts bowling practice, or opens the batting choices with one of each already made.
  void PracticeNextBtn();

  void LHBbtn() { Choose(links->hands, 0); }
  void RHBbtn() { Choose(links->hands, 1); }
  void BowlingTypeBtns(int Index_) { Choose(links->BowlingTypes_, Index_); }
  void ShotSelection(int index_);
  void battingModeBackBtn();
  void NextBtnBattingPanel();

 private:
  void SetBattingMode(bool batting);

  bool BattingMode_ = false;
};

// The main menu of the classic edition: opens and closes its panels.
class MainMenuScript_ final : public Component {
 public:
  // Where the free coins were asked for.
  enum FreeCoinsOrigin { kFromMenu, kFromStore };

  struct Links {
    Link<Widget> MenuPanel_;
    Link<Widget> TornamentPanel_;
    Link<Widget> Series_;
    Link<Widget> Leagues_;
    Link<Widget> TeamSelectionPanel_;
    Link<Text> MainTextHeader_;
    Link<Widget> OversPanel_;
    Link<Widget> SeriesPanel_;
    Link<Widget> StorePanel_;
    Link<Object> StoreCharacter_;
    std::vector<Ref<Button>> PurchasesThingsBtns_;
    std::vector<Ref<Widget>> PurchasingPanels_;
    Link<Widget> FreeCoinsPAnel_;
  };
  Wiring<Links> links{this};

  // Opens the team selection under that heading: with the overs for a match or a cup, otherwise with the series.
  void QuickPlayFunc(const std::string& MainText_);

  // Loads the scene "Test". No edition has one, so no button calls this.
  void SettingsFunc();

  void TournamentFunc();
  void TornamentBackBtn();
  void SeriesBtnFunc();
  void SeiresBackBtnFunc();
  void LeaguesBtn();
  void LeaguesBackBtnFunc();

  void StoreBtnFunc();
  void PurchasesThingsBtn(int index_);
  void BackBtnOnStore();
  void GetFreeCoinsBtn(int index_);
  void CancelFreeCoinsBtnFunc();

  void OnStart() override;

 private:
  int FreeCoinsIndex_ = kFromMenu;
};

}  // namespace wickora

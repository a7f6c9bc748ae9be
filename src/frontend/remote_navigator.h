#pragma once

#include <string>
#include <vector>

#include "frontend/main_menu.h"
#include "frontend/team_menu.h"

namespace wickora {

// Works the TV edition's menu with the remote: Left and Right choose an item, Up and Down change it, OK acts.
class ScrollManagerMine final : public Component {
 public:
  // The normal row, and from kBackToMatch on the row that a linked headset client opens.
  enum Item {
    kMyTeam,
    kOpponent,
    kOvers,
    kMusic,
    kPlay,
    kQuit,
    kBackToMatch,
    kHand,
    kDifficulty,
    kController,
    kVibration,
    kOnward
  };

  struct Links {
    Link<TeamSelectionMainMEnu> teamSelection_;
    Link<TeamMenu> teams;
    Link<MainMenuScript> menuScripts;
    Link<MenuSound> sound;
    Link<AudioSource> BtnSounds;
    Link<Widget> mainMenuThings_;
    Link<Widget> MobileSelectionPanel;
    Link<Widget> QuestPanelSelection;
    std::vector<Ref<Button>> SelectionImages_;  // By item.
    Link<Button> ForwardBtn_;                   // Takes the start button's place while a client is linked.
    Link<Picture> QuestMode_;
    Link<Text> HandTxt_;
    Link<Text> ModeTxt;
    Link<Text> ControlsTxt;
    Link<Text> ViberationText_;
  };
  Wiring<Links> links{this};

  int IndexOfMMSelectedButton_ = kMyTeam;
  bool udpConnection = false;  // A headset client is linked.

  void SelectMenuButton(int item);
  // `step` is 1 for Up and -1 for Down.
  void DetectMenuButton(int step);
  void DetectMenuButtonOk();

  void OnStart() override;
  void OnFrame() override;

 private:
  void OfferHeadsetRow();
  void HandleKeys();
  int ItemToTheLeft() const;
  int ItemToTheRight() const;
  void StepTeam(WhichTeam side, int step);
  void StepDifficulty(int step);

  void SelectHand(int hand);
  void GameMode(const std::string& difficulty);
  void OculucControlSetting(int controller);
  void OculucviberationSetting(int vibration);
};

}  // namespace wickora

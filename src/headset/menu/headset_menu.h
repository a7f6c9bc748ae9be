#pragma once

#include <functional>
#include <string>
#include <vector>

#include "headset/menu/bat_device_panel.h"

namespace wickora {

class Camera;
class CharacterMainMenuScripts;
class OpponentTeamData;

// The headset edition's own menu, on the object "MenuManager". Its choices go into the stored settings, where the match
// finds them. The pointer, the companion application and the bat all work it.
class HTCMainMenu final : public Component {
 public:
  // One of the two teams, as the menu shows it.
  struct Side {
    std::vector<Ref<Button>> flag_buttons;  // By team.
    Link<Text> chosen_name;                 // Over those buttons.
    Link<Text> main_name;                   // On the main panel.
    Link<Picture> main_flag;
    Link<CharacterMainMenuScripts> character;
    std::function<void(int team, int skin_tone)> dress;
  };

  struct Links {
    Link<CommunicationManagerAPP> companion;
    Link<BatDevicePanel> bat_panel;
    Link<OpponentTeamData> opponentsData;
    Link<Widget> MainPanel_;
    Link<Widget> MyTeamPanel_;
    Link<Widget> IpPanel_;
    Side my_side;
    Side opponent_side;
    std::vector<TextureRef> AllFlags_;
    std::vector<Ref<Button>> OverBtns_;
    std::vector<Ref<Button>> HandsBtn_;
    std::vector<Ref<Button>> ModeBtns_;
    std::vector<Ref<Button>> OculusControllButtons_;
    std::vector<Ref<Button>> ControllerBtns_;
    Link<Text> TotalGamePlayed_;
    Link<Widget> update_notice;  // Flashes when the companion has sent settings.
    Link<Object> Bat_;
    Link<Object> AllEnv_;
    Link<Widget> LoadingCan_;
    Link<Camera> MainCam_;
  };
  Wiring<Links> links{this};

  int MyTeamIndex_ = 0;
  int OppoenentTeamIndex_ = 0;

  // 1 to 5 overs; anything higher is 10.
  void OverSelection(int index_);
  // 0 is the left.
  void SelectHand(int index_);
  void GameMode(const std::string& mode_);
  // The batting scheme of the other editions.
  void ControllsFunc(int val_);
  // What the player holds, which also poses the bat in his hand.
  void OculucControlSetting(int index_);
  // The player's team, and the opponent. Neither can be the other.
  void TeamSelectionBtn2(int index_);
  void TeamSelectionBtn(int index_);
  // The team at a place, from 1, in the short list of the nine leading sides; 0 for any other place.
  static int MapTeamIndex(int index_);

  void MyTeamSelectionPanel();
  void SaveBtn();
  void SetIp();
  void SetIpPanelBack();
  void ShowGameStats();
  void ViberationTesting();

  // Applies an AppSettingsMessage, if it is a sound one.
  void UpdateData(std::string_view data_);
  // Starts the match, once.
  void PlayGameBtn();

  void OnStart() override;

 private:
  void StoreFirstRunDefaults();
  void RecallChoices();
  void RecallTeams();
  void PickTeams(int mine, int opponent);
  void SetMainMenuTeams();
  void ShowTeamChoices(bool show);
  Routine FlashUpdateNotice();
  Routine ChangeScene();

  TaskId flash_{};
  bool leaving_ = false;
};

}  // namespace wickora

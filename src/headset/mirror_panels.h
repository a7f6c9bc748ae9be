#pragma once

#include <array>
#include <vector>

#include "platform/ui/widget.h"

namespace wickora {

class AudioSource;
class MainMenuManager;
class RotateArroundOwnAxis;

// What the pointer can open beside the mirror's menu: the music switch, the leaderboard and the QR panel.
class MirrorPanels final : public Component {
 public:
  static constexpr int kSettingsTab = 4;

  struct MusicSwitch {
    Link<Widget> soundParent;
    Link<Widget> soundOn;
    Link<Widget> soundOff;
  };
  struct Links {
    Link<MainMenuManager> menu;

    Link<AudioSource> cricMusic;
    MusicSwitch phone_switch;
    MusicSwitch tv_switch;
    Link<Widget> LeagueObj;  // Goes with the phone's switch.

    Link<Widget> LeaderBoard_;
    std::vector<Ref<Text>> LeaderBoardUpperBarTexts_;
    std::array<Color, 2> LeaderBoardSelctionColors_;  // Not selected, selected.
    Link<Widget> leaderboard_panes;
    Link<Widget> setingPanel_;
    std::array<Ref<Object>, 2> EnvironmentThings_;

    Link<Widget> QrCode_;
    Link<Widget> qr_play_offer;  // Shows once a client is linked.
    Link<Widget> TeamSelectionBg_;
    Link<RotateArroundOwnAxis> cameraRotation_;
  };
  Wiring<Links> links{this};

  // Show one of the two switches, and set the music going as it was stored.
  void Start_AudioManage_() { StartMusic(true); }
  void Start_AudioManage_Tv() { StartMusic(false); }
  // The two switches, which play or pause the one music.
  void AudioManage_();
  void AudioManage_Tv() { AudioManage_(); }

  void ShowLeaderBoard();
  void HideLeaderBoard();
  void LeaderBoardMenuSelection(int tab);
  // 0 and 1 hide that part of the scenery, 2 rests the link, 3 does all three. Anything else wakes the link.
  void ActiveEnvironmtThings(int choice);

  void ShowQRCode();
  void HideQRCode();
  // Prepares the client's game.
  void DisableQRCode();

  void OnFrame() override;

 private:
  void StartMusic(bool phone);
  void ApplyMusicSwitch();
};

}  // namespace wickora

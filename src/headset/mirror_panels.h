#pragma once

#include <array>
#include <vector>

#include "platform/ui/widget.h"

namespace wickora {

class AudioSource;
class MainMenuManager;
class RotateArroundOwnAxis;

// On the leaderboard, which silences the match's commentator while it shows: gives him his voice back however the board
// goes away, by its close or with the menu behind it when the client's game is prepared meanwhile.
class LeaderBoardSilence final : public Component {
 public:
  explicit LeaderBoardSilence(AudioSource& voice);

  void OnDisable() override;

 private:
  Ref<AudioSource> voice_;  // At a scene's end it may go before the board.
};

// What the pointer can open beside the mirror's menu: the music switch, the leaderboard and the QR panel.
class MirrorPanels final : public Component {
 public:
  static constexpr int kSettingsTab = 4;
  static constexpr float kTabLabelSize = 30;  // The largest that a tab's label grows to.

  // A switch with the music that it plays or pauses.
  struct MusicSwitch {
    Link<Widget> soundParent;
    Link<Widget> soundOn;
    Link<Widget> soundOff;
    Link<AudioSource> cricMusic;
  };
  struct Links {
    Link<MainMenuManager> menu;

    MusicSwitch phone_switch;
    MusicSwitch tv_switch;
    Link<Widget> LeagueObj;  // Goes with the phone's switch.

    Link<Widget> LeaderBoard_;
    std::vector<Ref<Text>> LeaderBoardUpperBarTexts_;
    std::array<Color, 2> LeaderBoardSelctionColors_;  // Not selected, selected.
    Link<Widget> leaderboard_panes;
    Link<Widget> setingPanel_;
    Link<Picture> SettingIcon_;
    std::array<Ref<Object>, 2> EnvironmentThings_;

    Link<Widget> QrCode_;
    Link<Widget> qr_play_offer;  // Shows once a client is linked.
    Link<Widget> TeamSelectionBg_;
    Link<RotateArroundOwnAxis> cameraRotation_;
  };
  Wiring<Links> links{this};

  // Show one of the two switches, and set its music going as it was stored.
  void Start_AudioManage_() { StartMusic(true); }
  void Start_AudioManage_Tv() { StartMusic(false); }
  // Each switch plays or pauses its own music.
  void AudioManage_() { FlipSwitch(links->phone_switch); }
  void AudioManage_Tv() { FlipSwitch(links->tv_switch); }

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
  void FlipSwitch(const MusicSwitch& music);
  void ApplyMusicSwitch(const MusicSwitch& music);
};

}  // namespace wickora

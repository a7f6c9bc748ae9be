#pragma once

#include <vector>

#include "frontend/link_status.h"
#include "platform/render/material.h"
#include "platform/ui/controls.h"

namespace wickora {

class AudioSource;
class ClientMirror;
class GameManagerHTC;
class MirrorPanels;
class MirrorSettings;
class TeamMenu;
class UdpReceiverServer;
class VideoPlayer;

// The mirror's menu, worked by keys: Left and Right choose an item, Up and Down change it, OK acts. It starts the link,
// prepares and starts the client's game, or leaves for a quick game on this device.
class MainMenuManager final : public Component {
 public:
  // The mobile panel, and from kBack on the headset panel.
  enum Item {
    kMyTeam,
    kOpponent,
    kOvers,
    kConnect,
    kQuickGame,
    kQuit,
    kBack,
    kHand,
    kDifficulty,
    kController,
    kVibration,
    kClientGame
  };

  static constexpr float kSecondsOfSceneOverlay = 1;
  static constexpr float kSecondsOfLoadingScreen = 4;

  struct Links {
    Link<GameManagerHTC> gameManager_;
    Link<ClientMirror> mirror;
    Link<MirrorSettings> settings;
    Link<MirrorPanels> panels;
    Link<TeamMenu> teams;
    Ref<UdpReceiverServer> reciever_;  // A quick game removes it.

    Link<Object> mainMenuThings_;
    Link<Object> GamePlayThings_;
    Link<Widget> TeamSelectionPanel_;  // The front page, with both panels.
    Link<Widget> MobileSelectionPanel;
    Link<Widget> QuestPanelSelection;
    Link<Widget> startbtn_;                     // The quick game's item.
    std::vector<Ref<Button>> SelectionImages_;  // By item.
    Link<Widget> LoadingScreen_;                // While the client's game is prepared.
    Link<Widget> loadingObj;                    // For the scene's first second.
    Link<VideoPlayer> videoTrailer_;            // In a frame, which shows only while it plays.

    LinkStatus status;
    Link<Widget> ConnectivityStatusImage_obj;
    Link<Text> VRConnectionText_;
    Link<Text> OculusNotConnect;
    Link<Text> HelpText_;  // On a pill, which shows only while there are words.
    Link<Text> VersionText_;
    Link<Text> SkipbtnText;
    Link<Text> tossSkipText_;

    Link<AudioSource> ButtonClickSound_;
    Link<AudioSource> BtnSounds;
    Link<AudioSource> stadiumNoice_;
    MaterialRef BallMaterial_;
    TextureRef limited_overs_ball;
  };
  Wiring<Links> links{this};

  int IndexOfMMSelectedButton_ = kMyTeam;
  bool isServerBack = false;  // Has gone over to the headset panel once the scene was loaded.
  // A scene whose leaderboard index is kHintlessLeaderBoard keeps the hint that no client is linked to itself.
  static constexpr int kHintlessLeaderBoard = 4;
  int IndexOfLeaderBoard_ = 0;
  bool offlineMode_ = false;  // Show the play from the orbit camera instead of the player's eyes.

  bool udpConnection() const { return udpConnection_; }
  void SetClientLinked(bool linked);

  void SelectMenuButton(int item);
  // Changes the selected item's value, as the Up or the Down key does.
  void DetectMenuButton(bool up);
  // The OK action.
  void StartQuestGamePlay();
  // Shows the trailer from its beginning, or takes it away.
  void PlayTrailer(bool play);
  // Prepares the client's game.
  void ActiveGamePlay();
  void QuitApplication();
  // For a button: back to the mobile panel, where the trailer stops.
  void backBtn();

  void OnStart() override;
  void OnFrame() override;

 private:
  bool serverEnable() const;
  bool game_under_way() const;

  void HandleArrows();
  void MoveSelection(int step);
  bool TakeOkKey();
  void HandleEscape();
  void ShowNetwork();

  void forwardBtn(int item);
  // On its quick game; the trailer plays on.
  void ShowMobilePanel();
  void ConnectHeadset();
  void PlayForClient();
  void ActiveAndDeactivate();
  void TurnOnGamePlayThings();
  void QuickPlayFunc();

  bool udpConnection_ = false;
  TaskId help_timer_{};
};

}  // namespace wickora

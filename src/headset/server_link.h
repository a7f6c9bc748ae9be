#pragma once

#include "headset/client_link.h"

// The mirror's link to a headset client.
namespace wickora {

class MainMenuManager;
class Text;
class UdpReceiverServer;

// Streams the settings while the menu shows, and the game counters from when a game has been prepared.
class ServerSender final : public LinkSender {
 public:
  struct Links {
    Link<UdpReceiverServer> reciever_;
  };
  Wiring<Links> links{this};

  bool GoToGamePlay_ = false;  // A game has been prepared for the client, and has not ended.

  void OnPhysicsStep() override;
};

// Hands the client's messages to the menu and the mirror, and measures the round trip.
class UdpReceiverServer final : public LinkReceiver {
 public:
  explicit UdpReceiverServer(ServerSender& sender) : LinkReceiver(sender), sender_(sender) {}

  const Link<ServerSender> sender_;
  Ref<MainMenuManager> mainMenu_;

  bool isPause_ = false;  // Despite its name: the client is there and not paused, so a game may start.
  int gameEndCount = 0;
  int gamePlayedCount_ = 0;  // Games prepared.
  int gameStartedCount_ = 0;

  // Starts listening.
  void StartThreat() { Listen(); }
  void ReloadThisSceneAgain();

  void OnFrame() override;

 private:
  void OnUnlinked() override;
  void OnClientMessage(const std::string& message) override;
  void EndSession() override;
  void ShowLive(bool live);
  void SetClientPaused(bool paused);

  void TendPingDisplay();
  void SwitchPingDisplay(bool on);
  void SendPing();
  void MeasurePing(const std::string& message);

  Ref<Text> ping_text;
  bool ping_on_off = false;
  bool ping_start = false;     // An echo is awaited.
  float ping_on_off_time = 0;  // How long Escape has been held, over all presses.
  int ping_num = 0;
  double time_send = 0;
  double time_receive = 0;  // Milliseconds.
  TaskId pings_{};
};

// The link that an earlier scene has left, switched off or not, or else a new one.
UdpReceiverServer& EnsureServerLink(Scene& scene);

}  // namespace wickora

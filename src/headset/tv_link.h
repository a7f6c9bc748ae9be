#pragma once

#include "headset/client_link.h"

// The TV edition's link, which only serves the menu's settings to a headset client.
namespace wickora {

class MainMenuScript;

// Announces the TV to the network, and streams the settings to the client.
class ServerSenderTv final : public LinkSender {
 public:
  struct Links {
    Link<LinkReceiver> reciever_;
  };
  Wiring<Links> links{this};

  void OnPhysicsStep() override;
};

// Listens from its start, and shows the link's state on the menu whenever there is one.
class UdpReceiverServerTv final : public LinkReceiver {
 public:
  explicit UdpReceiverServerTv(ServerSenderTv& sender) : LinkReceiver(sender), sender_(sender) {}

  // Starts again from the edition's first scene.
  void ReloadThisSceneAgain();

  void OnStart() override { Listen(); }
  void OnFrame() override;

 private:
  void OnUnlinked() override;
  void OnClientMessage(const std::string& message) override;
  void EndSession() override;

  Link<ServerSenderTv> sender_;
  Ref<MainMenuScript> mainMenu_;
};

// Makes the link, unless an earlier scene has left it.
void EnsureTvLink(Scene& scene);

}  // namespace wickora

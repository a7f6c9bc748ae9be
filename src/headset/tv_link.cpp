/*
 * The TV's link lives on one object that is kept across scenes. On each physics step the sender
 * sends a short word and, once the receiver has confirmed a client, the match settings to that
 * client's address. Messages that come in show on the menu's link status, and a disconnect there
 * ends in a reload of the scene.
 */
#include "headset/tv_link.h"

#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "frontend/remote_navigator.h"
#include "platform/scene/engine.h"

namespace wickora {

void ServerSenderTv::OnPhysicsStep() {
  SendMessage("Chok");
  if (!links->reciever_->confirmed() || !StreamIsDue()) return;
  SendMessage(MatchSettingsMessage(keys::kMyTeamIndex, keys::kVersusTeamIndex, 0), links->reciever_->con_client_ip);
}

void UdpReceiverServerTv::ReloadThisSceneAgain() { engine().LoadScene(scene_names::kSplash); }

void UdpReceiverServerTv::OnFrame() {
  if (!mainMenu_) mainMenu_ = scene().Find<MainMenuScript>();
  // Comes before the menu check, so that the client is also served in scenes without a menu.
  Serve();
  if (!mainMenu_) return;
  const bool reachable = engine().Shared<Network>().Reachable();
  mainMenu_->link_status.ShowNetwork(reachable, reachable ? "Connected" : "Not Connected");
}

void UdpReceiverServerTv::OnUnlinked() {
  if (mainMenu_) mainMenu_->link_status.ShowClient(false);
}

void UdpReceiverServerTv::OnClientMessage(const std::string& message) {
  if (message == "Disconnect") return EndSession();
  if (!mainMenu_) return;
  mainMenu_->link_status.ShowClient(true);
  if (auto* navigator = scene().Find<ScrollManagerMine>()) navigator->udpConnection = true;
}

// A match in progress has nothing to do with the client, and goes on.
void UdpReceiverServerTv::EndSession() {
  // Cleared before the menu check, so that the client also counts as gone during a match.
  sender_->ConnectedWithClient_ = false;
  if (!mainMenu_) return;
  OnUnlinked();
  if (TeamSelectionMainMEnu* settings = FindMatchSettings(scene())) settings->object().Destroy();
  engine().LoadScene(scene().name());
}

void EnsureTvLink(Scene& scene) {
  if (scene.Find<ServerSenderTv>()) return;
  Object& link = scene.Create("ServerLinkTv");
  link.KeepAcrossScenes();
  auto& sender = link.Add<ServerSenderTv>();
  // The receiver needs the sender at construction, so the way back is wired afterwards.
  sender.links = {.reciever_ = link.Add<UdpReceiverServerTv>(sender)};
}

}  // namespace wickora

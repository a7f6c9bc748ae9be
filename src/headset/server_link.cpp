/*
 * Runs the mirror's side of the link to the client on an object that outlives scene changes. The
 * sender streams menu settings or game announcements on physics steps, while the receiver turns
 * the client's messages into link status, pauses, play data and session ends. Menu and ping text
 * belong to the scene, so they are found again when their references are empty. The game flag and
 * counters survive a reload, which is why EndSession clears them by hand.
 */
#include "headset/server_link.h"

#include "core/scene_names.h"
#include "core/settings_keys.h"
#include "headset/client_mirror.h"
#include "headset/headset_match.h"
#include "headset/match_displays.h"
#include "headset/mirror_menu.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr float kPingToggleHold = 5;
constexpr float kFirstPingDelay = 1;
constexpr float kPingPeriod = 2;
constexpr int kPingNumbers = 12;
constexpr double kSlowPingMilliseconds = 200;

// MeasurePing compares the echo with this exact text, so both the sending and the check build it
// here.
std::string PingMessage(int number) { return fmt::format("ping_{}", number); }

}  // namespace

void ServerSender::OnPhysicsStep() {
  const UdpReceiverServer& receiver = *links->reciever_;
  if (!receiver.mainMenu_ || !ConnectedWithClient_) return;
  const GameManagerHTC& manager = *receiver.mainMenu_->links->gameManager_;
  const auto& panels = manager.links->GamePlayPanels_;
  // While the card panel shows, as during a client's pause, neither settings nor announcements go
  // out.
  if (panels[GameManagerHTC::kCardPanel]->showing()) return;

  // The settings wait for the handshake's end; a game prepared meanwhile is announced at once.
  if (receiver.confirmed() && !GoToGamePlay_ && panels[GameManagerHTC::kMenuPanel]->showing() && StreamIsDue()) {
    SendMessage(MatchSettingsMessage(keys::kMyTeam, keys::kOpponentTeam, receiver.gameEndCount),
                receiver.con_client_ip);
  }
  if ((GoToGamePlay_ || manager.gameStarted_) && StreamIsDue()) {
    // With 2 games played and 1 started this reads "GPD/2/1".
    SendMessage(fmt::format("GPD/{}/{}", receiver.gamePlayedCount_, receiver.gameStartedCount_),
                receiver.con_client_ip);
  }
}

void UdpReceiverServer::ReloadThisSceneAgain() { engine().LoadScene(scene_names::kGamePlay); }

void UdpReceiverServer::OnFrame() {
  if (!mainMenu_) mainMenu_ = scene().Find<MainMenuManager>();
  // Without a menu nothing is served in this frame; OnUnlinked and OnClientMessage use the menu
  // unchecked.
  if (!mainMenu_) return;
  TendPingDisplay();
  Serve();
}

void UdpReceiverServer::ShowLive(bool live) {
  // Despite its name this is true while the link is live and false during a pause.
  isPause_ = live;
  if (mainMenu_) mainMenu_->links->status.ShowClient(live);
}

void UdpReceiverServer::OnUnlinked() {
  mainMenu_->SetClientLinked(false);
  ShowLive(false);
}

void UdpReceiverServer::OnClientMessage(const std::string& message) {
  if (ping_on_off && !message.empty()) MeasurePing(message);
  // Whatever the message says, its arrival shows that the client is there. "Disconnect" and
  // "GamePaused" take the live status back further down.
  mainMenu_->SetClientLinked(true);
  ShowLive(true);
  GameManagerHTC& manager = *mainMenu_->links->gameManager_;
  // Before the pause is handled, so that "GamePaused" can still put the card panel in place of the
  // play panel.
  if (manager.gameStarted_ && !manager.GameOver_) manager.ShowPanel(GameManagerHTC::kPlayPanel);

  if (message == "Disconnect") {
    EndSession();
  } else if (message == "GamePaused" || message == "GameResume") {
    SetClientPaused(message == "GamePaused");
  } else if (sender_->GoToGamePlay_ && message.find("GD") != std::string::npos) {
    mainMenu_->links->mirror->UpdateGamePlayData(message);
  }
}

// Once the result is up the client's pauses are ignored, and the link stays live behind it. Before any game the menu
// stays, and only the link shows the pause.
void UdpReceiverServer::SetClientPaused(bool paused) {
  GameManagerHTC& manager = *mainMenu_->links->gameManager_;
  if (manager.GameOver_) return;
  ShowLive(!paused);
  if (!manager.set_up()) return;
  manager.links->GamePlayPanels_[GameManagerHTC::kPlayPanel]->SetActive(!paused);
  manager.links->GamePlayPanels_[GameManagerHTC::kCardPanel]->SetActive(paused);
  // Called on pausing and on resuming alike.
  manager.links->stats_->GamePaused();
}

// The client stays confirmed, so the new menu's settings go to it at once.
void UdpReceiverServer::EndSession() {
  // Cleared before the reload, so that the sender goes back to streaming settings once the new
  // menu shows.
  sender_->GoToGamePlay_ = false;
  gameEndCount = gamePlayedCount_ = gameStartedCount_ = 0;
  ShowLive(false);
  ReloadThisSceneAgain();
}

void UdpReceiverServer::TendPingDisplay() {
  if (!ping_text) {
    const Object* display = scene().Find("Ping Text");
    if (!display) return;
    ping_text = display->Get<Text>();
    SwitchPingDisplay(true);
  }
  // The test for empty text keeps this from being repeated each frame while there is no link.
  if ((!sender_->ConnectedWithClient_ || !mainMenu_->links->status.light_is_green()) && !ping_text->text.empty()) {
    ping_text->text.clear();
    ping_text->color = kPureRed;
  }

  if (input().Held(Key::Escape)) ping_on_off_time += frame_time();
  if (ping_on_off_time <= kPingToggleHold) return;
  ping_on_off_time = 0;
  SwitchPingDisplay(!ping_on_off);
  // The old timer goes first, or switching on again could leave two of them sending.
  Cancel(pings_);
  if (ping_on_off) pings_ = Every(kFirstPingDelay, kPingPeriod, [this] { SendPing(); });
}

void UdpReceiverServer::SwitchPingDisplay(bool on) {
  ping_on_off = on;
  ping_text->SetEnabled(on);
  ping_text->color = kPureRed;
  // A placeholder until a message is measured; MeasurePing shows 999 for anything from 1000 up.
  ping_text->text = "1000ms";
}

// Pings start with a client's request. Before its first confirmation they have nowhere to go, and the display shows
// the time waited.
void UdpReceiverServer::SendPing() {
  if (!mainMenu_ || (!sender_->ConnectedWithClient_ && !mainMenu_->links->status.light_is_green())) return;
  // Runs from 0 to 11 and round again. A late echo of an earlier number does not match, so it
  // cannot end the wait for the newest ping.
  ping_num = (ping_num + 1) % kPingNumbers;
  time_send = engine().time();
  ping_start = true;
  sender_->SendMessage(PingMessage(ping_num), con_client_ip);
}

// Until the echo comes, the display shows the time waited so far.
void UdpReceiverServer::MeasurePing(const std::string& message) {
  if (ping_start) {
    // Engine time is in seconds: a ping sent at 10.00 and a message at 10.15 give 150 ms, shown
    // green; at 10.25 it would be 250 ms and red. Once the echo has come, later messages leave the
    // time as it is.
    time_receive = (engine().time() - time_send) * 1000;
    ping_start = message != PingMessage(ping_num);
  }
  if (!ping_text) return;
  ping_text->text = fmt::format("{:.0f}ms", time_receive < 1000 ? time_receive : 999);
  ping_text->color = time_receive > kSlowPingMilliseconds ? kPureRed : kPureGreen;
}

UdpReceiverServer& EnsureServerLink(Scene& scene) {
  UdpReceiverServer* survivor = nullptr;
  scene.ForEach<UdpReceiverServer>([&survivor](UdpReceiverServer& receiver) { survivor = &receiver; });
  // Returning the existing link keeps its client and counters, and avoids a second receiver when a
  // scene is loaded again.
  if (survivor) return *survivor;

  Object& link = scene.Create("networking_obj");
  link.KeepAcrossScenes();
  auto& sender = link.Add<ServerSender>();
  auto& receiver = link.Add<UdpReceiverServer>(sender);
  // The two need each other: the receiver takes the sender when it is built, so the sender's way
  // back can be set only afterwards.
  sender.links = {.reciever_ = receiver};
  return receiver;
}

}  // namespace wickora

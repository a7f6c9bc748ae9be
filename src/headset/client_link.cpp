#include "headset/client_link.h"

#include "core/edition.h"
#include "core/settings_keys.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {
namespace {

constexpr float kSecondsBetweenSuccesses = 0.3f;

// Game data carries the client's own texts, such as how a batsman was out, so no word in it may count as a request.
bool IsGameData(const Datagram& datagram) { return datagram.payload.starts_with("GD/"); }
bool AsksToConnect(const Datagram& datagram) {
  return !IsGameData(datagram) && datagram.payload.find("SC") != std::string::npos;
}
bool ConfirmsHandshake(const Datagram& datagram) {
  return !IsGameData(datagram) && datagram.payload.find("Successfull") != std::string::npos;
}

}  // namespace

int LinkSender::udpPort() const { return engine().Shared<GameConfig>().server_port; }

void LinkSender::SendMessage(std::string_view status, const std::string& ip_client) {
  engine().Shared<Network>().Send(ip_client, udpPort(), status);
}

void LinkSender::SendMessage(std::string_view status) { engine().Shared<Network>().Broadcast(udpPort(), status); }

bool LinkSender::StreamIsDue() {
  CountDataSendingDT_ += engine().real_frame_time();
  if (CountDataSendingDT_ <= DataSendingDelayTime) return false;
  CountDataSendingDT_ = 0;
  return true;
}

std::string LinkSender::MatchSettingsMessage(const char* my_team_key, const char* opponent_key, int games_ended) const {
  const auto& stored = engine().Shared<StoredSettings>();
  return fmt::format("MD/{}/{}/{}/{}/{}/{}/{}/{}", stored.GetInt(my_team_key), stored.GetInt(opponent_key),
                     stored.GetInt(keys::kTotalOvers), stored.GetText(keys::kDifficulty),
                     stored.GetInt(keys::kBattingHand), stored.GetInt(keys::kHeadsetControl), games_ended,
                     stored.GetInt(keys::kVibration, 1));
}

void LinkReceiver::Listen() { listener_ = engine().Shared<Network>().Listen(link_sender_->udpPort()); }

void LinkReceiver::Serve() {
  if (!listener_) return;
  if (sendSuccessMessage_ && link_sender_->ConnectedWithClient_) RepeatSuccess();
  listener_->SetPeer(confirmed() ? con_client_ip : "");
  listener_->Serve([this](const Datagram& datagram) { return Handle(datagram); });
}

void LinkReceiver::RepeatSuccess() {
  CountSuccessRate_ += frame_time();
  if (CountSuccessRate_ <= kSecondsBetweenSuccesses) return;
  CountSuccessRate_ = 0;
  link_sender_->SendMessage("Success", ClientIP_);
}

// The client that has once confirmed starts afresh at each request, even one it repeats while the new handshake is
// pending.
bool LinkReceiver::Handle(const Datagram& datagram) {
  if (!con_client_ip.empty() && datagram.sender == con_client_ip && AsksToConnect(datagram)) {
    link_sender_->ConnectedWithClient_ = false;
    EndSession();
    ShakeHands(datagram);
    return true;
  }
  if (!confirmed()) return ShakeHands(datagram);
  if (datagram.sender != con_client_ip) return false;
  OnClientMessage(datagram.payload);
  return true;
}

// While the reply is pending, the one who asked last is already heard as the client. Before anyone asks, whatever
// comes only shows that nobody is linked, which one datagram shows as well as many.
bool LinkReceiver::ShakeHands(const Datagram& datagram) {
  const bool asks = AsksToConnect(datagram);
  if (asks) ClientIP_ = datagram.sender;
  if (!link_sender_->ConnectedWithClient_) {
    OnUnlinked();
    if (asks) link_sender_->ConnectedWithClient_ = sendSuccessMessage_ = true;
    return asks;
  }
  if (datagram.sender != ClientIP_) return false;
  if (ConfirmsHandshake(datagram)) {
    sendSuccessMessage_ = false;
    con_client_ip = ClientIP_;
  }
  OnClientMessage(datagram.payload);
  return true;
}

void LinkReceiver::OnApplicationPause(bool paused) {
  if (!link_sender_->ConnectedWithClient_) return;
  if (paused) {
    link_sender_->SendMessage("Disconnect", con_client_ip);
  } else {
    EndSession();
  }
}

}  // namespace wickora

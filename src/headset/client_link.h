#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/net/network.h"
#include "platform/scene/component.h"

// What the mirror's and the TV's links to a headset client have in common. Both ends of a link share one object, which
// outlives scenes.
namespace wickora {

// The sending end.
class LinkSender : public Component {
 public:
  bool ConnectedWithClient_ = false;  // A client has asked to connect.
  float DataSendingDelayTime = 0;     // Seconds between a stream's messages; at 0 one goes every physics step.

  int udpPort() const;
  void SendMessage(std::string_view status, const std::string& ip_client);
  // To everyone on the local network.
  void SendMessage(std::string_view status);
  void SendNetworkChokMessage(std::string_view status, const std::string& ip_client) { SendMessage(status, ip_client); }

 protected:
  // Counts this step toward the streams' period.
  bool StreamIsDue();
  // The match settings as the client wants them, with the teams that are stored under those keys.
  std::string MatchSettingsMessage(const char* my_team_key, const char* opponent_key, int games_ended) const;

 private:
  float CountDataSendingDT_ = 0;
};

// The receiving end. It shakes hands with whoever asked last, and from then on hears only that client.
class LinkReceiver : public Component {
 public:
  std::string con_client_ip;  // Empty until a client has confirmed.

  bool listening() const { return listener_ != nullptr; }
  // The handshake is done.
  bool confirmed() const { return link_sender_->ConnectedWithClient_ && !sendSuccessMessage_; }

  // Stops listening.
  void CloseThread() { listener_.reset(); }

  void OnApplicationPause(bool paused) override;
  void OnQuit() override { CloseThread(); }

 protected:
  explicit LinkReceiver(LinkSender& sender) : link_sender_(sender) {}

  void Listen();
  // One frame's work: the handshake's reply, and at most one datagram acted on.
  void Serve();

  // A datagram came while no client had asked to connect.
  virtual void OnUnlinked() = 0;
  // The client has spoken, whether its handshake is still pending or done.
  virtual void OnClientMessage(const std::string& message) = 0;
  // The client starts afresh, or the application has come back.
  virtual void EndSession() = 0;

 private:
  void RepeatSuccess();
  // Each answers whether the datagram was acted on, rather than ignored as a stranger's.
  bool Handle(const Datagram& datagram);
  bool ShakeHands(const Datagram& datagram);

  Link<LinkSender> link_sender_;
  std::unique_ptr<UdpListener> listener_;
  bool sendSuccessMessage_ = false;
  std::string ClientIP_;  // Who asked last.
  float CountSuccessRate_ = 0;
};

}  // namespace wickora

#pragma once

#include <deque>
#include <memory>

#include "duel/messages.h"
#include "platform/net/peer_link.h"
#include "platform/scene/component.h"

namespace wickora {

class TeamSelectionMainMEnu;
class Widget;

// The game mode of a two-device match, and the two values of the match settings' `FinalDecision_`.
inline constexpr char kMultiPlayerMode[] = "MultiPlayer";
inline constexpr char kDeviceBats[] = "Bat";
inline constexpr char kDeviceBowls[] = "Bowl";

// The link to the other device, from the lobby until the player is back in the menu. If that device is lost before the
// result, it says so over whatever scene shows and leads back to the menu.
class LobbyManager final : public Component {
 public:
  struct Links {
    Link<Widget> lost_panel;
  };
  Wiring<Links> links{this};

  void Host();
  void Join(const std::string& address);
  void HangUp() { link_.reset(); }
  void ReturnToMenu();

  // Null until the player hosts or joins.
  const PeerLink* link() const { return link_.get(); }
  bool hosts() const { return hosts_; }
  int ConnectedPlayers_() const;

  void Send(const duel::Message& message);
  // The oldest waiting message of that kind.
  template <class Kind>
  std::optional<Kind> Take() {
    for (auto message = inbox_.begin(); message != inbox_.end(); ++message) {
      if (!std::holds_alternative<Kind>(*message)) continue;
      const Kind taken = std::get<Kind>(*message);
      inbox_.erase(message);
      return taken;
    }
    return std::nullopt;
  }

  // Before an innings each device tells its own choices, and waits until it has been able to take the other's.
  void SendOpening(const TeamSelectionMainMEnu& settings);
  bool TakeOpening(TeamSelectionMainMEnu& settings);

  // From now on the other player is free to leave.
  void MatchDecided() { decided_ = true; }

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnQuit() override { HangUp(); }

 private:
  Routine AnnounceLoss();

  std::unique_ptr<PeerLink> link_;
  std::deque<duel::Message> inbox_;
  bool hosts_ = false;
  bool decided_ = false;
  bool has_warned_ = false;
};

}  // namespace wickora

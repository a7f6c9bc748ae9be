/*
 * Keeps the link to the other device alive from scene to scene and carries typed messages over it.
 * Send encodes a message, OnFrame decodes arrivals into the inbox, and callers pull them out by
 * kind with Take, so a message of another kind keeps waiting. Before an innings the openings trade
 * each side's choices. Until the match is decided, OnLateFrame turns a lost link into a notice and
 * a return to the menu.
 */
#include "duel/lobby.h"

#include <algorithm>

#include "core/edition.h"
#include "core/scene_names.h"
#include "match/match_settings.h"
#include "match/side.h"
#include "platform/net/addresses.h"
#include "platform/scene/engine.h"
#include "platform/ui/widget.h"

namespace wickora {
namespace {

// Far more than a device that keeps to the rules can get ahead by.
constexpr std::size_t kInboxLength = 2048;
constexpr float kLossNoticeSeconds = 5;

void SelectBatsmenForMP(TeamSelectionMainMEnu& settings, int striker, int non_striker) {
  settings.Striker1Index_ = striker;
  settings.Striker2Index_ = non_striker;
}

// Takes the opponent's opening bowler. False if that player does not bowl.
bool GetOpponentTeamBowlersMP(TeamSelectionMainMEnu& settings, int id) {
  // The id comes from the other device, so it must name a bowler of the opposing team; otherwise
  // the settings stay as they were.
  const auto is_the_bowler = [id](const PlayerPtr& player) { return player->ID_ == id && Bowls(*player); };
  if (std::ranges::none_of(settings.OpponentTeamData_, is_the_bowler)) return false;
  settings.StrikeBowler_ = id;
  return true;
}

}  // namespace

void LobbyManager::OnCreate() { object().KeepAcrossScenes(); }

void LobbyManager::Host() {
  // Any earlier link is dropped first, since the new one is opened on the same port.
  HangUp();
  hosts_ = true;
  link_ = std::make_unique<PeerLink>(engine(), engine().Shared<GameConfig>().lobby_port);
}

void LobbyManager::Join(const std::string& address) {
  hosts_ = false;
  link_ = std::make_unique<PeerLink>(engine(), address, engine().Shared<GameConfig>().lobby_port);
}

void LobbyManager::ReturnToMenu() {
  // Without a link OnLateFrame does nothing, so hanging up first keeps the loss notice out of the
  // menu.
  HangUp();
  engine().LoadScene(scene_names::kGamePlay);
}

int LobbyManager::ConnectedPlayers_() const {
  if (!link_) return 0;
  // A link that waits for its partner, or has lost it, counts this device alone.
  return link_->state() == PeerLink::State::Paired ? 2 : 1;
}

void LobbyManager::Send(const duel::Message& message) {
  // With no link the message is dropped without a word.
  if (link_) link_->Send(duel::Encode(message));
}

void LobbyManager::OnFrame() {
  if (!link_) return;
  for (const std::string& text : link_->Poll()) {
    std::optional<duel::Message> message = duel::Decode(text);
    // Text that does not decode and messages beyond a full inbox are both dropped. Only the first
    // is logged, so a flood cannot fill the log, and it is escaped because the other device wrote
    // it.
    if (message && inbox_.size() < kInboxLength) {
      inbox_.push_back(std::move(*message));
    } else if (!std::exchange(has_warned_, true)) {
      engine().log().Warning("dropped a message from the other device: {}", EscapedForLog(text));
    }
  }
}

// Late, so that the match has seen the other device's last words first.
void LobbyManager::OnLateFrame() {
  if (!link_ || link_->state() != PeerLink::State::Lost || decided_) return;
  engine().SetTimeScale(0);
  // The panel doubles as the sign that the notice is already running, so later frames do not start
  // a second one.
  if (!links->lost_panel->shown()) Run(AnnounceLoss());
}

Routine LobbyManager::AnnounceLoss() {
  links->lost_panel->Show();
  // Time has been stopped by now, so a wait in game seconds would not end.
  co_await RealSeconds{kLossNoticeSeconds};
  ReturnToMenu();
}

void LobbyManager::SendOpening(const TeamSelectionMainMEnu& settings) {
  Send(duel::Opening{settings.Striker1Index_, settings.Striker2Index_, settings.StrikeBowler_});
}

// False means that no opening has come yet or that its bowler was refused; the settings are then
// unchanged.
bool LobbyManager::TakeOpening(TeamSelectionMainMEnu& settings) {
  // Whatever came before it belongs to the scenes that are over.
  while (!inbox_.empty() && !std::holds_alternative<duel::Opening>(inbox_.front())) inbox_.pop_front();
  // The front is now an opening or the inbox is empty, so whatever followed the opening stays for
  // the coming innings.
  const std::optional<duel::Opening> opening = Take<duel::Opening>();
  if (!opening) return false;
  // Each device takes only what the other side decides: the one that bats takes the bowler, the
  // one that bowls takes the two batsmen.
  if (settings.FinalDecision_ == kDeviceBats) return GetOpponentTeamBowlersMP(settings, opening->bowler);
  SelectBatsmenForMP(settings, opening->striker, opening->non_striker);
  return true;
}

}  // namespace wickora

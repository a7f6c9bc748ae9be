/*
 * Takes two devices from pairing to the first innings. One routine carries the sequence: it waits
 * for two players, trades seats every frame until a toss is settled, waits out the coin and the
 * election, swaps openings and loads the match. OnFrame runs beside it and keeps the pairing
 * page's status current. FlagBtnCLick and ReadyBtn send nothing themselves; the routine's next
 * pass compares the seat with told_ and passes on what changed.
 */
#include "duel/lobby_menu.h"

#include "core/scene_names.h"
#include "frontend/team_menu.h"
#include "frontend/toss.h"
#include "match/loading_bar.h"
#include "platform/net/addresses.h"
#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace wickora {
namespace {

constexpr float kCoinInTheAirSeconds = 1.5f;

std::string SeatLine(const std::string& address, bool ready) {
  return fmt::format("{}  ·  {}", address, ready ? "READY" : "choosing");
}

}  // namespace

void LobbyMenu::HostBtn() { links->lobby->Host(); }

void LobbyMenu::JoinBtn() {
  const std::string& address = links->pairing.address->text;
  if (IsDottedIpv4(address)) return links->lobby->Join(address);
  // OnFrame rewrites the status each frame while there is a link, so the hint below could not stay
  // up beside one.
  links->lobby->HangUp();
  links->pairing.status->text = "Type the address that the host's screen shows, such as 192.168.1.20.";
}

void LobbyMenu::OnFrame() {
  if (links->pairing.root->shown() && links->lobby->link()) ShowPairingStatus();
}

void LobbyMenu::ShowPairingStatus() {
  std::string& status = links->pairing.status->text;
  switch (links->lobby->link()->state()) {
    case PeerLink::State::Waiting:
      status = links->lobby->hosts() ? "Waiting for the other player to join..." : "Calling the host...";
      break;
    case PeerLink::State::NoPort:
      status = "The network cannot be used. Is another game hosting on this device?";
      break;
    case PeerLink::State::NoAnswer:
      status = "The host did not answer.";
      break;
    case PeerLink::State::Refused:
      status = "That match already has its two players.";
      break;
    default:
      status = "Connected.";
  }
}

Routine LobbyMenu::LeadToFirstInnings() {
  LobbyManager& lobby = *links->lobby;
  TeamSelectionMainMEnu& settings = *links->settings;
  TossManager& toss = *links->toss;

  while (lobby.ConnectedPlayers_() < 2) co_await NextFrame{};
  std::optional<duel::Toss> drawn;
  while (!(drawn = SettleToss())) {
    ExchangeSeats();
    if (theirs_) ShowSeats();
    co_await NextFrame{};
  }
  OpenToss(*drawn);

  co_await Seconds{kCoinInTheAirSeconds};
  // The same flag read from either end: with host_won false, the host gets false == true and
  // loses, the guest false == false and wins.
  const bool won = drawn->host_won == lobby.hosts();
  // "Client" is passed for this device and "Server" for the other, whichever of them hosts.
  toss.WhoWonToss(won ? "Client" : "Server");
  while (!toss.FinalDecision_) {
    if (const auto election = lobby.Take<duel::Election>(); election && !won) toss.OpponentElects(election->bats);
    co_await NextFrame{};
  }
  links->toss_skip->SetActive(true);
  const bool bats = toss.FinalDecision_ == TossChoice::Bat;
  if (won) lobby.Send(duel::Election{bats});
  settings.FinalDecision_ = bats ? kDeviceBats : kDeviceBowls;

  // The openers are chosen during the anthems.
  while (toss.object().showing()) co_await NextFrame{};
  // Each device sends before it waits. If both waited first, neither opening would ever come.
  lobby.SendOpening(settings);
  links->teams->links->MainScene_->SetActive(true);
  links->waiting_page->Show();
  while (!lobby.TakeOpening(settings)) co_await NextFrame{};
  links->loading->LoadLevelNext(scene_names::kBatting);
}

void LobbyMenu::FlagBtnCLick(int team) { ShowTeams(team, links->settings->VersusTeamIndex_); }

// The choice is for this match only, so it is not stored.
void LobbyMenu::ShowTeams(int mine, int theirs) {
  TeamSelectionMainMEnu& settings = *links->settings;
  settings.MyTeamIndex_ = mine;
  settings.VersusTeamIndex_ = theirs;
  settings.NextBtnCustomiztion();
  settings.on_teams_applied();
}

void LobbyMenu::ExchangeSeats() {
  LobbyManager& lobby = *links->lobby;
  TeamSelectionMainMEnu& settings = *links->settings;
  if (const auto seat = lobby.Take<duel::Seat>()) {
    theirs_ = seat;
    // When both want one team, the guest gives way.
    const bool gives_way = !lobby.hosts() && seat->team == settings.MyTeamIndex_;
    // If both want team 3, the guest moves to 4; from the last team the remainder brings it round
    // to 0.
    ShowTeams(gives_way ? (seat->team + 1) % kTeamCount : settings.MyTeamIndex_, seat->team);
    if (!lobby.hosts()) settings.StoreOvers(seat->overs);
  }
  const duel::Seat mine{settings.MyTeamIndex_, TotalOvers(engine()), ready_};
  // told_ starts empty, so the first call sends; later calls send only when team, overs or
  // readiness differ from what was last told.
  if (std::exchange(told_, mine) != mine) lobby.Send(mine);
}

void LobbyMenu::ShowSeats() {
  constexpr float kTakenOpacity = 0.3f;
  const TeamsPage& page = links->choices;
  const PeerLink* link = links->lobby->link();
  if (!link) return;
  // This must come before Show: the page is still hidden on the first pass, so the address is
  // looked up then and not every frame.
  if (!page.root->shown()) own_address_ = engine().Shared<Network>().LocalAddress();
  links->pairing.root->Hide();
  page.root->Show();
  page.players[0]->text = SeatLine(own_address_, ready_);
  page.players[1]->text = SeatLine(link->peer_address(), theirs_->ready);
  Choose(page.FlagsBtn_, links->settings->MyTeamIndex_);
  for (int team = 0; team < kTeamCount; ++team) {
    page.FlagsBtn_[team]->interactable = !ready_ && team != theirs_->team;
    page.FlagsBtn_[team]->opacity = team == theirs_->team ? kTakenOpacity : 1;
  }
  for (const Link<Button>& button : page.overs_buttons) button->Show(links->lobby->hosts() && !ready_);
  page.ready->interactable = !ready_;
  page.ready->label->text = ready_ ? "WAITING..." : "READY";
}

// The host draws it once both players are ready.
std::optional<duel::Toss> LobbyMenu::SettleToss() {
  LobbyManager& lobby = *links->lobby;
  if (!ready_) return std::nullopt;
  if (!lobby.hosts()) return lobby.Take<duel::Toss>();
  const int team = links->settings->MyTeamIndex_;
  // After a clash the host still holds the guest's old team, so it waits for the seat that names
  // the new one. theirs_ is set by now, because ShowSeats brings up the ready button only after
  // it.
  if (!theirs_->ready || theirs_->team == team) return std::nullopt;
  const duel::Toss toss{team, theirs_->team, TotalOvers(engine()), random().Chance(0.5f)};
  lobby.Send(toss);
  return toss;
}

void LobbyMenu::OpenToss(const duel::Toss& toss) {
  TeamSelectionMainMEnu& settings = *links->settings;
  const bool hosts = links->lobby->hosts();
  // Each device puts its own team first: for host team 2 and guest team 5, the host shows 2
  // against 5 and the guest 5 against 2.
  ShowTeams(hosts ? toss.host_team : toss.guest_team, hosts ? toss.guest_team : toss.host_team);
  settings.SetOversRemotely(toss.overs);
  settings.IsMultiPlayer_ = true;
  settings.GameModeName_ = kMultiPlayerMode;
  links->choices.root->Hide();
  links->teams->NextBtnTeamCardBorad();
}

}  // namespace wickora

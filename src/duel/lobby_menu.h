#pragma once

#include <vector>

#include "duel/lobby.h"
#include "platform/ui/controls.h"

namespace wickora {

class LoadingBarScript;
class TeamMenu;
class TossManager;

// The lobby scene: pairs the devices, agrees on teams and overs, and takes both through the toss to the first innings.
class LobbyMenu final : public Component {
 public:
  struct PairingPage {
    Link<Widget> root;
    Link<InputField> address;
    Link<Text> status;
  };
  struct TeamsPage {
    Link<Widget> root;
    std::array<Link<Text>, 2> players;  // This device's line, and the other's.
    std::vector<Ref<Button>> FlagsBtn_;
    std::array<Link<Button>, 2> overs_buttons;
    Link<Button> ready;
  };
  struct Links {
    Link<LobbyManager> lobby;
    Link<TeamSelectionMainMEnu> settings;
    Link<TeamMenu> teams;
    Link<TossManager> toss;
    Link<Object> toss_skip;  // Of no use until the winner has chosen.
    Link<LoadingBarScript> loading;
    PairingPage pairing;
    TeamsPage choices;
    Link<Widget> waiting_page;  // For the other player's anthems to end.
  };
  Wiring<Links> links{this};

  void HostBtn();
  void JoinBtn();
  void FlagBtnCLick(int team);
  void ReadyBtn() { ready_ = true; }

  void OnStart() override { Run(LeadToFirstInnings()); }
  void OnFrame() override;

 private:
  Routine LeadToFirstInnings();
  void ShowPairingStatus();
  void ExchangeSeats();
  void ShowSeats();
  void ShowTeams(int mine, int theirs);
  std::optional<duel::Toss> SettleToss();
  void OpenToss(const duel::Toss& toss);

  std::string own_address_;
  bool ready_ = false;
  std::optional<duel::Seat> told_;  // What the other device knows of this one.
  std::optional<duel::Seat> theirs_;
};

}  // namespace wickora

#pragma once

#include <vector>

#include "frontend/player_board.h"
#include "match/loading_bar.h"
#include "match/match_settings.h"

namespace wickora {

// Between the innings of a two-device match: each player chooses his openers or his opening bowler.
class SecondInningSceneScript final : public Component {
 public:
  struct Links {
    Link<TeamSelectionMainMEnu> teamSelection_;
    Link<LoadingBarScript> loading_;
    Link<Text> BelowMsgText_;
    PlayerBoard PlayerNames_;
    Link<Button> next;
  };
  Wiring<Links> links{this};

  // Of two openers, the one touched last takes strike.
  void PlayerSelectedBtn(int row);
  // Tells the other device, and starts the innings once that has chosen too.
  void MoveNextScene_() { Run(AwaitOtherDevice()); }

  void OnStart() override;

 private:
  bool bats() const;
  void FetchData();
  void BowlerSelectedFunc(int row);
  Routine AwaitOtherDevice();

  std::vector<const PlayerData*> listed_;  // By row.
  int prevIndex_ = 1;
};

}  // namespace wickora

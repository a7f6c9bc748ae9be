#pragma once

#include "duel/lobby.h"
#include "match/game_manager.h"

namespace wickora {

class BowlerCard;

// An innings of a two-device match, as either device runs it. The batting device plays each ball as usual and tells
// what happened; the bowling device aims it, and then shows what it is told.
class DuelInnings : public GameManager {
 public:
  struct Pairing {
    Link<LobbyManager> lobby;
    Link<BowlerCard> BowlerSlectionPanelMP_;
  };
  Wiring<Pairing> pairing{this};

  void NextButtonOnModeCompleted() override;
  void OnFrame() override;

 protected:
  explicit DuelInnings(bool bats);

  LobbyManager& lobby() const { return *pairing->lobby; }
  // An over is to begin, and the bowling side has not yet said who bowls it.
  bool AwaitsBowler() const { return AwaitsDelivery() && figures().CountOvers_ != over_with_bowler_; }
  // A ball may be asked for.
  bool AwaitsReady() const { return AwaitsDelivery() && !AwaitsBowler() && !PanelShowing(); }
  // Closes the bowler card and brings that player on.
  void NextBtnOnBowlerSelection2(int id);
  void AimBall(const duel::Ready& ready);
  void ReadyForNextBall() override;

  // The clock by which the events of a ball are dated, in game seconds from the start of its run-up.
  bool StartFrameCountMP_ = false;
  float MydeltaTime_ = 0;

 private:
  void CheckBowlingChange() override {}
  void DecideMatch() override;

  int over_with_bowler_ = 0;
};

}  // namespace wickora

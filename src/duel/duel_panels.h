#pragma once

#include <vector>

#include "platform/ui/controls.h"

// The two panels that only a two-device innings has.
namespace wickora {

class InningsManager;
class LobbyManager;
class MatchPanels;

// Whether that player may bowl the coming over: he has overs left, and did not bowl the last unless nobody else can.
bool MayBowlNextOver(const InningsManager& innings, int id);

// The bowling side's bowlers between two overs. Both players see it, and the one who bowls chooses.
class BowlerCard final : public Component {
 public:
  struct Row {
    Ref<Button> button;
    Ref<Text> MyBowlerNamesMP_;
    Ref<Text> BowlersOversMP_;
    Ref<Text> BowlersWicketsMP_;
    Ref<Text> BowlersScoresMP_;
    Ref<Text> BowlersEconomyMP_;
  };
  struct Links {
    Link<InningsManager> manager;
    std::vector<Row> rows;
    Link<Widget> quotaCompletedErrorMP_;
    std::function<void(int id)> on_chosen;
  };
  Wiring<Links> links{this};

  // Fills and shows the card. Time stands still until it is closed.
  void SetCurrentTeamBowlersMP();
  void Close();
  void HighlightTheSelectedBowler(int row);
  void NextBtnOnBowlerSelection();

  void OnLateFrame() override;

 private:
  std::vector<int> id_in_row_;
  int IndexOfNextBowler_ = 0;
};

// A pause, whoever asks for it, stops both devices for ten seconds and cannot be cut short.
class SharedPause final : public Component {
 public:
  struct Links {
    Link<LobbyManager> lobby;
    Link<MatchPanels> panels;
    Link<Widget> notice;
    Link<Text> words;
    Link<Text> PauseTimerTextMP_;
    std::vector<Ref<Widget>> ways_to_continue;
  };
  Wiring<Links> links{this};

  void OnFrame() override;

 private:
  void Begin(const char* words);
  void ShowNotice(bool show);

  bool GamePauseMP_ = false;
  float PauseTimerMP_ = 0;
  // The other player may pause while the batting tutorial has stopped time here, and it stays stopped afterwards.
  bool time_stood_still_ = false;
};

}  // namespace wickora

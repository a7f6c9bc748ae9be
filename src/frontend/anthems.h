#pragma once

#include <array>
#include <vector>

#include "frontend/player_board.h"
#include "frontend/toss.h"
#include "match/loading_bar.h"

namespace wickora {

class Animator;

// Which pair of innings scenes a match is played in.
enum class MatchScenes { Main, OlderVr };

// The anthem screen: the opponent's anthem, then the player's, while he chooses his openers or his opening bowler.
// Then it counts the match and loads the first innings.
class CameraManagementOnAnthem final : public Component {
 public:
  // Of each pair, the first is the opponent's and the second the player's.
  struct Links {
    Link<TeamSelectionMainMEnu> teamSelectionScript_;
    Link<TossManager> tossManager_;
    Link<MainMenuCommentry> commentry_;
    Link<LoadingBarScript> canvasLoading_;
    Link<Object> TossScene_;
    std::array<Ref<Animator>, 2> Cameras_;
    std::array<Ref<AudioSource>, 2> sources_;
    std::array<Ref<Widget>, 2> captions;
    std::array<Ref<Object>, 2> KeeperObject_;
    std::array<Ref<Object>, 2> BatsmanObject_;
    PlayerBoard BowlersNames_;
    Link<Widget> BowlBatSelection_;  // The panel under the rows.
    Link<Text> WhatSelectText_;
    Link<Text> selection_hint;
    Link<Widget> skipBtn_;
  };
  Wiring<Links> links{this};

  // Ends the anthem that is being played.
  void SkipBtnFunc();
  // Of two openers, the one touched last takes strike.
  void PlayerSelectedBtn(int row);
  // Counts the match for both teams, ends the ceremony and loads the first innings.
  void ModeSelection(MatchScenes scenes);

  void OnStart() override;
  void OnFrame() override;

 private:
  static constexpr int kOpponent = 0;
  static constexpr int kPlayer = 1;

  bool player_bats() const { return links->tossManager_->FinalDecision_ == TossChoice::Bat; }
  int TeamOf(int side) const;

  void SetNationalAnthemsOfTeams();
  void LoadGameData();
  // Make the records of the player's side, with its rows to choose from, and those of the opponent.
  void ReadString(std::string_view sheet_name);
  void ReadOpponentTeamString(std::string_view sheet_name);
  void ListCandidates(const TeamSheet& sheet);
  void ChooseByRemote();
  void MarkChosen();
  void IntroduceAnthem(int side);
  void StartAnthem();
  void EndAnthem();
  void StoreTheTeamsStats();

  int side_ = kOpponent;  // Whose anthem it is.
  bool playing_ = false;
  std::vector<int> id_in_row_;
  int focused_row_ = 0;
  int prevIndex_ = 1;  // The batsman chosen last; at first, the partner chosen for him.
};

}  // namespace wickora

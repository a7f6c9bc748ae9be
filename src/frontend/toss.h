#pragma once

#include <optional>

#include "match/match_settings.h"
#include "platform/ui/widget.h"
#include "presentation/ceremony_commentary.h"

namespace wickora {

enum class TossCall { Head, Tail };
// What the player's side does first.
enum class TossChoice { Bat, Bowl };

// The toss. It calls tails for the player and only heads wins, so the opponent wins every toss; its choice alternates
// from match to match.
class TossManager final : public Component {
 public:
  struct Links {
    Link<TeamSelectionMainMEnu> team_Selection;
    Link<MainMenuCommentry> commentry_;
    Link<Widget> ResultPanel_;
    Link<Widget> ModeSelectPanel_;  // Bat or bowl, after a won toss.
    Link<Text> TossResultText_;
    Link<Text> OtherTeamDecisionText_;
    Link<Object> ShakeHandScene_;
    Link<Object> AnthemScene_;
  };
  Wiring<Links> links{this};

  std::optional<TossChoice> FinalDecision_;

  // The player calls heads or tails.
  void HTFunc(TossCall call);
  // The player's choice after a won toss.
  void BatOrBowlFunc(TossChoice choice);
  void SkiptossScene();

  // The toss of a two-device match is drawn by the lobby: "Server" when the other device has won it.
  void WhoWonToss(std::string_view msg_);
  // The winner's choice, when that is not this player.
  void OpponentElects(bool opponent_bats);

  void OnStart() override;
  void OnFrame() override;

 private:
  void TossResult(TossCall call);
  void ShowTossWon(std::string words);
  void ShowTossLooseLayOut();
  void LetOpponentChoose();
  void TossCommentry(int winner, bool winner_bats);
  void ShakeHandSceneFunc();
  void NationalAnthemScene();
};

}  // namespace wickora

#pragma once

#include <string>

#include "frontend/player_board.h"
#include "match/match_settings.h"

namespace wickora {

// The squad editor: swaps a player of the eleven with one from the bench. Edits show on the menu's boards and are
// written out, but a match is played by the packaged sheets.
class ChangePlayingXI final : public Component {
 public:
  struct Links {
    Link<TeamSelectionMainMEnu> teamSelection_;
    PlayerBoard playing_xi;
    PlayerBoard bench;
    Link<Widget> ErrorBg_;
    Link<Text> ErrorText;
  };
  Wiring<Links> links{this};

  // The player's squad with his edits, which last until he chooses another team.
  TeamSheet Squad();

  void PlayingXIButtonClick(int row);
  void BenchedButtonClick(int row);
  // Swaps the two chosen players, or says why not.
  void ChangeButton();

  void OnEnable() override { LoadNewSquad(); }

 private:
  void LoadXMLDoc(std::string_view sheet_name);
  void LoadNewSquad();
  XmlElement& CheckMatching(std::string_view row_text);
  void ReplaceIt(XmlElement& outgoing, XmlElement& incoming);

  XmlElement xmlDoc;
  std::string FileName_;
  std::string NameFirstPlayer_;
  std::string NameSecondPlayer_;
};

// The boards that show both elevens while the teams are chosen.
class ReadTeamsNameFromXML final : public Component {
 public:
  struct Links {
    Link<TeamSelectionMainMEnu> teamSelection_;
    Link<ChangePlayingXI> editor;
    PlayerBoard TeamBoardTexts_;
    PlayerBoard TeamBoardTexts2_;
    Link<Text> SelectedPlayerName_;
  };
  Wiring<Links> links{this};

  // Refreshes both boards.
  void TeamBarSelection();
  void PlayerSelectedBtn(int row);
};

}  // namespace wickora

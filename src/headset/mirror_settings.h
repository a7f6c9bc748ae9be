#pragma once

#include <string>

#include "frontend/team_menu.h"

namespace wickora {

// The values that the mirror's menu chooses for the client. Each operation stores its setting and shows it; in the
// stepping ones `up` tells the Up key from the Down key.
class MirrorSettings final : public Component {
 public:
  struct Links {
    Link<TeamSelectionMainMEnu> teamSelection_;  // Dresses the sides and shows their flags.
    Link<Text> OversText_;
    Link<Text> HandTxt_;
    Link<Text> ModeTxt;
    Link<Text> ControlsTxt;
    Link<Text> vib_txt;
  };
  Wiring<Links> links{this};

  // Shows what is stored, after storing the defaults on a first run and in place of nonsense.
  void Recall();

  // Applies a settings message, as the link sends them. A field that does not parse throws MalformedField.
  void UpdateMainMenuData(std::string_view message);

  // A number that is no team's changes nothing.
  void SelectMyTeam(int team);
  void SelectOpponentTeam(int team);
  void OverSelection(int overs);
  void SelectHand(int hand);
  void GameMode(const std::string& difficulty);
  void OculucControlSetting(int controller);

  void StepTeam(WhichTeam side, bool up);
  void SelectionMyTeam() { StepTeam(WhichTeam::My, true); }
  void SelectOpponentTeam() { StepTeam(WhichTeam::Versus, true); }
  void StepOvers(bool up);
  void BatPosition();
  void ModeSelection(bool up = true);
  void ControllerSelection(bool up = true);
  void vibrtion();

 private:
  void StoreFirstRunDefaults();
  void SelectTeams(int my_team, int opponent);
  void ShowVibration();
};

}  // namespace wickora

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

  void StepTeam(WhichTeam side, bool up);
  void StepOvers(bool up);
  void BatPosition();
  void StepDifficulty(bool up);
  void StepController(bool up);
  void vibrtion();

 private:
  void StoreFirstRunDefaults();
  void SelectTeams(int my_team, int opponent);
  void OverSelection(int overs);
  void SelectHand(int hand);
  void GameMode(const std::string& difficulty);
  void OculucControlSetting(int controller);
  void ShowVibration();
};

}  // namespace wickora

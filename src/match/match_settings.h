#pragma once

#include <functional>
#include <string>

#include "core/player_data.h"
#include "core/teams.h"
#include "platform/scene/component.h"

namespace wickora {

// The name of the settings' object, by which every scene finds it.
inline constexpr char kTeamSelectionObject[] = "TeamSelection";

// What a first run plays, and what a stored value that makes no sense reads as.
inline constexpr int kDefaultMyTeam = 5;
inline constexpr int kDefaultVersusTeam = 3;
inline constexpr int kDefaultOvers = 1;
inline constexpr int kMostOvers = 10;
inline constexpr int kOpeningBowler = 10;

// The match settings: carries the teams and the opening choices from the menu into both innings. It outlives scenes
// until an exit button destroys it.
class TeamSelectionMainMEnu final : public Component {
 public:
  int MyTeamIndex_ = kDefaultMyTeam;
  int VersusTeamIndex_ = kDefaultVersusTeam;
  int StadiumIndex_ = 0;
  PlayerList MyTeamData_;
  PlayerList OpponentTeamData_;

  // The player's choices for the coming innings. Play never changes them, so a restart finds them as they were.
  int Striker1Index_ = 0;
  int Striker2Index_ = 1;
  int StrikeBowler_ = kOpeningBowler;

  bool LoadPreviousGame_ = false;           // The innings takes its figures from the saved match.
  std::string GameModeName_ = "QuickPlay";  // Names the save file.
  bool IsMultiPlayer_ = false;              // The other side is played on another device.
  std::string FinalDecision_;               // Then this device's part in the innings: "Bat" or "Bowl".
  int IndexOfCharacterKit_ = 0;
  KitColours MyTeamKit_ = TeamAt(kDefaultMyTeam).kit;
  KitColours OppositeTeamKit_ = TeamAt(kDefaultVersusTeam).kit;

  // For the menu that shows these settings. Only the menu's own operations call them.
  std::function<void()> on_teams_applied;
  std::function<void(const std::string& caption)> on_overs_chosen;

  // Step the stored overs round 1, 2, 3, 4, 5, 10.
  void SelectOvers();
  void SelectOversDown();
  void SetOversRemotely(int overs);
  // The same, and shows the new count.
  void StoreOvers(int overs);

  // Applies the stored choice of teams: indexes and kits, and nothing is left of an earlier first innings.
  void MoveNextFromTeamSelection();
  // Dresses both sides.
  void NextBtnCustomiztion();
  // Puts a team's colours on a kit; an index that names no team changes nothing.
  static void KitAndDressSelecion(KitColours& kit, int team);
  // Replaces both lists of players by fresh records from the team sheets.
  void ReadPlayersFromSheets();

  void OnStart() override;
};

// The stored overs a side.
int TotalOvers(Engine& engine);

// The settings that an earlier scene has left, or null.
TeamSelectionMainMEnu* FindMatchSettings(Scene& scene);
// The same, or else new ones for the stored teams with their players read: for a match scene opened without the menu.
TeamSelectionMainMEnu& MatchSettingsOrDefault(Scene& scene);

}  // namespace wickora

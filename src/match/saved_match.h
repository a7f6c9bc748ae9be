#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "match/innings_figures.h"
#include "presentation/over_ball_strip.h"

namespace wickora {

class Engine;
class TeamSelectionMainMEnu;

// An unfinished match, as it stood between two balls.
struct SavedMatch {
  std::string ModeName;
  std::string LevelName;  // The scene of the innings in progress.
  int TargetScore = 0;
  int StadiumIndex = 0;
  int MyTeamIndex = 0;
  int VersusTeamIndex = 0;
  int TotalOvers = 1;
  int KitIndex = 0;
  std::array<int, 2> openers{0, 1};  // For a restart.
  InningsFigures innings;
  InningsFigures first_innings;  // In a chase; only the players' lines are kept.
  int deliveries_this_over = 0;  // Wides included.
  OverBallStrip strip;

  bool operator==(const SavedMatch&) const = default;
};

// Each game mode has one file; an unknown mode has none, and gives an empty name.
std::string GetMode(std::string_view mode_name);

// Replaces the file of the match's mode. A failure is logged and leaves the old file whole.
void WriteSavedMatch(Engine& engine, const SavedMatch& match);
// A file that is missing, damaged or describes no possible match is no save.
std::optional<SavedMatch> ReadSavedMatch(Engine& engine, std::string_view mode_name);
void DeleteSavedMatch(Engine& engine, std::string_view mode_name);

// Sets the teams, players, overs and first innings up as they were, so that loading `match.LevelName` resumes it.
void PrepareToResume(TeamSelectionMainMEnu& settings, const SavedMatch& match);

}  // namespace wickora

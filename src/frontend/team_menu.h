#pragma once

#include <functional>
#include <vector>

#include "match/match_settings.h"
#include "platform/ui/controls.h"

namespace wickora {

enum class WhichTeam { My, Versus };

// A place where a screen shows one of the two teams; it may have any of the three parts.
struct TeamBadge {
  WhichTeam side = WhichTeam::My;
  Ref<Picture> flag;
  Ref<Text> full_name;
  Ref<Text> short_name;
};

// The menu's side of the match settings: takes the choice of teams, shows it everywhere, and leads on to the toss.
class TeamMenu final : public Component {
 public:
  struct Links {
    Link<TeamSelectionMainMEnu> teamSelection_;
    std::vector<TextureRef> CountryFlags_;
    std::vector<TeamBadge> badges;
    Link<Text> OverText_;
    Link<Object> MainScene_;
    Link<Object> TossScene_;
    std::function<void()> on_teams_shown;  // For what else follows the teams: the figures' kits, the boards.
  };
  Wiring<Links> links{this};

  int team(WhichTeam side) const;
  int team_against(WhichTeam side) const { return team(side == WhichTeam::My ? WhichTeam::Versus : WhichTeam::My); }

  // Stores the choice and applies it. The other side's team cannot be chosen.
  void ChooseTeam(WhichTeam side, int team);
  // Leaves the menu for the toss.
  void NextBtnTeamCardBorad();

  void OnCreate() override;

 private:
  void ShowTeams();
};

// The remote's menu and the headset's keep the teams under different keys; this writes both pairs.
void StoreTeams(Engine& engine, int my_team, int versus_team);

// One side's flags on the touch screen, a button for each team.
class FlagScroller final : public Component {
 public:
  explicit FlagScroller(WhichTeam side) : WhichTeam_(side) {}

  struct Links {
    Link<TeamMenu> teams;
    std::vector<Ref<Button>> FlagsBtn_;
  };
  Wiring<Links> links{this};

  void FlagBtnCLick(int team) { links->teams->ChooseTeam(WhichTeam_, team); }
  // Highlights this side's team and greys the other side's.
  void MarkFlags();

 private:
  WhichTeam WhichTeam_;
};

}  // namespace wickora

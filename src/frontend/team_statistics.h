#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace wickora {

// The statistics panel: every team's results so far.
class TeamStatistics final : public Component {
 public:
  struct Links {
    // By team: its name, matches, won, lost, tied, no result and win percentage.
    std::vector<std::vector<Ref<Text>>> AllTeams_Stats;
  };
  Wiring<Links> links{this};

  // Opens the panel and fills it.
  void TeamStatsFunc();

 private:
  void SetTeamStatistics();
  float CalculateWinPercentage(int team) const;
};

}  // namespace wickora

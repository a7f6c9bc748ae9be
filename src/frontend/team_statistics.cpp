/*
 * Fills a table of texts, one row for each team, from the stored counts when the panel opens. The
 * cells are walked in a fixed order, so the keys must stay in the order of the columns.
 */
#include "frontend/team_statistics.h"

#include "core/settings_keys.h"
#include "core/teams.h"
#include "platform/scene/engine.h"
#include "platform/storage/stored_settings.h"

namespace wickora {

void TeamStatistics::TeamStatsFunc() {
  object().SetActive(true);
  SetTeamStatistics();
}

void TeamStatistics::SetTeamStatistics() {
  const auto& stored = engine().Shared<StoredSettings>();
  for (int team = 0; team < kTeamCount; ++team) {
    auto cell = links->AllTeams_Stats.at(team).begin();
    (*cell++)->text = TeamAt(team).full_name;
    for (const auto key_of : {keys::TotalMatches, keys::Won, keys::Lost, keys::Tied, keys::NoResult}) {
      (*cell++)->text = std::to_string(stored.GetInt(key_of(team)));
    }
    (*cell)->text = fmt::format("{:05.2f}", CalculateWinPercentage(team));
  }
}

// No wins or no matches gives 0, which also avoids a division by zero. Three of eight gives 37.5,
// shown as 37.50; 5 is padded to 05.00.
float TeamStatistics::CalculateWinPercentage(int team) const {
  const auto& stored = engine().Shared<StoredSettings>();
  const int won = stored.GetInt(keys::Won(team));
  const int matches = stored.GetInt(keys::TotalMatches(team));
  return won < 1 || matches < 1 ? 0 : static_cast<float>(won) / static_cast<float>(matches) * 100;
}

}  // namespace wickora
